/*
 * Binds the shop page's buttons, lists, text and controllers to typed fields in one construction.
 */
#pragma once

#include "ui/bindings/ViewBinding.h"

namespace game {

/// The shop.
struct UIExport_SkinWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Button> closeBtn = Named("closeBtn");
  Ref<engine::Button> goldBtn = Named("goldBtn");
  Ref<engine::ListWidget> menuList = Named("menuList");
  Ref<engine::ListWidget> itemList = Named("itemList");
  Ref<engine::Button> weaponBtn = Named("weaponBtn");
  Ref<engine::Button> skinBtn = Named("skinBtn");
  Ref<engine::Button> motionBtn = Named("motionBtn");
  Ref<engine::Button> unlockBtn = Named("unlockBtn");
  Ref<engine::Button> adBtn = Named("adBtn");
  Ref<engine::TextWidget> unlockTxt = Named("unlockTxt");
  // From here on the fields are controllers: a name that is not found gives null, where one of the
  // children above would throw.
  Ref<engine::Controller> menuBtnCtr = Named("menuBtn");
  Ref<engine::Controller> showADCtr = Named("showAD");
  Ref<engine::Controller> goldRedCtr = Named("goldRed");
};

}  // namespace game
