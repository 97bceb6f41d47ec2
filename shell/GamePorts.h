// The game scene's ports: what the shell and the hub call in the subsystems built after them.
// Each subsystem implements its port once and registers it from its scene part; a port with
// no implementation gives its own neutral answers (a game without that subsystem). The screen
// controller owns this, so every implementation lives exactly as long as the scene whose
// objects it calls. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "shell/CompetitionsPort.h"
#include "shell/EconomyPort.h"
#include "shell/OnlinePort.h"

namespace shell {

class GamePorts {
 public:
  CompetitionsPort& competitions() { return competitions_ ? *competitions_ : neutralCompetitions_; }
  EconomyPort& economy() { return economy_ ? *economy_ : neutralEconomy_; }
  OnlinePort& online() { return online_ ? *online_ : neutralOnline_; }
  void Register(std::unique_ptr<CompetitionsPort> port) { competitions_ = std::move(port); }
  void Register(std::unique_ptr<EconomyPort> port) { economy_ = std::move(port); }
  void Register(std::unique_ptr<OnlinePort> port) { online_ = std::move(port); }
  // The registered economy implementation, or null (its scene parts fill it in turn).
  EconomyPort* registeredEconomy() { return economy_.get(); }

  // Each port by name and whether its subsystem answers it (the scene-completeness test).
  struct Answer {
    std::string port;
    bool answered;
  };
  std::vector<Answer> Answers() const {
    return {
        {"competitions", competitions_ != nullptr}, {"economy", economy_ != nullptr}, {"online", online_ != nullptr}};
  }

  // The ports of a game without any later subsystem, for callers with no screen controller.
  static GamePorts& Neutral();

 private:
  std::unique_ptr<CompetitionsPort> competitions_;
  CompetitionsPort neutralCompetitions_;
  std::unique_ptr<EconomyPort> economy_;
  EconomyPort neutralEconomy_;
  std::unique_ptr<OnlinePort> online_;
  OnlinePort neutralOnline_;
};

}  // namespace shell
