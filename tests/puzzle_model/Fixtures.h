// Points the resources at the small dictionary, key words and level files beside the tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/App.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "puzzle/WordDictionary.h"

class FixtureResources : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::App::Reset();
    engine::Prefs::OpenInMemory();
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(WG_TEST_DATA_DIR);
    puzzle::WordDictionary::Unload();
  }
  void TearDown() override {
    engine::App::Reset();
    puzzle::WordDictionary::Unload();
    engine::Resources::SetRoot(previousRoot_);
    engine::Prefs::Close();
  }

 private:
  std::string previousRoot_;
};
