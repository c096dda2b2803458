/*
 * Spins the weapon roulette, opened by the HUD's button or by a message that forces a weapon, and
 * checks what the player ends up holding. The fixture first cuts the pool to a known size, so that
 * the outcome of a spin can be told beforehand. A test then waits for the single lit cell, answers
 * or closes the window, and compares that cell with the weapon in hand.
 */
#include "data/tables/GameDataManager.h"
#include "minigames/roulette/FruitWindow.h"
#include "play/GameTest.h"
#include "ui/UIManager.h"

namespace game {
namespace {

class Roulette : public GameTest {
 protected:
  /// At a level that has the HUD's button, with weapons 1 to `poolSize` in the pool.
  void StartWith(int poolSize) {
    Tune(R"({"UseOldUnlockWeapon": false})");
    WriteSave({.level = 11});
    Start();
    // The save stands at level 11, so an unlock level of 11 is reached and one of 12 is not. With
    // a poolSize of 2, weapons 1 and 2 get 11 and the others 12.
    for (t_weaponBean& weapon : GameDataManager::Instance().t_weaponContainer.list) {
      weapon.m_unlockLevel = weapon.m_t_id <= poolSize ? 11 : 12;
    }
  }

  static BaseWindow& Open() { return *UIManager::Singleton().OpenWindow("FruitWindow", UILayer::HUD); }

  /// Waits for the spin to end, and gives the weapon of the cell that is lit.
  int Result() {
    EXPECT_TRUE(driver->WaitUntil([] { return State().FindControl("FruitWindow/adBtn") != nullptr; }, 6));
    const UIExport_FruitWindowByName page(*UIManager::Singleton().GetWindow("FruitWindow")->ContentPane());
    std::vector<int> lit;
    for (const UIExport_FruitItemByName& cell : page.fruitGroup.items) {
      if (cell.selectCtr->Page() == 1) lit.push_back(cell.root->data);
    }
    // This check does not stop the function, so with no lit cell it is at(0) below that throws and
    // ends the test.
    EXPECT_EQ(lit.size(), 1U);
    return lit.at(0);
  }
};

TEST_F(Roulette, FromTheHudItNeverGivesTheWeaponInHandNorTheSameTwice) {
  StartWith(2);  // So every spin has to give the other.
  for (const int expected : {2, 1, 2, 1, 2}) {
    TapWhenShown("fruitAdBtn");
    EXPECT_EQ(Result(), expected);
    TapWhenShown("FruitWindow/Btn");
    EXPECT_EQ(State().player.weapon, expected);
  }

  // The loop left weapon 2 in hand, so this spin gives 1. Spinning again from the window must then
  // give the other one.
  TapWhenShown("fruitAdBtn");
  EXPECT_EQ(Result(), 1);
  TapWhenShown("FruitWindow/adBtn");
  EXPECT_EQ(Result(), 2);
}

TEST_F(Roulette, ItLandsOnAForcedWeaponAndEquipsOneEvenWhenCutShort) {
  StartWith(5);
  for (int weapon = 1; weapon <= 5; ++weapon) {
    Open().HandleMessage(FruitWindow::kForceWeapon, weapon);
    EXPECT_EQ(Result(), weapon);
    TapWhenShown("FruitWindow/Btn");
    EXPECT_EQ(State().player.weapon, weapon);
  }

  // The loop ended with weapon 5 in hand, so finding 3 proves that closing in mid-spin equipped
  // the forced one.
  Open().HandleMessage(FruitWindow::kForceWeapon, 3);
  UIManager::Singleton().CloseWindow("FruitWindow");
  driver->Wait(0.2F);
  EXPECT_EQ(State().player.weapon, 3);
}

TEST_F(Roulette, WithNoWeaponToOfferItClosesAndChangesNothing) {
  StartWith(0);
  TapWhenShown("fruitAdBtn");
  EXPECT_FALSE(State().Shows("FruitWindow"));
  EXPECT_EQ(State().player.weapon, 1);
}

}  // namespace
}  // namespace game
