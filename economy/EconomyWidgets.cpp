/*
 * Small helpers that build the economy's nodes, sprites, labels and buttons in code, and find the
 * card inside a popup the shell made. MakeButton is put together from the other helpers.
 */
#include "economy/EconomyWidgets.h"

#include "engine/text/Shaper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/PopupManager.h"

namespace economy::widgets {

using engine::GameObject;

GameObject* Node(GameObject* parent, const std::string& name, engine::Vec2 at) {
  GameObject* o = GameObject::Create(name, parent);
  o->setLocalPosition(at);
  return o;
}

engine::ui::Sprite* AddSprite(GameObject* o, const std::string& sprite, engine::Vec2 size, engine::Color color,
                              int depth) {
  auto* s = o->AddComponent<engine::ui::Sprite>(sprite, size);
  s->setColor(color);
  s->setDepth(depth);
  return s;
}

// The text is set as given, so Persian text must be shaped by the caller. MakeButton shapes its
// own caption and takes it in logical order.
engine::ui::Label* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                            engine::Vec2 at, int depth, engine::Color color) {
  GameObject* o = Node(parent, name, at);
  auto* l = o->AddComponent<engine::ui::Label>(text, fontSize);
  l->setDepth(depth);
  l->setColor(color);
  l->setOverflow(engine::ui::Label::Overflow::ResizeFreely);
  return l;
}

engine::ui::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vec2 size, engine::Vec2 at, const std::string& logicalCaption, int depth,
                               engine::Color color, std::function<void()> onClick) {
  GameObject* o = Node(parent, name, at);
  AddSprite(o, sprite, size, color, depth);
  o->AddComponent<engine::ui::Collider>();
  auto* b = o->AddComponent<engine::ui::Button>();
  // The caption sits one depth above the button's sprite, 6 over 5 for example, so leave that
  // depth free.
  AddLabel(o, "Caption", engine::text::Shape(logicalCaption), 32, {}, depth + 1);
  if (onClick) b->onClick.Add(std::move(onClick));
  return b;
}

// The card is the popup's first child. Returns null when the stack, the entry, its popup or that
// child is missing, so check the result before filling it. If the card has no Close button,
// onClose is dropped and the card is still returned.
GameObject* PopupCard(shell::PopupManager* stack, shell::PopupType kind, std::function<void()> onClose) {
  shell::Popups* entry = stack ? stack->Entry(kind) : nullptr;
  if (!entry || !entry->popup || entry->popup->childCount() == 0) return nullptr;
  GameObject* card = entry->popup->child(0);
  if (onClose)
    if (GameObject* x = card->Find("Close"))
      if (auto* b = x->GetComponent<engine::ui::Button>()) b->onClick.Set(std::move(onClose));
  return card;
}

}  // namespace economy::widgets
