// Shared fixture: a fresh frame loop and UI for every test.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::App::Reset();
    engine::ui::UI::Reset();
  }
  void TearDown() override {
    engine::Time::setTimeScale(1);
    engine::App::Reset();
    engine::ui::UI::Reset();
  }
};
