// The pointer event a linked message was set up for; kept with the record, read by nothing.
#pragma once

namespace shell {

enum class TriggerType : int {
  enter = 0,
  exit = 1,
  down = 2,
  up = 3,
  click = 4,
  drag = 5,
  scroll = 6,
  updateSelected = 7,
  select = 8,
  deselect = 9,
  move = 10,
  initilizePotentianDrag = 11,
  beginDrag = 12,
  endDrag = 13,
  submit = 14,
  cancel = 15,
};

}  // namespace shell
