/*
 * Applies and undoes the player's buffs as events arrive, with the BuffType as the payload. The
 * two handlers mirror each other case by case: what one switches on, be it an aura, protection,
 * added speed, weapon scale or endless energy, the other switches off. A new buff type therefore
 * needs a case in both.
 */
#include "core/Tools.h"
#include "data/progress/GameData.h"
#include "gameplay/pickups/BuffConfig.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Weapon.h"

namespace game {

namespace {

constexpr float kZoomedWeaponScale = 2;

void ShowAura(const Ref<Node>& aura, bool isShown) {
  if (aura) aura->SetActive(isShown);
}

}  // namespace

void Player::OnHandleBuff(int /*evtId*/, const Payload& para) {
  // The payload must hold exactly a BuffType, or the cast throws std::bad_any_cast.
  const auto type = std::any_cast<BuffType>(para);
  switch (type) {
    case BuffType::bati:
      ShowAura(batiEft, true);
      // Protection lasts as long as the stored buff has left to run; if none is stored, only the
      // aura and the skin change.
      if (const BuffItem* running = GameData::Singleton().buffs.GetBuffItem(type)) {
        SetUndeadTime(static_cast<float>(Tools::GetRemainTime(running->endTime)));
      }
      SetSkinMaterial(true);
      break;
    case BuffType::speedup:
      if (const BuffItem* listed = BuffConfig::Singleton().GetBuff(type)) addSpeed = listed->value;
      LogError("valu:{}", addSpeed);
      ShowAura(speedUpEft, true);
      break;
    case BuffType::zoomIn:
      weaponScale = kZoomedWeaponScale;
      SetWeaponScale(weaponScale);
      break;
    case BuffType::infEnergy:
      GameData::Singleton().SetEnergy(kFullEnergy, true);
      // While this is set, ResetSkillSingTime does not empty the energy after a skill.
      isInfEnergy = true;
      break;
  }
}

void Player::OnRemoveBuff(int /*evtId*/, const Payload& para) {
  switch (std::any_cast<BuffType>(para)) {
    case BuffType::bati:
      ShowAura(batiEft, false);
      CancelUndead();
      SetSkinMaterial(false);
      break;
    case BuffType::speedup:
      ShowAura(speedUpEft, false);
      addSpeed = 0;
      break;
    case BuffType::zoomIn:
      weaponScale = 1;
      SetWeaponScale(weaponScale);
      break;
    case BuffType::infEnergy: ResetInfEnergy(); break;
  }
}

void Player::SetWeaponScale(float scale) const { weapon->SetWeaponScale(scale); }

}  // namespace game
