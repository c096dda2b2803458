/*
 * Handles hostages from rescue to reward. Rescue swaps a marker for a follower and keeps it in
 * rescueList; RewardHostage later swaps followers, one index at a time, for models standing in
 * rows behind the player, kept in hostages, and adds the gold. Each list has its own clean-up.
 */
#include <cmath>
#include <string>

#include "core/Tools.h"
#include "core/extensions/NodeExtension.h"
#include "data/progress/GameData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/widgets/Stage.h"
#include "gameplay/pickups/DataComponent.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/RescueFollowTarget.h"
#include "resources/camera/CameraCtr.h"
#include "resources/pools/ResHelper.h"
#include "screens/result/GameEndWindow.h"
#include "ui/UIManager.h"
#include "ui/WinResConfig.h"

namespace game {

namespace {

constexpr std::string_view kFollowerModel = "seed/seed_eft";
constexpr std::string_view kRankModel = "seed/seed_idle";

constexpr float kFollowDistance = 0.5F;
constexpr float kRankSpacing = 0.4F;
constexpr int kRankWidth = 3;

void DestroyAll(std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& each : nodes) {
    // A reference may be empty by now, as its node can be destroyed elsewhere.
    if (each) each->Destroy();
  }
  nodes.clear();
}

}  // namespace

void Player::Rescue(Node& marker, const DataComponent& tags) {
  LogError("添加人质：");
  const auto number = static_cast<int>(tags.GetFloatData(DataComponent::kHostage));
  const std::string name = fmt::format("{}{}", kFollowerModel, number);
  if (Node* hostage = ResHelper::CreateModel(name, marker.Position())) {
    // RewardHostage cuts the number back out of this name, so it must keep the kFollowerModel
    // prefix.
    hostage->SetName(name);
    Vec3 place = GetRescuePos(static_cast<int>(rescueList.size()) + 1);
    // A wide fan angle could swing the place round to the front; this folds it back behind the
    // player.
    place.z = -std::abs(place.z);
    NodeExtension::GetOrAddComponent<RescueFollowTarget>(*hostage).SetTarget(rescueNode.Get(), place, true);
    rescueList.emplace_back(hostage);
    CameraCtr::Singleton->MoveDown();
  }
  marker.Destroy();
}

Vec3 Player::GetRescuePos(int index) const {
  // Counted from 1, places alternate sides: indexes 1 to 5 give steps 0, -1, 1, -2 and 2.
  const int steps = index % 2 == 1 ? index / 2 : -index / 2;
  const float angle = rescueFollowDegreen * static_cast<float>(steps);
  LogError("agnel:{}", angle);
  return Yaw(angle) * (kForward * -kFollowDistance);
}

void Player::RewardHostage(int index, int gold) {
  engine::TheStage().SetTouchable(true);
  // The index must be in rescueList, or at() throws. The entry stays in the list after its node is
  // destroyed, so later indexes keep their meaning.
  Node& follower = *rescueList.at(static_cast<std::size_t>(index));
  const std::string name = std::string(kRankModel) + follower.Name().substr(kFollowerModel.size());
  follower.Destroy();

  const int row = index / kRankWidth;
  const int column = index % kRankWidth;
  // With three to a row, index 5 is row 1, column 2, one place off the middle: 0.4 to the side and
  // 0.9 behind.
  const int fromMiddle = column - kRankWidth / 2;
  const Vec3 place = Vec3(fromMiddle, 0, -row) * kRankSpacing - kForward * kFollowDistance;
  Node* hostage = ResHelper::CreateModel(name, node().PointToWorld(place));
  if (!hostage) return;
  hostage->SetName(fmt::format("seed{} row:{} column:{}", index, row, column));
  hostages.emplace_back(hostage);
  if (auto* clips = hostage->GetInChildren<engine::ClipPlayer>()) clips->Play(RoleAnimName::idle);

  GameData::Singleton().AddGold(gold);
  UIManager::Singleton().SendWindowMessage(WinResConfig::GameEndWindow.comName, GameEndWindow::kRefreshCoins);
  Tools::SendFlyGoldWorldPos(hostage->Position());
}

void Player::DestroyAllRescue() { DestroyAll(rescueList); }

void Player::DestroyAllHostages() { DestroyAll(hostages); }

}  // namespace game
