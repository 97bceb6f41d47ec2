/*
 * Folds the state a frame is drawn from into one 64-bit number, which Painter::DrawFrameIfChanged
 * compares with that of the last frame it drew. Values go through a single running hash in a fixed
 * order: output size and blur, then the drawing list, then the immediate GUI's commands. Order
 * counts, so two items trading places give a new number. A value Painter newly draws from has to
 * be fed in here too, or a change to it alone leaves the old picture up.
 */
#include "engine/render/FrameSignature.h"

#include <cstring>
#include <string>

#include "engine/ui/DrawList.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace engine::render {

namespace {

// FNV-1a over the bytes fed to it: cheap, and a changed frame that collides is one stale frame.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  // Hashes the bit pattern, so 0.0 and -0.0 differ; that costs one needless redraw.
  void F(float v) { Bytes(&v, sizeof v); }
  void I(int64_t v) { Bytes(&v, sizeof v); }
  void P(const void* p) { Bytes(&p, sizeof p); }
  void S(const std::string& s) {
    // The length keeps neighbouring strings apart: "ab","c" and "a","bc" would otherwise both feed
    // "abc".
    I(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  void C(Color c) {
    F(c.r);
    F(c.g);
    F(c.b);
    F(c.a);
  }
  void R(const ui::Rect& r) {
    F(r.xMin);
    F(r.yMin);
    F(r.xMax);
    F(r.yMax);
  }
};

}  // namespace

uint64_t FrameSignature(const std::vector<ui::DrawItem>& items, float blur, int outW, int outH) {
  Hasher h;
  h.I(outW);
  h.I(outH);
  h.F(blur);
  for (const ui::DrawItem& d : items) {
    // Painter::Draw skips these items as well.
    if (!d.widget) continue;
    const ui::Widget& w = *d.widget;
    h.P(&w);
    h.F(d.alpha);
    h.I(d.panelDepth);
    h.I(d.clipped);
    // The flag goes in first, and an unused rectangle stays out so that its leftovers cannot force
    // a redraw.
    if (d.clipped) h.R(d.clip);
    Vec2 corners[4];
    w.worldCorners(corners);
    for (const Vec2& c : corners) {
      h.F(c.x);
      h.F(c.y);
    }
    h.C(w.color());
    h.F(w.greyAmount());
    if (auto* l = GameObject::As<const ui::Label>(&w)) {
      h.S(l->text());
      h.I(l->fontSize());
      h.I(static_cast<int>(l->alignment()));
      h.I(static_cast<int>(l->overflow()));
    } else if (auto* s = GameObject::As<const ui::Sprite>(&w)) {
      h.S(s->spriteName());
      h.I(static_cast<int>(s->type()));
      h.I(static_cast<int>(s->fillDirection()));
      h.F(s->fillAmount());
      h.I(s->fillInvert());
    } else if (auto* t = GameObject::As<const ui::Texture>(&w)) {
      h.S(t->textureName());
    } else if (auto* p = GameObject::As<const ui::ParticleEffect>(&w)) {
      h.I(p->particleCount());
      for (const auto& q : p->particles()) {
        h.F(q.position.x);
        h.F(q.position.y);
        h.F(q.age);
        h.F(q.size);
      }
    }
  }
  for (const ui::Gui::Command& cmd : ui::Gui::commands()) {
    h.I(static_cast<int>(cmd.kind));
    h.R(cmd.rect);
    h.S(cmd.text);
    h.I(cmd.style.fontSize);
    h.C(cmd.style.textColor);
    h.I(static_cast<int>(cmd.style.alignment));
    h.C(cmd.fill);
    h.I(cmd.clipped);
    if (cmd.clipped) h.R(cmd.clip);
  }
  return h.h;
}

}  // namespace engine::render
