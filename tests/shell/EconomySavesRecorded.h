// The game scene's own economy port with the wardrobe's saves written down instead of made;
// every other call answers as in the game. The scene keeps the port until the fixture tears it
// down (saving once more), so the port shares its list with the test.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EconomyShellPort.h"
#include "shell/UIManager.h"

struct EconomySavesRecorded : economy::EconomyShellPort {
  using Saves = std::shared_ptr<std::vector<std::string>>;
  EconomySavesRecorded(const economy::EconomyShellPort& real, Saves saves) : EconomyShellPort(real), saves(saves) {}
  void CosmeticSave() override { saves->push_back("cosmetics"); }
  Saves saves;

  // Puts it in place of the scene's economy port; the saves it writes down.
  static Saves Install(shell::UIManager* ui) {
    auto saves = std::make_shared<std::vector<std::string>>();
    auto* real = dynamic_cast<economy::EconomyShellPort*>(&ui->ports.economy());
    EXPECT_NE(real, nullptr) << "the game scene has its economy port";
    if (real) ui->ports.Register(std::make_unique<EconomySavesRecorded>(*real, saves));
    return saves;
  }
};
