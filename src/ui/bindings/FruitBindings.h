/*
 * Binds the fruit page, with its 16 squares and 20 lamps held as arrays of nested bindings.
 * Constructing the window's binding builds the groups and then each item in turn, so one missing
 * item throws out of the whole construction.
 */
#pragma once

#include <array>

#include "ui/bindings/ViewBinding.h"

namespace game {

/// A square of the roulette.
struct UIExport_FruitItemByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Loader> iconLoader = Named("iconLoader");
  Ref<engine::Controller> selectCtr = Named("select");
};

struct UIExport_FruitGroupByName : ViewBinding {
  using ViewBinding::ViewBinding;
  // Index i holds the child named item plus i, so items[15] is item15.
  std::array<UIExport_FruitItemByName, 16> items{Named("item0"),  Named("item1"),  Named("item2"),  Named("item3"),
                                                 Named("item4"),  Named("item5"),  Named("item6"),  Named("item7"),
                                                 Named("item8"),  Named("item9"),  Named("item10"), Named("item11"),
                                                 Named("item12"), Named("item13"), Named("item14"), Named("item15")};
};

/// A lamp.
struct UIExport_LightItemByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Controller> selectCtr = Named("select");
};

struct UIExport_LightGroupByName : ViewBinding {
  using ViewBinding::ViewBinding;
  // Indices 0 to 15 match the child's number; after that they do not: items[16] is item_5,
  // items[17] is item_10, items[18] is item_15 and items[19] is item_19. item5 and item_5 are two
  // different children.
  std::array<UIExport_LightItemByName, 20> items{Named("item0"),  Named("item1"),   Named("item2"),   Named("item3"),
                                                 Named("item4"),  Named("item5"),   Named("item6"),   Named("item7"),
                                                 Named("item8"),  Named("item9"),   Named("item10"),  Named("item11"),
                                                 Named("item12"), Named("item13"),  Named("item14"),  Named("item15"),
                                                 Named("item_5"), Named("item_10"), Named("item_15"), Named("item_19")};
};

struct UIExport_FruitWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  UIExport_FruitGroupByName fruitGroup = Named("fruitGroup");
  Ref<engine::Button> Btn = Named("Btn");
  Ref<engine::Button> spinBtn = Named("spinBtn");
  Ref<engine::Button> adBtn = Named("adBtn");
  Ref<engine::GraphHolder> iconGraph = Named("iconGraph");
  UIExport_LightGroupByName lightGroup = Named("lightGroup");
  Ref<engine::Loader> iconLoader = Named("iconLoader");
  // Null if the page lacks it, unlike the buttons, whose absence throws.
  Ref<engine::Controller> showModelCtr = Named("showModel");
};

}  // namespace game
