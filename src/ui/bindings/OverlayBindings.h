/*
 * Binds the members of the over, common and setting windows to typed fields; the common window's
 * binding builds its two tips as nested bindings.
 */
#pragma once

#include "ui/bindings/ViewBinding.h"

namespace game {

struct UIExport_OverWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Button> goldBtn = Named("goldBtn");
  Ref<engine::Button> greenCoin1Btn = Named("greenCoin1Btn");
};

struct UIExport_TipTxtByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::TextWidget> Txt = Named("Txt");
  Ref<engine::Controller> showTipCtr = Named("showTip");
  // Null if the tip has no such transition, whereas a missing Txt throws before this line is
  // reached.
  Ref<engine::Transition> autoHideTransition = Named("autoHideTransition");
};

struct UIExport_MoveUpTxtByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::TextWidget> Txt = Named("Txt");
  // A controller that is named button; no child is looked up here.
  Ref<engine::Controller> buttonCtr = Named("button");
};

struct UIExport_CommonWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  // Made before moveTip and screenGraph, in declaration order; if it throws, neither is looked up.
  UIExport_TipTxtByName tip = Named("tip");
  UIExport_MoveUpTxtByName moveTip = Named("moveTip");
  Ref<engine::GraphHolder> screenGraph = Named("screenGraph");
};

struct UIExport_SettingWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Button> closeBtn = Named("closeBtn");
  Ref<engine::TextWidget> titleTxt = Named("titleTxt");
  Ref<engine::Button> soundBtn = Named("soundBtn");
  Ref<engine::Button> vibrationBtn = Named("vibrationBtn");
  Ref<engine::TextWidget> vibrationTxt = Named("vibrationTxt");
  Ref<engine::Button> musicBtn = Named("musicBtn");
};

}  // namespace game
