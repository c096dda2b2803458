/*
 * Lays cells out in lanes along the scroll axis, either one child per item or, when virtual, with
 * cells bound only to the slots in view. In a virtual list, arranging and scrolling both lead to
 * `UpdateView`, which finds the visible range, frees the cells outside it and has `itemRenderer`
 * fill those that are new. A slot is a place in the layout, and `ItemAt` gives its item; a looping
 * list may use slots beyond the item count.
 */
#include "engine/ui/widgets/ListWidget.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Packages.h"

namespace engine {
namespace {

/// A line that shows by less than this is not in view, so rounding at the end of a scroll binds nothing.
constexpr float kLeastExposure = 0.5F;
// What a damaged list may ask for: cells of next to no size, or a view scrolled to the end of the floats. Its slots
// stay where an int counts them, and it shows no more cells than any screen could hold.
constexpr double kFarthestSlot = 1 << 28;
constexpr int kMostCellsShown = 512;

}  // namespace

ListWidget::ListWidget() { EnableScrolling(ScrollAxis::Vertical); }

void ListWidget::Dispose() {
  // Pooled cells are no longer children, so they are disposed here.
  for (const Ref<Widget>& cell : pool) {
    if (cell) cell->Dispose();
  }
  Group::Dispose();
}

void ListWidget::DeclareFields(Fields& fields) {
  Group::DeclareFields(fields);
  fields.Add("item", item);
  fields.Add("gap", gap);
  fields.Add("lanes", lanes);
  if (lanes < 1) fields.Source().Fail("a list needs at least one lane");
}

Widget& ListWidget::MakeCell() {
  Widget* cell = item.empty() ? nullptr : Service<Packages>().Create(item);
  if (!cell) ThrowMissing("cannot make cells from the item", item);
  AddChild(*cell);
  return *cell;
}

Widget& ListWidget::AddItemFromPool() {
  // Cells destroyed while in the pool leave null references, which must go before the last entry
  // is used.
  std::erase(pool, nullptr);
  if (pool.empty()) return MakeCell();
  Widget& cell = *pool.back();
  pool.pop_back();
  AddChild(cell);
  return cell;
}

void ListWidget::RemoveChildrenToPool() {
  while (ChildCount() > 0) {
    // Going from last to first leaves the first child on top of the pool, so cells are reused in
    // their former order.
    Widget& cell = Child(ChildCount() - 1);
    pool.emplace_back(cell);
    RemoveChild(cell);
  }
}

void ListWidget::SetVirtual(bool looping) {
  // A virtual list needs one cell even without items, because `Arrange` takes the cell size from
  // the first child.
  if (ChildCount() == 0) MakeCell();
  isVirtual = true;
  loops = looping;
  bindings.clear();
  for (Widget* cell : Children()) cell->SetVisible(false);
  Arrange();
}

void ListWidget::SetItemCount(int count) {
  itemCount = std::max(count, 0);
  Refresh();
}

void ListWidget::Refresh() {
  // Cells whose slots stay the same would otherwise not be rendered again.
  for (Binding& binding : bindings) binding.isRendered = false;
  Arrange();
}

void ListWidget::ScrollToView(int index) {
  ScrollPane& pane = *Scroll();
  const int line = index / lanes;
  const float start = static_cast<float>(line) * LineStep();
  // Scrolls no farther than needed: a cell of 100 at 500 in a view of 300 allows positions from
  // 300 to 500. For a cell longer than the view, the outer `min` keeps the bounds in order.
  const float earliest = std::min(start + cellSize[pane.Axis()] - pane.ViewLength(), start);
  pane.SetPosition(std::clamp(pane.Position(), earliest, start));
}

int ListWidget::IndexOf(const Widget& cell) const {
  if (isVirtual) {
    const auto binding = std::ranges::find_if(bindings, [&](const Binding& each) { return each.cell.Get() == &cell; });
    return binding == bindings.end() || itemCount == 0 ? -1 : ItemAt(binding->slot);
  }
  for (int i = 0; i < ChildCount(); ++i) {
    if (&Child(i) == &cell) return i;
  }
  return -1;
}

Widget* ListWidget::CellOf(int index) const {
  // Unbound cells report -1, so a negative index must not be searched for.
  for (int i = 0; i < ChildCount() && index >= 0; ++i) {
    if (IndexOf(Child(i)) == index) return &Child(i);
  }
  return nullptr;
}

std::string ListWidget::PathNameOf(const Widget& child) const {
  // A virtual cell serves changing items, so its item's index identifies it better than its name.
  return child.Name().empty() || isVirtual ? std::to_string(IndexOf(child)) : child.Name();
}

void ListWidget::SetSelectedIndex(int index) {
  selectedIndex = index;
  for (int i = 0; i < ChildCount(); ++i) ShowSelection(Child(i), IndexOf(Child(i)));
}

void ListWidget::ShowSelection(Widget& cell, int index) const {
  if (auto* button = cell.As<Button>()) button->SetSelected(index >= 0 && index == selectedIndex);
}

void ListWidget::OnClicked(const WidgetTouch& touch) {
  // Climbs from the widget that was hit to the cell around it. A click on the list itself ends at
  // null.
  const Widget* cell = touch.target.Get();
  while (cell && cell->Parent() != this) cell = cell->Parent();
  const int index = cell ? IndexOf(*cell) : -1;
  if (index < 0) return;
  SetSelectedIndex(index);
  onClickItem.Emit(index);
}

void ListWidget::Arrange() {
  if (ChildCount() > 0) cellSize = Child(0).Size();
  // Rounds up: 7 items in 3 lanes take 3 lines.
  const int lines = (ItemCount() + lanes - 1) / lanes;
  // The last line has no gap after it, except in a loop, where the first line follows.
  Scroll()->SetContent(static_cast<float>(lines) * LineStep() - (loops ? 0 : LineGap()), loops);
  if (isVirtual) return UpdateView();
  for (int i = 0; i < ChildCount(); ++i) Place(Child(i), i);
}

void ListWidget::OnScrolled() {
  if (isVirtual) UpdateView();
}

void ListWidget::Place(Widget& cell, int slot) const {
  const int along = Scroll()->Axis();
  const int across = 1 - along;
  const int line = slot / lanes;
  // In cells from the middle lane: three lanes give -1, 0 and 1, two give -0.5 and 0.5.
  const float fromMiddle = static_cast<float>(slot % lanes) - static_cast<float>(lanes - 1) * 0.5F;
  Vec2 corner;
  corner[along] = static_cast<float>(line) * LineStep();
  corner[across] = (Size() - cellSize)[across] * 0.5F + fromMiddle * (cellSize + gap)[across];
  cell.SetPosition(corner);
}

/// The renderer may change the list, which then is bound again once the renderer has returned.
void ListWidget::UpdateView() {
  isViewStale = true;
  // A call from within a binding only marks the view stale, and the outer call's loop then binds
  // again.
  if (std::exchange(isBinding, true)) return;
  while (std::exchange(isViewStale, false)) Guarded([this] { BindView(); });
  isBinding = false;
}

void ListWidget::BindView() {
  const float step = LineStep();
  if (itemCount == 0 || step <= 0) return KeepOnly(0, 0);
  const float position = Scroll()->Position();
  const auto slotOf = [this](double line) {
    const double slot = line * lanes;
    // Limited before the cast, since casting a value that an int cannot hold is undefined.
    return static_cast<int>(slot >= kFarthestSlot ? kFarthestSlot : slot > -kFarthestSlot ? slot : -kFarthestSlot);
  };
  const int first = slotOf(std::trunc((position + kLeastExposure) / step));
  int end =
      std::min(slotOf(std::ceil((position + Scroll()->ViewLength() - kLeastExposure) / step)), first + kMostCellsShown);
  if (loops) {
    // Where the position wrapped around, the cells wrap with it and keep their items.
    const float laps = std::round(static_cast<float>(first - firstSlot) / static_cast<float>(itemCount));
    // With 10 items, going from first slot 9 to 0 is -1 lap: the cell at slot 10 moves to slot 0,
    // still shows item 0 and is not rendered again.
    for (Binding& binding : bindings) binding.slot += static_cast<int>(laps) * itemCount;
    firstSlot += static_cast<int>(laps) * itemCount;
  } else {
    end = std::min(end, itemCount);
  }
  const bool isBackwards = first < std::exchange(firstSlot, first);
  // Comes before the binding, so cells that leave the view are spare for the slots that enter it.
  KeepOnly(first, end);
  // Stops once the view is stale, because the range may no longer fit the list.
  for (int i = 0; i < end - first && !isViewStale; ++i) Bind(isBackwards ? end - 1 - i : first + i);
}

void ListWidget::KeepOnly(int first, int end) {
  std::erase_if(bindings, [first, end](const Binding& binding) {
    const bool leaves = !binding.cell || binding.slot < first || binding.slot >= end;
    if (leaves && binding.cell) binding.cell->SetVisible(false);
    return leaves;
  });
}

Widget& ListWidget::SpareCell() {
  for (int i = 0; i < ChildCount(); ++i) {
    if (IndexOf(Child(i)) < 0) return Child(i);
  }
  // Adding a cell arranges the list and so marks the view stale; the pass ends after this slot,
  // and the next one goes on from there.
  return MakeCell();
}

void ListWidget::Bind(int slot) {
  auto binding = std::ranges::find(bindings, slot, &Binding::slot);
  if (binding == bindings.end()) {
    Widget& spare = SpareCell();
    spare.SetVisible(true);
    binding = bindings.insert(bindings.end(), {spare, slot, false});
  }
  Widget& cell = *binding->cell;
  Place(cell, slot);
  // Marked before the renderer runs, so a `Refresh` from inside it clears the mark and the cell is
  // rendered again.
  if (std::exchange(binding->isRendered, true)) return;
  ShowSelection(cell, ItemAt(slot));
  itemRenderer(ItemAt(slot), cell);
}

}  // namespace engine
