/*
 * Binds the slot page: the window's binding builds the machine and the prize table, while that of
 * a reel cell is constructed apart, on the cell itself.
 */
#pragma once

#include "ui/bindings/ViewBinding.h"

namespace game {

/// The machine.
struct UIExport_SlotScrollByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::ImageWidget> slotBgImage = Named("slotBgImage");
  Ref<engine::ListWidget> rowList = Named("rowList");
  Ref<engine::Button> spinBtn = Named("spinBtn");
  Ref<engine::Button> stopBtn = Named("stopBtn");
  Ref<engine::Button> closeBtn = Named("closeBtn");
  Ref<engine::Button> infoBtn = Named("infoBtn");
  Ref<engine::Button> coinBtn = Named("coinBtn");
  Ref<engine::Button> exchangeBtn = Named("exchangeBtn");
  Ref<engine::Button> adSpinBtn = Named("adSpinBtn");
  Ref<engine::TextWidget> remainCountTxt = Named("remainCountTxt");
  Ref<engine::TextWidget> remainTimeTxt = Named("remainTimeTxt");
  Ref<engine::TextWidget> spinCountTxt = Named("spinCountTxt");
};

/// The table of prizes.
struct UIExport_infoCompByName : ViewBinding {
  using ViewBinding::ViewBinding;
  // Another button than the machine's closeBtn: each is searched for in its own component.
  Ref<engine::Button> closeBtn = Named("closeBtn");
};

/// A cell of a reel.
struct UIExport_SlotItemByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Loader> iconLoader = Named("iconLoader");
  Ref<engine::Loader> eftLoader = Named("eftLoader");
  Ref<engine::TextWidget> numTxt = Named("numTxt");
  // Null in a cell without this controller; the loaders and the text above must exist, or the
  // cell's binding throws.
  Ref<engine::Controller> testCtr = Named("test");
};

struct UIExport_SlotWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  UIExport_SlotScrollByName slotScroll = Named("slotScroll");
  UIExport_infoCompByName info = Named("info");
  // Belongs to the window's component and not to the table that `info` binds.
  Ref<engine::Controller> showInfoCtr = Named("showInfo");
};

}  // namespace game
