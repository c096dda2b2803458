#pragma once

#include <vector>

#include "minigames/slot/SlotConfig.h"
#include "minigames/slot/SlotItemComp.h"

namespace game {

class SlotTableComp;

enum class SlotColumnState { ready = 0, rolling = 1, slow = 2, end = 3 };

/// One reel: a looping list of three rows that the code scrolls.
///
/// While it rolls, cells come into view with random symbols. After a stop request they are numbered instead, from 0
/// (their data index), and `onResultData` fills them. The reel comes to rest with number 1 in its middle row.
class SlotColumnComp final : public Object {
 public:
  static constexpr int kItemCount = 100;

  using ResultAction = Handler<int, SlotItemComp&, int>;  ///< The reel's index, a cell and its data index.

  SlotColumnComp(SlotTableComp& table, engine::ListWidget& columnList, const SlotConfig& cfg, int zhouIndex);

  void SetSlotConfig(const SlotConfig& config) { cfg = config; }
  /// Deals every cell one of these.
  void SetIconList(std::vector<const t_slotIconBean*> symbols);
  void StartRoll();
  /// Ignored unless the reel is rolling.
  void Stop();
  SlotColumnState State() const { return state; }
  /// Jumps on, and gives the new scroll position.
  float ScrollRows(int rows);

  ResultAction onResultData;
  Handler<int> onColumnEnd;

 private:
  void RenderCell(int listIndex, engine::Widget& cell);
  void SetRandomIcon(const SlotItemComp& item, bool isBlur) const;
  void LoopMove();
  void HandleStartData();
  void StopTest(int listIndex);
  void HandleStopData();
  float RowHeight() const { return itemHeight + list->LineGap(); }
  engine::ScrollPane& Scroll() const { return *list->Scroll(); }

  SlotTableComp& tablel;
  Ref<engine::ListWidget> list;
  SlotConfig cfg;
  int zhouIndex;  ///< The reel's index, from the left.
  std::vector<SlotItemComp> items;
  std::vector<const t_slotIconBean*> iconList;
  float itemHeight = 0;

  SlotColumnState state = SlotColumnState::ready;
  bool isStop = false;  ///< From a stop request until the reel rolls again.
  int StartIndex = 0;   ///< The list index of the cell whose data index is 0.
};

}  // namespace game
