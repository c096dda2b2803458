/*
 * Moves a cabinet button between two poses that OnWake works out, so On, Off and OnOff need the
 * component to have woken. Each of them goes through MoveTo, which tweens the node. A pointer
 * press moves nothing here; it sends the open slot window a message to refresh its balance.
 */
#include "minigames/slot/SlotModelButton.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"
#include "minigames/slot/SlotWindow.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const engine::ComponentClass<SlotModelButton> kClass("SlotModelButton");

constexpr float kTravel = 0.1F;
constexpr float kPressedBrightness = 1.3F;
constexpr float kMoveTime = 0.2F;
constexpr float kTapTime = 0.15F;

}  // namespace

void SlotModelButton::DeclareFields(Fields& fields) { fields.Add("freeSpinCountTexs", freeSpinCountTexs); }

void SlotModelButton::OnWake() {
  renderer = node().Require<engine::MeshRenderer>();
  // The travel is measured in world space along the button's own up axis, then turned into the
  // parent's space, since the tween moves the local position.
  const Vec3 sunk = node().Position() - node().Up() * kTravel;
  released = {node().LocalPosition(), renderer->OwnMaterial().color};
  pressed = {node().Parent() ? node().Parent()->PointToLocal(sunk) : sunk, released.color * kPressedBrightness};
}

void SlotModelButton::OnPointerDown() {
  UIManager& ui = UIManager::Singleton();
  const auto& window = WinResConfig::SlotWindow.comName;
  if (ui.IsWindowOpen(window)) ui.SendWindowMessage(window, SlotWindow::kRefreshBalance, node().Name());
}

void SlotModelButton::On() { MoveTo(pressed, kMoveTime); }

void SlotModelButton::Off() { MoveTo(released, kMoveTime); }

void SlotModelButton::OnOff() {
  MoveTo(pressed, kTapTime).OnComplete([this] { MoveTo(released, kTapTime); });
}

engine::TweenBuilder SlotModelButton::MoveTo(const Pose& pose, float seconds) {
  // Ends a move still under way, so that two tweens don't pull at one position. The colour changes
  // at once, not over `seconds`.
  Tween().CancelOn(node());
  renderer->OwnMaterial().color = pose.color;
  return Tween().MoveLocal(*this, node(), pose.position, seconds);
}

void SlotModelButton::SetFreeSpinCount(int count) {
  if (count >= kCountPictures) return;
  // Count 1 takes picture 0 and count 5 picture 4; 0 or less takes picture 5.
  renderer->OwnMaterial().texture = count < 1 ? freeSpinCountTexs.back() : freeSpinCountTexs[count - 1];
}

}  // namespace game
