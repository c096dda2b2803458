#pragma once

#include <memory>
#include <vector>

#include "minigames/slot/SlotColumnComp.h"

namespace game {

enum class SlotTableState { ready = 0, rolling = 1, slow = 2, end = 3 };

/// The slot machine's set of reels.
class SlotTableComp final : public Object {
 public:
  /// Makes a reel of the list "columnList" in each child of `listRow`.
  SlotTableComp(engine::ListWidget& listRow, const SlotConfig& cfg);

  void SetIconList(const std::vector<const t_slotIconBean*>& symbols);
  void SetResultAction(const SlotColumnComp::ResultAction& action);
  void SetOnColumnEnd(const Handler<int>& action);
  /// Called once for each spin.
  void SetOnAllEnd(const Handler<>& action) { onAllEnd = action; }

  /// The reels start, and stop, from the left and `interval` seconds apart. Reels at rest ignore a stop.
  void StartRoll(float interval);
  void Stop(float interval);
  /// One reel, after `delay` seconds. An index outside the set is ignored.
  void StartRollAt(int index, float delay) { CallReel(index, delay, &SlotColumnComp::StartRoll); }
  void StopAt(int index, float delay) { CallReel(index, delay, &SlotColumnComp::Stop); }

  /// A reel has come to rest.
  void RecieveColumnEnd();
  /// Ends the spin, whatever the reels are doing.
  void HandleSlotEnd();

  /// Moves every reel on at once, for checking a layout. Gives their new scroll positions.
  std::vector<float> ScrollRows(int rows);

 private:
  int ReelCount() const { return static_cast<int>(items.size()); }
  void CallReel(int index, float delay, void (SlotColumnComp::*call)());

  Handler<> onAllEnd;
  SlotTableState state = SlotTableState::ready;
  std::vector<std::unique_ptr<SlotColumnComp>> items;
};

}  // namespace game
