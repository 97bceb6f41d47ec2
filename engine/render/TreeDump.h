// The widget tree as text, for headless runs and tests: one line per object, indented by
// depth, with its world position and every UI component's kind and fields, e.g.
//   scene Game
//     Menu @(0,0)
//       Play @(0,-200) Sprite sprite=button size=300x90 depth=2 ... | Button normal | hit=box
// Inactive objects show as "(inactive)" without their children unless includeInactive.
#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace engine::render {

struct DumpOptions {
  bool includeInactive = false;
};

std::string DumpTree(const DumpOptions& options = {});
std::string DumpObject(const GameObject& object, const DumpOptions& options = {}, int indent = 0);

}  // namespace engine::render
