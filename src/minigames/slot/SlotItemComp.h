#pragma once

#include <string>
#include <string_view>

#include "ui/bindings/SlotBindings.h"

namespace game {

struct t_slotIconBean;

/// One cell of a reel.
class SlotItemComp {
 public:
  /// Leaves `id` in the cell's user data.
  SlotItemComp(engine::Group& cell, int id, std::string_view package);

  void SetIcon(std::string_view iconPackage, std::string_view name) const;
  /// A symbol that has no blurred picture stays sharp.
  void SetSymbol(const t_slotIconBean& symbol, bool isBlur) const;

  /// Plays an animation over the cell, from its first frame to `frameCount`.
  void ShowFrameEft(std::string_view eftPackage, std::string_view eftName, int frameCount, const Handler<>& callback,
                    int loopCount) const;
  /// Readies the animation "eft_<iconId>", hidden, and gives its length; -1 if that item is no animation.
  int GetEftFrameCount(int iconId) const;

 private:
  UIExport_SlotItemByName uis;
  std::string package;
};

}  // namespace game
