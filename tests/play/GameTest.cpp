/*
 * Runs the game for a test: writes a save as the preferences file, starts a driver on it, and ends
 * or restarts it. Home and options outlive each driver, so a later Start finds what the earlier
 * run stored.
 */
#include "play/GameTest.h"

#include <nlohmann/json.hpp>

#include "core/events/EventID.h"

namespace game {

GameTest::~GameTest() { Kill(); }

void GameTest::Tune(std::string_view json) { WriteSettings(fmt::format(R"({{"tuning": {}}})", json)); }

void GameTest::WriteSave(const Save& save) {
  std::map<int, int> values = save.values;
  // insert keeps keys that are already there, so entries in save.values win over the plain fields.
  values.insert({{EventID::DataCurLevel, save.level},
                 {EventID::DataCurScore, save.coins},
                 {EventID::DataCurGreenCoin, save.greenCoins},
                 {EventID::DataCurWeaponId, save.weapon},
                 {EventID::DataCurSkinId, save.skin}});
  std::string intData;
  for (const auto& [key, value] : values) intData += fmt::format("{},{}|", key, value);

  // Item 1 is always owned: id 1 gives "1,1|" and id 4 gives "1,1|4,1|".
  const auto owning = [](int id) { return id == 1 ? "1,1|" : fmt::format("1,1|{},1|", id); };
  std::map<std::string, std::string> entries = save.entries;
  entries.insert({{"intData", intData}, {"unlockWeapoin", owning(save.weapon)}, {"unlockSkin", owning(save.skin)}});
  nlohmann::json document;
  for (const auto& [key, value] : entries) document["list"].push_back({{"key", key}, {"value", value}});

  // The save is itself JSON, stored as a string inside the preferences.
  nlohmann::json preferences{{"999999_allcfg_raw", document.dump()}};
  if (save.tickets != 0) preferences["totalMoney"] = save.tickets;
  home.Write("preferences.json", preferences.dump());
}

void GameTest::Start() {
  options.extraContent = files;
  driver.emplace(options);
}

void GameTest::Quit() {
  driver->Quit();
  Kill();
}

void GameTest::Kill() {
  if (!driver) return;
  // Taken while the driver still exists, so the next Start goes on from this time.
  options.now = engine::DateTime::Now().Local();
  driver.reset();
  // The count is reset as it is checked, so it doesn't carry over into the next run.
  engine::ExpectFaults(std::exchange(expectedFaults, 0));
}

void GameTest::Restart() {
  Quit();
  Start();
}

void GameTest::TapWhenShown(std::string_view control, float seconds) {
  // A control that is still sliding in could move out from under the finger.
  std::optional<engine::Vec2> last;
  const auto isAtRest = [&] {
    const GameState state = State();
    const GameState::Control* found = state.FindControl(control);
    const auto before = std::exchange(last, found ? std::optional(found->point) : std::nullopt);
    // Needs two sightings in a row at most 1 apart: x at 100, 104 and 104.5 counts as at rest on
    // the third look.
    return before && last && engine::Distance(*before, *last) <= 1;
  };
  driver->WaitUntil(isAtRest, seconds);
  driver->Tap(control);
}

bool GameTest::WaitForWindow(std::string_view window, float seconds) {
  return driver->WaitUntil([window] { return State().Shows(window); }, seconds);
}

}  // namespace game
