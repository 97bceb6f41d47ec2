// The base of everything drawn: a component that gives its object a size, a pivot, a drawing
// depth, a colour (alpha included) and a grey amount. The object's transform places it
// (positions in design units, y up, origin at the screen's centre; see README.md).
// A plain Widget draws nothing itself: it is a sized container whose alpha fades its children.
//
// Drawing order: widgets are drawn by panel (Panel.h), panels by their depth; inside one panel
// by depth, ties in tree order (a parent before its children, children in sibling order).
// Alpha multiplies down the tree: what is drawn uses finalAlpha().
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Kind.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Panel;

enum class Pivot { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

class Widget : public Component {
 public:
  Widget() = default;
  explicit Widget(Vec2 size) : size_(size) {}

  // Size in local units (before the object's scale).
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  Vec2 size() const { return size_; }
  void setWidth(float w) { size_.x = w < 0 ? 0 : w; }
  void setHeight(float h) { size_.y = h < 0 ? 0 : h; }
  void setSize(Vec2 s) { setWidth(s.x); setHeight(s.y); }

  // Which point of the rectangle sits on the object's position.
  Pivot pivot() const { return pivot_; }
  void setPivot(Pivot p) { pivot_ = p; }
  // The pivot as a fraction of the size: (0,0) bottom-left .. (1,1) top-right.
  Vec2 pivotFraction() const;

  int depth() const { return depth_; }
  void setDepth(int d) { depth_ = d; }

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void setAlpha(float a) { color_.a = Clamp01(a); }
  // Own alpha times the alpha of every widget above it; 0 while the object is inactive.
  float finalAlpha() const;

  // 0 draws in colour, 1 fully grey.
  float greyAmount() const { return grey_; }
  void setGreyAmount(float g) { grey_ = Clamp01(g); }

  // Transform shortcuts to the object.
  Vec2 localPosition() const { return gameObject().localPosition(); }
  void setLocalPosition(Vec2 p) { gameObject().setLocalPosition(p); }
  Vec2 position() const { return gameObject().position(); }
  void setPosition(Vec2 p) { gameObject().setPosition(p); }
  Vec2 localScale() const { return gameObject().localScale(); }
  void setLocalScale(Vec2 s) { gameObject().setLocalScale(s); }
  float localRotation() const { return gameObject().localRotation(); }
  void setLocalRotation(float degrees) { gameObject().setLocalRotation(degrees); }
  bool isActive() const { return isActiveAndEnabled(); }
  void SetActive(bool active) { gameObject().SetActive(active); }

  // The rectangle in the object's local space (pivot applied).
  Rect localRect() const;
  // Bounds of the rectangle in world space (rotation widens them to the enclosing box).
  Rect worldRect() const;
  // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
  void worldCorners(Vec2 out[4]) const;

  // The nearest widget on an ancestor object, and the panel this widget is drawn in.
  Widget* parentWidget() const;
  Panel* panel() const;

  // What the tree dump prints: the kind, and the fields that matter for this kind.
  virtual const char* kind() const { return "Widget"; }

  static constexpr uint32_t kKindBit = kWidgetKind;
  using KindClass = Widget;
  uint32_t kindBits() const override { return kWidgetKind; }
  virtual std::string Describe() const;

 protected:
  Vec2 size_{100, 100};
  Pivot pivot_ = Pivot::Center;
  int depth_ = 0;
  Color color_ = Color::White();
  float grey_ = 0;
};

}  // namespace engine::ui
