#include "puzzle/ObjectiveController.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace puzzle {

ObjectiveController::ObjectiveController() { instance = this; }

ObjectiveController::~ObjectiveController() {
  if (instance == this) instance = nullptr;
}

int ObjectiveController::CheckObjective(int levelNo) const {
  for (size_t i = 0; i < objectives.size(); ++i)
    if (objectives[i].levelNo == levelNo) return static_cast<int>(i);
  return -1;
}

LevelObjectives ObjectiveController::GetObjective(int levelNo) const {
  int i = CheckObjective(levelNo);
  return i < 0 ? LevelObjectives{} : objectives[static_cast<size_t>(i)];
}

namespace {

int IntegerMember(const engine::Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) throw std::runtime_error(std::string("missing member \"") + key + "\"");
  long long v = 0;
  if (it->is_number_integer()) {
    v = it->get<long long>();
  } else if (it->is_string()) {
    const std::string& s = it->get_ref<const std::string&>();
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty())
      throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
  } else {
    throw std::runtime_error(std::string("\"") + key + "\" is not an integer");
  }
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    throw std::runtime_error(std::string("\"") + key + "\" is out of range");
  return static_cast<int>(v);
}

}  // namespace

void ObjectiveController::InitDAI(std::string_view configData) {
  try {
    engine::Json data = engine::Json::parse(configData.begin(), configData.end(), nullptr, false);
    if (data.is_discarded() || !data.is_object()) throw std::runtime_error("the configuration data is no JSON object");
    DAI_Online = IntegerMember(data, "dai_online");
    DAI_Coin = IntegerMember(data, "dai_coin");
    DAI_Level = IntegerMember(data, "dai_level");
    DAI_levelOffset = IntegerMember(data, "dai_level_offset");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("InitDAI=> ") + e.what());
    DAI_Online = 0;
    DAI_Coin = 200;
    DAI_Level = 50;
    DAI_levelOffset = 5;
  }
}

void ObjectiveController::InitDAI() {
  std::string stored = engine::Prefs::GetString("appConfig", "{}");
  engine::Json config = engine::Json::parse(stored, nullptr, false);
  std::string data;
  if (config.is_object()) data = engine::JsonText(config, "data");
  InitDAI(data);
}

}  // namespace puzzle
