/*
 * Shows passing tips and screen effects on request. A message brings an id and a payload, and the
 * matching method runs only when the payload holds the expected type, so a mismatch is ignored.
 * Effects hang under one node, made for the first effect and then kept, and a flag turns further
 * effects away until a delayed call raises it again.
 */
#include "ui/windows/CommonWindow.h"

#include "core/Tools.h"
#include "core/extensions/NodeExtension.h"
#include "resources/pools/ResHelper.h"
#include "ui/WindowClass.h"

namespace game {
namespace {

const WindowClass<CommonWindow> kClass(WinResConfig::CommonWindow);

constexpr int kTipHidden = 0;
constexpr int kTipShown = 1;
constexpr float kEffectLifetime = 5;
constexpr float kEffectInterval = 1;

}  // namespace

void CommonWindow::OnInit() {
  uis = BuildPage<UIExport_CommonWindowByName>(WinResConfig::CommonWindow);
  uis.root->SetTouchable(false);
  uis.tip.showTipCtr->SetPage(kTipHidden);
}

void CommonWindow::HandleMessage(int msgId, const Payload& para) {
  const auto* tip = std::any_cast<std::string>(&para);
  const auto* effect = std::any_cast<PosInfo>(&para);
  if (msgId == kShowTip && tip) ShowTipTxt(*tip);
  if (msgId == kShowEffect && effect) showEffect(effect->name, effect->worldPos);
}

void CommonWindow::ShowTipTxt(std::string_view txt) const {
  uis.tip.Txt->SetText(txt);
  uis.tip.showTipCtr->SetPage(kTipShown);
  uis.tip.autoHideTransition->Play();
}

void CommonWindow::showEffect(std::string_view resName, const Vec3& worldPos) {
  if (!isCanPlayScreenEft) return;
  if (!screenEftRoot) {
    screenEftRoot = Node::Create("screenEftRoot");
    uis.screenGraph->Host(*screenEftRoot);
  }
  Node* effect = ResHelper::InstantiateResourcesModel(fmt::format("Effect/{}", resName));
  // An effect that cannot be made returns before the flag is lowered, so it does not hold up the
  // next one.
  if (!effect) return;

  const Vec2 point = Tools::WorldToUIPoint(worldPos) - uis.screenGraph->Position();
  effect->SetParent(screenEftRoot.Get(), engine::Keep::Local);
  // Only y changes its sign: a point at (40, 30) from the graph's corner is placed at (40, -30).
  effect->SetLocalPosition({point.x, -point.y, 0});
  NodeExtension::SetLayer(*effect, "UI", /*isCycle=*/true);
  effect->DestroyAfter(kEffectLifetime);

  isCanPlayScreenEft = false;
  Tween().Delay(*this, kEffectInterval, [this] { resetScreenEftCD(); });
}

}  // namespace game
