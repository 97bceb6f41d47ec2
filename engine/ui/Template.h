// A template builds a ready object (its children and components) under a parent: a builder
// function plus the adjustments made to the template since (each later copy gets them too,
// in order). Copies are independent objects; destroying them is the caller's business.
//
//   Template button("LetterButton", [](GameObject& root) { root.AddComponent<Sprite>("wheel_letter"); ... });
//   button.Adjust([s](GameObject& root) { root.GetComponent<TweenScale>()->to = s; });
//   GameObject* b = button.Instantiate(wheel);
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {

class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template() = default;
  Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return static_cast<bool>(build_); }
  // Adds an adjustment applied to every later copy, after the builder.
  void Adjust(Builder step) { adjustments_.push_back(std::move(step)); }
  // A new object named after the template under `parent` (a root of the scene when nullptr),
  // at local position `at`. Without a builder it logs an error and returns nullptr.
  GameObject* Instantiate(GameObject* parent, Vec2 at = {}) const;

 private:
  std::string name_;
  Builder build_;
  std::vector<Builder> adjustments_;
};

}  // namespace engine::ui
