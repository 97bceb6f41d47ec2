/*
 * Walks the scene trees depth first and files each drawn widget or bare collider into the layer of
 * its nearest panel. Layers are then sorted by panel depth, entries by widget depth within their
 * layer, and the result is flattened into one list. A single running order counter settles ties,
 * so equal depths keep the visiting order.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

struct Entry {
  int depth;
  int order;
  DrawItem item;
};

struct Layer {
  Panel* panel;
  int depth;
  int order;
  std::vector<Entry> entries;
};

// Handed down by value: what a panel changes here reaches its own subtree but not its siblings.
// The layer is an index because layers can reallocate while nested panels are added.
struct Context {
  int layer;
  float alpha;
  bool clipped;
  Rect clip;
};

struct Builder {
  std::vector<Layer> layers;
  int order = 0;

  void Visit(GameObject* obj, Context ctx) {
    if (!obj->activeSelf()) return;
    float objAlpha = 1;    // every enabled widget here (fades the children)
    float panelAlpha = 1;  // the panels here (fade this object's own widgets too)
    Panel* ownPanel = nullptr;
    Collider* collider = nullptr;
    for (int i = 0; i < obj->componentCount(); ++i) {
      Component* c = obj->component(i);
      if (!collider && c->enabled()) collider = GameObject::As<Collider>(c);
      auto* w = GameObject::As<Widget>(c);
      if (!w || !w->enabled()) continue;
      // Panels count here too, being widgets. Two plain widgets of alpha 0.5 on one object are
      // each drawn at 0.5, while its children get 0.25.
      objAlpha *= w->alpha();
      if (auto* p = GameObject::As<Panel>(w)) {
        panelAlpha *= p->alpha();
        // The first enabled panel opens the layer; further ones on the object only add their
        // alpha.
        if (!ownPanel) ownPanel = p;
      }
    }
    if (ownPanel) {
      layers.push_back({ownPanel, ownPanel->depth(), order++, {}});
      ctx.layer = static_cast<int>(layers.size()) - 1;
      if (ownPanel->clips()) {
        Rect r = ownPanel->clipRect();
        ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
        ctx.clipped = true;
      }
    }
    // This reference is good only until the children are visited, since a panel among them may
    // grow the vector.
    Layer& layer = layers[ctx.layer];
    bool colliderPlaced = false;
    for (int i = 0; i < obj->componentCount(); ++i) {
      auto* w = GameObject::As<Widget>(obj->component(i));
      if (!w || !w->enabled() || GameObject::As<Panel>(w)) continue;
      DrawItem item{obj, w, colliderPlaced ? nullptr : collider, layer.panel, layer.depth,
                    ctx.alpha * panelAlpha * w->alpha(), ctx.clipped, ctx.clip};
      // Only the object's first drawn widget carries the collider, so the hit area is listed once.
      colliderPlaced = colliderPlaced || collider;
      layer.entries.push_back({w->depth(), order++, item});
    }
    if (collider && !colliderPlaced) {
      DrawItem item{obj, nullptr, collider, layer.panel, layer.depth, ctx.alpha * panelAlpha, ctx.clipped, ctx.clip};
      // A panel's bare hit area goes beneath everything in its layer, so it does not cover the
      // controls on the panel.
      int depth = ownPanel ? std::numeric_limits<int>::min() : 0;
      layer.entries.push_back({depth, order++, item});
    }
    Context child = ctx;
    child.alpha = ctx.alpha * objAlpha;
    obj->ForEachChild([&](GameObject* c) { Visit(c, child); });
  }
};

}  // namespace

std::vector<DrawItem> BuildDrawList() {
  Builder b;
  // Layer 0 holds whatever has no panel above it. Its depth is 0 and its order the lowest, so
  // panels of depth 0 come above it and negative ones below.
  b.layers.push_back({nullptr, 0, b.order++, {}});
  for (Scene* s : SceneManager::LoadedScenes())
    for (int i = 0; i < s->rootCount(); ++i) b.Visit(s->root(i), Context{0, 1, false, {}});
  std::stable_sort(b.layers.begin(), b.layers.end(), [](const Layer& a, const Layer& c) {
    return a.depth != c.depth ? a.depth < c.depth : a.order < c.order;
  });
  std::vector<DrawItem> out;
  for (Layer& l : b.layers) {
    std::stable_sort(l.entries.begin(), l.entries.end(), [](const Entry& a, const Entry& c) {
      return a.depth != c.depth ? a.depth < c.depth : a.order < c.order;
    });
    for (Entry& e : l.entries) out.push_back(e.item);
  }
  return out;
}

}  // namespace engine::ui
