/*
 * Collects draw commands and answers input in one pass over the registered behaviours. Each
 * control places its rectangle inside the open scroll views, pushes world-space commands and tests
 * the pointer on the spot. Toggle values and scroll positions are not kept here: the caller passes
 * them in and stores what comes back. The commands stay readable until the next pass or Clear.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UI.h"

namespace engine::ui {

namespace {
struct ScrollFrame {
  GuiRect view;
  Vec2 offset;  // GUI-space shift of the content
};
struct GuiState {
  std::vector<Gui::Command> commands;
  std::vector<ScrollFrame> scrolls;
  std::string tooltip;
};
GuiState& G() {
  static GuiState g;
  return g;
}

// The rectangle as placed inside the open scroll views (each frame holds its absolute shift).
GuiRect Placed(GuiRect r) {
  if (G().scrolls.empty()) return r;
  r.x += G().scrolls.back().offset.x;
  r.y += G().scrolls.back().offset.y;
  return r;
}

void Push(Gui::Command c) {
  if (!G().scrolls.empty()) {
    // Intersects all open views, so a nested view cannot draw outside the ones around it.
    Rect clip = Gui::ToWorld(G().scrolls.front().view);
    for (const ScrollFrame& f : G().scrolls) clip = clip.Intersect(Gui::ToWorld(f.view));
    c.clipped = true;
    c.clip = clip;
  }
  G().commands.push_back(std::move(c));
}

// The pointer is over the control (and inside every open scroll view).
bool Visible(GuiRect placed) {
  Vec2 p = Gui::ToGui(UI::pointerPosition());
  for (const ScrollFrame& f : G().scrolls)
    if (!f.view.Contains(p)) return false;
  return placed.Contains(p);
}

// Press and release must both lie in the rectangle as placed now, so a control that scrolled away
// from the press point is not clicked.
bool Clicked(GuiRect placed) {
  if (!UI::releasedThisFrame()) return false;
  Vec2 up = Gui::ToGui(UI::releasePosition());
  Vec2 down = Gui::ToGui(UI::currentEvent().pressPosition);
  if (!placed.Contains(up) || !placed.Contains(down)) return false;
  for (const ScrollFrame& f : G().scrolls)
    if (!f.view.Contains(up)) return false;
  return true;
}
}  // namespace

Rect Gui::ToWorld(GuiRect r) {
  // World space has its origin at the centre of the design area and y pointing up. A rectangle at
  // y 10 with height 40 spans from 10 to 50 units below the top edge.
  float left = -UI::kDesignWidth * 0.5f + r.x;
  float top = UI::kDesignHeight * 0.5f - r.y;
  return {left, top - r.height, left + r.width, top};
}

Vec2 Gui::ToGui(Vec2 world) { return {world.x + UI::kDesignWidth * 0.5f, UI::kDesignHeight * 0.5f - world.y}; }

void Gui::Label(GuiRect r, const std::string& text, const GuiStyle& style) {
  Push({Command::Kind::Label, ToWorld(Placed(r)), text, style, Color::Clear()});
}

void Gui::Box(GuiRect r, const std::string& title, Color fill) {
  GuiRect p = Placed(r);
  Push({Command::Kind::Box, ToWorld(p), "", {}, fill});
  if (!title.empty()) {
    GuiStyle s;
    s.alignment = Label::Alignment::Center;
    Push({Command::Kind::Label, ToWorld({p.x, p.y, p.width, 34}), title, s, Color::Clear()});
  }
}

bool Gui::Button(GuiRect r, const std::string& text, const std::string& tip, const GuiStyle& style) {
  GuiRect p = Placed(r);
  bool hover = Visible(p);
  // The last hovered control with a tip wins; one without a tip leaves the earlier text.
  if (hover && !tip.empty()) G().tooltip = tip;
  Push({Command::Kind::Box, ToWorld(p), "", {}, hover ? Color{0.35f, 0.35f, 0.4f, 0.9f} : Color{0.2f, 0.2f, 0.25f, 0.9f}});
  GuiStyle s = style;
  s.alignment = Label::Alignment::Center;
  Push({Command::Kind::Label, ToWorld(p), text, s, Color::Clear()});
  return Clicked(p);
}

bool Gui::Toggle(GuiRect r, bool value, const std::string& text, const std::string& tip, const GuiStyle& style) {
  GuiRect p = Placed(r);
  if (Visible(p) && !tip.empty()) G().tooltip = tip;
  float side = std::min(p.height, 28.0f);
  // The tick box is at most 28 units wide and centred vertically: in a row 40 high it starts 6
  // units down. The whole row takes the click, not just the box.
  GuiRect box{p.x, p.y + (p.height - side) * 0.5f, side, side};
  Push({Command::Kind::Box, ToWorld(box), "", {}, value ? Color{0.3f, 0.8f, 0.4f, 1} : Color{0.3f, 0.3f, 0.3f, 1}});
  Push({Command::Kind::Label, ToWorld({p.x + side + 8, p.y, p.width - side - 8, p.height}), text, style, Color::Clear()});
  return Clicked(p) ? !value : value;
}

Vec2 Gui::BeginScrollView(GuiRect view, Vec2 scroll, GuiRect content) {
  GuiRect p = Placed(view);
  // Dragging inside the view moves the content with the pointer.
  const PointerEvent& e = UI::currentEvent();
  // The press position decides, so a drag begun inside goes on scrolling after the pointer leaves
  // the view.
  if (e.isDown && p.Contains(ToGui(e.pressPosition))) {
    Vec2 d = UI::pointerFrameDelta();
    scroll = {scroll.x - d.x, scroll.y + d.y};
  }
  // Content 500 high in a view of 300 scrolls from 0 to 200. Content smaller than the view gets a
  // limit of 0 and stays put.
  float maxX = std::max(0.0f, content.width - p.width), maxY = std::max(0.0f, content.height - p.height);
  scroll = {std::clamp(scroll.x, 0.0f, maxX), std::clamp(scroll.y, 0.0f, maxY)};
  // Children are placed relative to the view's corner, content origin first, minus the scroll.
  G().scrolls.push_back({p, {p.x - content.x - scroll.x, p.y - content.y - scroll.y}});
  return scroll;
}

void Gui::EndScrollView() {
  if (!G().scrolls.empty()) G().scrolls.pop_back();
}

const std::string& Gui::tooltip() { return G().tooltip; }

const std::vector<Gui::Command>& Gui::commands() { return G().commands; }

void Gui::Clear() { G() = GuiState{}; }

namespace {
// A function-local static, so the list exists before the first behaviour registers, whatever the
// order of static construction.
std::vector<GuiBehaviour*>& Registered() {
  static std::vector<GuiBehaviour*> all;  // in the order they were made
  return all;
}
}  // namespace

GuiBehaviour::GuiBehaviour() { Registered().push_back(this); }
GuiBehaviour::~GuiBehaviour() { std::erase(Registered(), this); }

void Gui::RunGuiPass() {
  Clear();
  // OnGUI may create or destroy behaviours, which changes the registered list, so the pass runs
  // over a copy. The lifetime handle skips one destroyed earlier in the pass; one created
  // meanwhile waits for the next pass.
  std::vector<std::pair<GuiBehaviour*, std::weak_ptr<const void>>> guis;
  for (GuiBehaviour* g : Registered())
    if (auto* c = dynamic_cast<Component*>(g); c && c->isActiveAndEnabled()) guis.emplace_back(g, c->lifetime());
  for (auto& [g, alive] : guis)
    if (!alive.expired()) {
      g->OnGUI();
      G().scrolls.clear();  // an unbalanced Begin does not leak into the next behaviour
    }
}

}  // namespace engine::ui
