#pragma once

#include <string>

#include "ui/BaseWindow.h"
#include "ui/bindings/OverlayBindings.h"

namespace game {

/// An effect to play over the UI, where a point of the world is seen.
struct PosInfo {
  std::string name;  ///< Under "Effect/".
  Vec3 worldPos;
};

/// The topmost overlay, for passing tips and screen effects. It is always open, and takes no touches.
class CommonWindow final : public BaseWindow {
 public:
  // Messages.
  static constexpr int kShowTip = 1;      ///< `std::string`
  static constexpr int kShowEffect = 20;  ///< `PosInfo`

  CommonWindow() : BaseWindow(WinResConfig::CommonWindow.comName) {}

  void HandleMessage(int msgId, const Payload& para) override;

  void ShowTipTxt(std::string_view txt) const;

  /// At most one a second; the others are dropped.
  void showEffect(std::string_view resName, const Vec3& worldPos);

 private:
  void OnInit() override;
  void resetScreenEftCD() { isCanPlayScreenEft = true; }

  UIExport_CommonWindowByName uis;
  Ref<Node> screenEftRoot;
  bool isCanPlayScreenEft = true;
};

}  // namespace game
