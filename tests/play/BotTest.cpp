#include "data/tables/GameDataManager.h"
#include "play/BattleTest.h"

namespace game {
namespace {

constexpr std::string_view kCrowd = R"([{"name": "plain", "repeat": 4, "position": ["= i * 2 - 3", 0, 4]}])";

class BotTest : public BattleTest {};

// A damaged table file may give the weapon in hand a strike that has no row; the game strikes without its timing,
// and so must the bot.
TEST_F(BotTest, PlaysOnWhenTheStrikeInHandIsMissingFromTheTables) {
  Fight({}, kCrowd);
  for (t_weaponBean& weapon : GameDataManager::Instance().t_weaponContainer.list) {
    if (weapon.m_t_id == Hero().weapon->weaponId) weapon.m_skill2 = -1;
  }
  Hero().SetUndeadTime(100);
  driver->Play(4);
  EXPECT_EQ(Flow().state, BattleState::Running);
}

}  // namespace
}  // namespace game
