// Where the player's data lives: the store, the secure folder and the logs.
#pragma once
#include <string>

namespace engine {

class DataDir {
 public:
  // $XDG_DATA_HOME/wordgame, else ~/.local/share/wordgame.
  static std::string Default();
  // Creates the folder (and logs/, secure/); false with `error` set when it cannot.
  static bool Use(const std::string& folder, std::string& error);
  static const std::string& Current();
  static std::string PathOf(const std::string& name);  // a file in the data folder
};

}  // namespace engine
