/*
 * Writes objects as indented text by walking each one depth first, parent before children, and
 * appending to a single string. A whole-tree dump runs that walk from the roots of the loaded
 * scenes, then adds the blur and the immediate-mode labels, which belong to no object. Numbers go
 * through one formatter, so equal layouts give equal text.
 */
#include "engine/render/TreeDump.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UI.h"
#include "engine/ui/Widget.h"

namespace engine::render {

namespace {
// Rounds to two decimals and turns negative zero into 0, so -0.004 prints as "0". %g keeps six
// significant digits: 12345.68 prints as "12345.7".
std::string Num(float v) {
  char buf[32];
  float r = std::round(v * 100) / 100;
  std::snprintf(buf, sizeof buf, "%g", r == 0 ? 0.0f : r);
  return buf;
}

const char* StateName(ui::Button::State s) {
  switch (s) {
    case ui::Button::State::Normal: return "normal";
    case ui::Button::State::Hover: return "hover";
    case ui::Button::State::Pressed: return "pressed";
    case ui::Button::State::Disabled: return "disabled";
  }
  return "?";
}

void Dump(const GameObject& g, const DumpOptions& o, int indent, std::string& out) {
  out.append(static_cast<size_t>(indent) * 2, ' ');
  out += g.name();
  Vec2 p = g.position();
  out += " @(" + Num(p.x) + "," + Num(p.y) + ")";
  // Tests the object's own flag, not its parents'. Stopping here also leaves out its rotation,
  // scale and components.
  if (!g.activeSelf()) {
    out += " (inactive)";
    if (!o.includeInactive) {
      out += "\n";
      return;
    }
  }
  if (g.localRotation() != 0) out += " rot=" + Num(g.localRotation());
  if (!(g.localScale() == Vec2{1, 1})) out += " scale=(" + Num(g.localScale().x) + "," + Num(g.localScale().y) + ")";
  const char* sep = " ";
  for (int i = 0; i < g.componentCount(); ++i) {
    Component* c = g.component(i);
    std::string part;
    if (auto* w = dynamic_cast<ui::Widget*>(c)) part = std::string(w->kind()) + " " + w->Describe();
    else if (auto* b = dynamic_cast<ui::Button*>(c)) part = std::string("Button ") + StateName(b->state());
    else if (auto* h = dynamic_cast<ui::Collider*>(c))
      part = std::string("hit=") + (h->shape == ui::Collider::Shape::Circle ? "circle" : "box") + (h->enabled() ? "" : "(off)");
    else continue;
    if (!c->enabled()) part += " (disabled)";
    out += sep + part;
    sep = " | ";
  }
  out += "\n";
  g.ForEachChild([&](GameObject* child) { Dump(*child, o, indent + 1, out); });
}
}  // namespace

std::string DumpObject(const GameObject& object, const DumpOptions& options, int indent) {
  std::string out;
  Dump(object, options, indent, out);
  return out;
}

std::string DumpTree(const DumpOptions& options) {
  std::string out;
  for (Scene* s : SceneManager::LoadedScenes()) {
    // A scene without root objects gets no heading.
    if (s->rootCount() == 0) continue;
    out += "scene " + s->name() + "\n";
    for (int i = 0; i < s->rootCount(); ++i) Dump(*s->root(i), options, 1, out);
  }
  if (ui::UI::blurEnabled()) out += "blur " + Num(ui::UI::blur()) + "\n";
  // Only label commands are listed, placed by the xMin and yMax of their rectangle.
  for (const ui::Gui::Command& c : ui::Gui::commands())
    if (c.kind == ui::Gui::Command::Kind::Label)
      out += "gui \"" + c.text + "\" @(" + Num(c.rect.xMin) + "," + Num(c.rect.yMax) + ")\n";
  return out;
}

}  // namespace engine::render
