/*
 * Pays out a pick-up's tags when something enters its trigger. The tags are fetched, or an empty
 * set added, at the start, and the payout goes straight into the saved progress.
 */
#include "gameplay/pickups/PlayerAddProp.h"

#include "core/Tools.h"
#include "core/events/EventID.h"
#include "core/extensions/NodeExtension.h"
#include "data/progress/GameData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/pickups/DataComponent.h"
#include "resources/sound/AudioHelper.h"

namespace game {

namespace {
const engine::ComponentClass<PlayerAddProp> kClass("PlayerAddProp");
}

void PlayerAddProp::OnStart() { dataComp = NodeExtension::GetOrAddComponent<DataComponent>(node()); }

void PlayerAddProp::OnTriggerEnter(Collider& other) {
  // `OnStart` fills this in; an entry before then is logged, and the pick-up stays where it is.
  if (!dataComp) {
    LogError("datacomp can not be null with Node:{}", other.node().Name());
    return;
  }
  node().SetActive(false);

  GameData& progress = GameData::Singleton();
  const PushGameCtr& flow = PushGameCtr::Singleton();
  // Tags of 5 coins and 2 green coins add 5 and 2, with two sounds and two flights. A pick-up
  // without tags just disappears.
  for (const DataComponent::Data& tag : dataComp->datas) {
    // Quitting must not let the player plunder a gold level twice.
    if (flow.IsGoldLevel()) progress.SetValue(EventID::DataGreenCoinLevel, flow.levelItem->t_id);
    if (tag.id == DataComponent::kCoins) progress.AddGold(tag.value1);
    if (tag.id == DataComponent::kGreenCoins) progress.SetGreenCoin(progress.GreenCoin() + tag.value1);
    AudioHelper::Singleton().Play("sound_eat_gold");
    Tools::SendFlyGoldWorldPos(node().Position(), &tag);
  }
}

}  // namespace game
