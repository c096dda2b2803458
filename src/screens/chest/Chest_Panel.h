#pragma once

#include <vector>

#include "core/Basics.h"

namespace game {

/// The chest room, where keys open chests for coins. Each time it is enabled, a new visit begins. Its exit leads to the
/// next level, or first to the new weapon's offer and the wheel when they are due.
///
/// A closed chest is named for what opens it: "noad" for a key, "ad" for a video.
class Chest_Panel final : public Component {
 private:
  void OnWake() override;
  void OnEnable() override;

  /// The keys for a new visit.
  static int GetChance();
  void ReMoneyLst();
  /// Takes an amount out of the pool.
  int GetMoney();

  void UseAChance(Node& target);
  void OnAdGetBtn();
  void EnterLead();

  bool IsOpened(const Node& chest) const;
  void SetItemToOpen(Node& target);
  static void SetItemToNoAd(Node& target);
  Routine SetItemToAd(Ref<Node> target);
  void SetItemState(Node& chest, bool showAd);
  void SetAllItemState(bool showAd);
  /// For the chests that are still closed.
  void SetRemainItemState(bool showAd);
  Routine ShowBottomBtns(bool show);
  void SetChance(int keys);
  void RefreshGold();

  Ref<Node> give_up_btn;
  Ref<Node> ad_get_btn;  ///< More keys.
  Ref<Node> items_parent;

  int chance = 0;  ///< Keys left.
  std::vector<Ref<Node>> openedChest;
  std::vector<int> MoneyLst;  ///< What the closed chests hold between them.
};

}  // namespace game
