/*
 * Wraps the widgets of one reel cell: an icon loader for the symbol and an effect loader for an
 * animation over it. The methods can be const because they change the widgets and not the wrapper.
 * GetEftFrameCount readies an effect and hides it; ShowFrameEft shows one and plays it.
 */
#include "minigames/slot/SlotItemComp.h"

#include "data/tables/TableRows.h"
#include "ui/UIManager.h"

namespace game {

SlotItemComp::SlotItemComp(engine::Group& cell, int id, std::string_view package) : uis(cell), package(package) {
  cell.data = id;
}

void SlotItemComp::SetIcon(std::string_view iconPackage, std::string_view name) const {
  uis.iconLoader->SetIcon(UIManager::GetItemUrl(iconPackage, name));
}

void SlotItemComp::SetSymbol(const t_slotIconBean& symbol, bool isBlur) const {
  SetIcon(symbol.m_package, isBlur && !IsNone(symbol.m_blurIcon) ? symbol.m_blurIcon : symbol.m_icon);
}

void SlotItemComp::ShowFrameEft(std::string_view eftPackage, std::string_view eftName, int frameCount,
                                const Handler<>& callback, int loopCount) const {
  engine::Loader& effect = *uis.eftLoader;
  effect.SetIcon(UIManager::GetItemUrl(eftPackage, eftName));
  // With a loop count of 0 or less, the loader keeps the visibility it had.
  if (loopCount > 0) effect.SetVisible(true);
  if (effect.FrameCount() > 0) effect.PlayFrames(0, frameCount, loopCount, callback);
}

int SlotItemComp::GetEftFrameCount(int iconId) const {
  engine::Loader& effect = *uis.eftLoader;
  effect.SetIcon(UIManager::GetItemUrl(package, "eft_" + std::to_string(iconId)));
  // This returns before the effect is hidden, so an item without frames leaves the loader's
  // visibility alone.
  if (effect.FrameCount() == 0) return -1;
  effect.StopAtFrame(0);
  effect.SetVisible(false);
  return effect.FrameCount();
}

}  // namespace game
