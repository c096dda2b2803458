#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/Group.h"

namespace engine {

/// A scrolling group that lays out cells of one size in lines.
///
/// A plain list has a child for each item. A virtual one has only as many cells as its view needs, and has
/// `itemRenderer` bind one to an item when that comes into view, and at no other time but a `Refresh`.
class ListWidget final : public Group {
 public:
  ListWidget();

  void Dispose() override;

  /// For a plain list: appends a cell, used before or made from the list's "item".
  Widget& AddItemFromPool();
  void RemoveChildrenToPool();

  /// The children that it has become its first cells; spare ones stay as hidden children. A looping list has no ends.
  void SetVirtual(bool looping = false);

  int ItemCount() const { return isVirtual ? itemCount : ChildCount(); }

  /// For a virtual list; refreshes it.
  void SetItemCount(int count);

  /// Binds every cell in view again.
  void Refresh();

  /// Scrolls as little as it takes to show all of an item.
  void ScrollToView(int index);

  /// The item that a child shows, or -1.
  int IndexOf(const Widget& cell) const;

  /// The child that shows an item, or null while that is out of view.
  Widget* CellOf(int index) const;

  /// A click on an item selects it, and a cell that is a button shows that. -1 for none.
  int SelectedIndex() const { return selectedIndex; }
  void SetSelectedIndex(int index);

  /// The space between lines.
  float LineGap() const { return gap[Scroll()->Axis()]; }

  /// Gets an item's index and its cell. Items that come into view together are bound in the order they entered, and the
  /// scroll position is already the new one. It may scroll, refresh or recount the list.
  Handler<int, Widget&> itemRenderer;

  /// For cells that take touches, as buttons do.
  Signal<int> onClickItem;

 private:
  /// A cell of a virtual list. Slots count on past the last item, and back from the first, when the list loops.
  struct Binding {
    Ref<Widget> cell;
    int slot;
    bool isRendered;
  };

  void DeclareFields(Fields& fields) override;
  void OnClicked(const WidgetTouch& touch) override;
  void Arrange() override;
  void OnScrolled() override;
  std::string PathNameOf(const Widget& child) const override;

  Widget& MakeCell();
  Widget& SpareCell();
  void Place(Widget& cell, int slot) const;
  void ShowSelection(Widget& cell, int index) const;
  float LineStep() const { return cellSize[Scroll()->Axis()] + LineGap(); }
  int ItemAt(int slot) const { return (slot % itemCount + itemCount) % itemCount; }
  void UpdateView();
  void BindView();
  void KeepOnly(int first, int end);
  void Bind(int slot);

  std::string item;  ///< The address of the component that new cells are made from.
  Vec2 cellSize{0};
  Vec2 gap{0};
  int lanes = 1;  ///< Cells in a line.
  int itemCount = 0;
  int selectedIndex = -1;
  int firstSlot = 0;
  std::vector<Binding> bindings;
  std::vector<Ref<Widget>> pool;
  bool isVirtual = false;
  bool loops = false;
  bool isBinding = false;
  bool isViewStale = false;
};

}  // namespace engine
