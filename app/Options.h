// Command-line options of the wordgame executable.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string dataDir;          // empty: the default data folder
  bool headless = false;
  std::optional<double> seconds;  // headless: run this much game time, then exit
  std::string backend;          // a backend base URL to use instead of the shipped one
  std::string screenshot;       // window: save a screenshot here before exiting
  std::string realtime;         // the realtime server of the online mode (nats://host:port)
  std::string onlineBot;        // a mode name: play that online mode unattended
  int onlineMatches = 1;        // with onlineBot: matches to play before quitting
  double onlineWordDelay = 1;   // with onlineBot: game seconds between two words
  bool onlineQuitAtEnd = false; // with onlineBot: quit while the end panel shows
  std::string onlineShots;      // with onlineBot: a folder for pictures of each stage of a match
  bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app
