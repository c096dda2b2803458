/*
 * Flies icons from a point on the screen to one of two counters. A message ends up in FlyGold,
 * which spaces the icons out with delays; FlyIcon then makes each icon and looks up its goal, and
 * Fly moves it in two legs. The main window gets a message only when an icon has landed and is
 * gone.
 */
#include "ui/windows/OverWindow.h"

#include "core/DebugTool.h"
#include "core/extensions/TweenExt.h"
#include "gameplay/pickups/DataComponent.h"
#include "screens/hud/MainWindow.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const WindowClass<OverWindow> kClass(WinResConfig::OverWindow);

constexpr float kIconInterval = 0.08F;
constexpr float kBurstSeconds = 0.3F;
constexpr float kBurstRadius = 200;
constexpr float kFlightSpeed = 1200;

}  // namespace

void OverWindow::OnInit() {
  uis = BuildPage<UIExport_OverWindowByName>(WinResConfig::OverWindow);
  uis.root->SetTouchable(false);
}

void OverWindow::HandleMessage(int msgId, const Payload& para) {
  const auto* point = std::any_cast<Vec2>(&para);
  const auto* prop = std::any_cast<PropInfo>(&para);
  if (msgId == kFlyCoin && point) FlyGold(*point, 1);
  if (msgId == kFlyProp && prop) FlyProp(*prop);
  if (msgId == kFlyCoins && point) FlyMultGold(*point);
  if (msgId == kFlyPropCoins && prop) FlyMultGold(prop->uiPos);
}

void OverWindow::FlyProp(const PropInfo& prop) {
  // A pickup with neither of these two ids flies nothing.
  if (prop.data.id == DataComponent::kCoins) FlyGold(prop.uiPos, 1);
  if (prop.data.id == DataComponent::kGreenCoins) {
    FlyGold(prop.uiPos, 1, WinResConfig::GreenCoinItem, Counter::GreenCoin);
  }
}

void OverWindow::FlyGold(Vec2 uipos, int count, const PackageComNamePair& item, Counter counter) {
  for (int i = 0; i < count; ++i) {
    // Three icons start after 0, 0.08 and 0.16 seconds. The lambda copies the item and the
    // counter, because it runs after this method has returned. A count of zero or less starts
    // nothing.
    Tween().Delay(*this, static_cast<float>(i) * kIconInterval,
                  [this, uipos, item, counter] { FlyIcon(uipos, item, counter); });
  }
}

void OverWindow::FlyMultGold(Vec2 uipos, const PackageComNamePair& item, Counter counter) {
  FlyGold(uipos, DebugTool::Singleton->golfFlyCount, item, counter);
}

void OverWindow::FlyIcon(Vec2 uipos, const PackageComNamePair& item, Counter counter) {
  Group* icon = UIManager::CreateUIPage(item, false);
  if (!icon) return;
  icon->SetPivot({0.5F, 0.5F}, true);
  Fly(*icon, uipos, PositionOf(counter));
}

Vec2 OverWindow::PositionOf(Counter counter) const {
  const Widget& mark = counter == Counter::Gold ? uis.goldBtn->At("icon") : uis.greenCoin1Btn->At("n3");
  // Goes by way of the stage's coordinates, since the mark and the root each have their own.
  return uis.root->PointFromStage(mark.PointToStage({0, 0}));
}

void OverWindow::Fly(Widget& icon, Vec2 from, Vec2 to) {
  uis.root->AddChild(icon);
  icon.SetPosition(from);
  icon.SetAlpha(0);
  icon.TweenAlpha(1, kBurstSeconds);

  const auto land = [&icon] {
    icon.Dispose();
    UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, MainWindow::kCoinLanded);
  };
  // The goal and the landing step are copied, because both legs end long after this method
  // returns.
  const auto flyHome = [&icon, to, land] { TweenExt::MoveUiBezier(icon, icon, to, kFlightSpeed, Ease::InQuad, land); };
  // The first leg ends at a random spot at most 200 from the start, so icons sent from one point
  // spread out before they head home.
  const Vec2 mid = from + Random().InsideUnitCircle() * kBurstRadius;
  TweenExt::MoveUiObj(icon, icon, from, mid, kBurstSeconds, Ease::OutCirc, flyHome);
}

}  // namespace game
