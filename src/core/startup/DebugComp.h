#pragma once

#include "core/Basics.h"

namespace game {

struct UIExport_DevCompByName;

/// The tester's panel on the HUD: it sets the level, the currencies, the weapons and the slot machine's next result.
class DebugComp final : public Object {
 public:
  /// `panel` belongs to the HUD, and must live as long as this does.
  void Init(const UIExport_DevCompByName& panel);
  /// Showing it empties its fields.
  void Show(bool isShow);
  void Hide() { Show(false); }

 private:
  void InitList();
  void OnOkBtn();

  const UIExport_DevCompByName* uis = nullptr;
};

}  // namespace game
