// Passes every drag on its object to a list of drag handlers, after raising its event list.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventList.h"
#include "engine/ui/PointerHandler.h"

namespace shell {

class UIDragListener : public engine::Component, public engine::ui::PointerHandler {
 public:
  class IDragHandler {
   public:
    virtual ~IDragHandler() = default;
    virtual void OnDragInput(engine::Vec2 delta) = 0;
  };

  engine::ui::Actions onDragTrigger;
  // Handlers in call order; the game defines none of its own, screens may add theirs.
  std::vector<IDragHandler*> Itargets;

  void OnDrag(engine::Vec2 delta) override;
};

}  // namespace shell
