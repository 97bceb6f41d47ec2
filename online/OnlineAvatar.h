// A player's character where the online panels show it (the versus panel, the scoreboard): a
// copy of the game's model of each character, drawn as the model is but without what the
// local player wears on it, and dressed with the pieces a cosmetics text names. The player's
// own text and a peer's go the same way: the selected character and every piece index are
// checked against this game's characters and catalogue, and a piece made for another
// character is left off.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace economy {
class Character;
}

namespace online {

class OnlineAvatar : public engine::Component {
 public:
  float scale = 1;  // of the copies against the model
  int depth = 5;    // the lowest depth of a copy's drawing

  // Shows the character `cosmetic` selects, dressed; every copy hidden when it selects none
  // (an empty text) or a bad one (the reason in `error`). Returns the index shown, or -1.
  int Dress(const std::string& cosmetic, std::string& error);
  int shown() const { return shown_; }
  // The number of characters the game has (the copies are made on first use).
  int characterCount();
  // The copy of character `index` (tests and screenshots), null outside.
  economy::Character* view(int index);

 private:
  void Build();
  bool built_ = false;
  int shown_ = -1;
  std::vector<economy::Character*> views_;
};

}  // namespace online
