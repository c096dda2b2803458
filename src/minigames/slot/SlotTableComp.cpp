/*
 * Passes calls on to the reels and turns their separate ends into one end of the spin. Starts and
 * stops go through CallReel, at once or after a delay. A reel reports back through
 * RecieveColumnEnd, and the last one to rest triggers HandleSlotEnd, whose state check lets the
 * end handler run once until StartRoll.
 */
#include "minigames/slot/SlotTableComp.h"

#include <algorithm>
#include <utility>

namespace game {

SlotTableComp::SlotTableComp(engine::ListWidget& listRow, const SlotConfig& cfg) {
  for (engine::Widget* row : listRow.Children()) {
    auto& columnList = dynamic_cast<engine::Group&>(*row).At<engine::ListWidget>("columnList");
    // The count before the reel is added serves as its index: 0, 1, 2 from the first child on.
    items.push_back(std::make_unique<SlotColumnComp>(*this, columnList, cfg, ReelCount()));
  }
}

void SlotTableComp::SetIconList(const std::vector<const t_slotIconBean*>& symbols) {
  for (const auto& reel : items) reel->SetIconList(symbols);
}

void SlotTableComp::SetResultAction(const SlotColumnComp::ResultAction& action) {
  for (const auto& reel : items) reel->onResultData = action;
}

void SlotTableComp::SetOnColumnEnd(const Handler<int>& action) {
  for (const auto& reel : items) reel->onColumnEnd = action;
}

void SlotTableComp::StartRoll(float interval) {
  state = SlotTableState::rolling;
  for (int i = 0; i < ReelCount(); ++i) StartRollAt(i, static_cast<float>(i) * interval);
}

void SlotTableComp::Stop(float interval) {
  // A repeated stop while slowing is passed on to the reels, which ignore it unless they still
  // roll.
  if (state == SlotTableState::ready || state == SlotTableState::end) return;
  state = SlotTableState::slow;
  for (int i = 0; i < ReelCount(); ++i) StopAt(i, static_cast<float>(i) * interval);
}

void SlotTableComp::CallReel(int index, float delay, void (SlotColumnComp::*call)()) {
  if (index < 0 || index >= ReelCount()) return;
  SlotColumnComp& reel = *items[index];
  if (delay > 0) {
    Tween().Delay(*this, delay, [&reel, call] { (reel.*call)(); });
  } else {
    (reel.*call)();
  }
}

std::vector<float> SlotTableComp::ScrollRows(int rows) {
  std::vector<float> positions;
  for (const auto& reel : items) positions.push_back(reel->ScrollRows(rows));
  return positions;
}

void SlotTableComp::RecieveColumnEnd() {
  const auto hasEnded = [](const auto& reel) { return reel->State() == SlotColumnState::end; };
  if (std::ranges::all_of(items, hasEnded)) HandleSlotEnd();
}

void SlotTableComp::HandleSlotEnd() {
  // The state changes before the handler runs, because the handler may start the next spin at
  // once. Setting it afterwards would overwrite the rolling state, and that spin's stop would be
  // ignored.
  if (std::exchange(state, SlotTableState::end) != SlotTableState::end) onAllEnd();
}

}  // namespace game
