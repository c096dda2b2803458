/*
 * Rolls one reel by moving the scroll position of a looping list, then brings it to rest on result
 * cells. StartRoll leads through an optional back swing to LoopMove, which scrolls until Stop
 * raises a flag. The next cell that RenderCell gets then begins the stop, and from there on cells
 * take numbered results instead of random symbols. When the closing tween ends, the reel reports
 * to its table.
 */
#include "minigames/slot/SlotColumnComp.h"

#include <cmath>
#include <utility>

#include "minigames/slot/SlotTableComp.h"

namespace game {
namespace {

constexpr int kFirstItemInView = 2;
constexpr float kBackSwingTime = 0.3F;
constexpr float kRollSpeed = 2000;    ///< Units a second.
constexpr float kLongestStep = 100;   ///< Units in one frame; less than a row, so that no cell is skipped.
constexpr int kStopRows = 2;          ///< How far the top row comes to rest beyond the cell that began the stop.
constexpr float kStopRowTime = 0.6F;  ///< Seconds that the stop takes for each row.

}  // namespace

SlotColumnComp::SlotColumnComp(SlotTableComp& table, engine::ListWidget& columnList, const SlotConfig& cfg,
                               int zhouIndex)
    : tablel(table), list(columnList), cfg(cfg), zhouIndex(zhouIndex) {
  for (engine::Widget* cell : columnList.Children()) {
    itemHeight = cell->Size().y;
    // Cells get the ids 0, 1, 2 and so on, by which RenderCell finds the wrapper that belongs to a
    // widget.
    items.emplace_back(dynamic_cast<engine::Group&>(*cell), static_cast<int>(items.size()), cfg.package);
  }
  columnList.itemRenderer = {this, &SlotColumnComp::RenderCell};
  columnList.SetVirtual(/*looping=*/true);
  columnList.SetItemCount(kItemCount);
  columnList.ScrollToView(kFirstItemInView);
}

void SlotColumnComp::SetIconList(std::vector<const t_slotIconBean*> symbols) {
  iconList = std::move(symbols);
  for (const SlotItemComp& item : items) SetRandomIcon(item, false);
}

void SlotColumnComp::SetRandomIcon(const SlotItemComp& item, bool isBlur) const {
  if (!iconList.empty()) item.SetSymbol(*Random().Pick(iconList), isBlur);
}

void SlotColumnComp::RenderCell(int listIndex, engine::Widget& cell) {
  SlotItemComp& item = items.at(cell.data);
  if (!isStop) {
    SetRandomIcon(item, state == SlotColumnState::rolling);
    return;
  }
  // StopTest comes first because it sets StartIndex, which makes this cell number 0. With
  // StartIndex 3, list index 2 is number 1, and index 99, past the wrap, is (3 - 99 + 100) % 100 =
  // 4.
  if (state == SlotColumnState::rolling) StopTest(listIndex);
  onResultData(zhouIndex, item, (StartIndex - listIndex + kItemCount) % kItemCount);
}

void SlotColumnComp::StartRoll() {
  if (cfg.startBack <= 0) {
    LoopMove();
    return;
  }
  // The state stays as it was until LoopMove, so a stop during the swing is ignored.
  Tween().CancelOn(*this);
  const float from = Scroll().Position();
  const float to = from - cfg.startBack * itemHeight * cfg.MoveDir();
  Tween()
      .Value(*this, from, to, kBackSwingTime, [this](float position) { Scroll().SetPosition(position); })
      .SetEase(Ease::OutQuad)
      .OnComplete([this] { LoopMove(); });
}

float SlotColumnComp::ScrollRows(int rows) {
  Scroll().Test(0, RowHeight() * static_cast<float>(rows));
  return Scroll().Position();
}

void SlotColumnComp::HandleStartData() {
  state = SlotColumnState::rolling;
  isStop = false;
}

void SlotColumnComp::LoopMove() {
  HandleStartData();
  Tween().CancelOn(*this);
  Tween().Every(*this, 0,
                [this] { Scroll().Test(0, std::min(kRollSpeed * Time().Delta(), kLongestStep) * cfg.MoveDir()); });
}

void SlotColumnComp::Stop() {
  if (state == SlotColumnState::rolling) isStop = true;
}

void SlotColumnComp::StopTest(int listIndex) {
  state = SlotColumnState::slow;
  StartIndex = listIndex;
  Tween().CancelOn(*this);

  // Aiming by the cell's index, and not by the scroll position, lands the same rows after a frame of any length.
  const float row = RowHeight();
  const float from = Scroll().Position();
  // The remainder picks the nearest copy of the target on the loop. With rows of 100 and
  // StartIndex 1 the target is -100; from 9950 the distance is remainder(10050, 10000) = 50, so
  // the reel ends at 9900, which shows the same row.
  const float dis = std::remainder(from - row * static_cast<float>(StartIndex - kStopRows), row * kItemCount);
  const float endPosY = from - dis;
  const float duration = std::abs(dis) / itemHeight * kStopRowTime;
  LogError("{} - {} time:{} local:{}", from, endPosY, duration, dis);
  Tween()
      .Value(*this, from, endPosY, duration, [this](float position) { Scroll().SetPosition(position); })
      .SetEase(Ease::OutBack)
      .OnComplete([this] { HandleStopData(); });
}

void SlotColumnComp::HandleStopData() {
  // Set before the report, because the table asks the reels for their state.
  state = SlotColumnState::end;
  onColumnEnd(zhouIndex);
  tablel.RecieveColumnEnd();
}

}  // namespace game
