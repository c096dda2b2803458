/*
 * Binds the main page to a tree of typed fields: the window's binding builds those of its prepare
 * page, level strip, combo, joystick, debug panel and buff offer as it is constructed. Each part
 * looks up names within its own component, so the same child name can occur in several. The
 * bindings for a debug row and a running buff are fields of no other binding here and are
 * constructed on their own components.
 */
#pragma once

#include "ui/bindings/ViewBinding.h"

namespace game {

/// The lesson: a hand that shows how to steer.
struct UIExport_jiaochengByName : ViewBinding {
  using ViewBinding::ViewBinding;
};

/// What only the prepare page has.
struct UIExport_MainSubViewByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Loader> touchBeginLoader = Named("touchBeginLoader");
  Ref<engine::Button> noadBtn = Named("noadBtn");
  Ref<engine::Button> settingBtn = Named("settingBtn");
  // This binding has no fields of its own, so only its root is filled; the child must still be
  // there, or construction throws.
  UIExport_jiaochengByName dragTip = Named("dragTip");
  Ref<engine::TextWidget> startTxt = Named("startTxt");
  Ref<engine::Button> replayBtn = Named("replayBtn");
  Ref<engine::Button> achievementBtn = Named("achievementBtn");
  Ref<engine::Button> shopBtn = Named("shopBtn");
  Ref<engine::Button> fruitAdBtn = Named("fruitAdBtn");
  Ref<engine::Button> moregameBtn = Named("moregameBtn");
};

/// The strip of five levels.
struct UIExport_SubLevelByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Button> level1Btn = Named("level1Btn");
  Ref<engine::Button> level2Btn = Named("level2Btn");
  Ref<engine::Button> level3Btn = Named("level3Btn");
  Ref<engine::Button> level4Btn = Named("level4Btn");
  Ref<engine::Button> level5Btn = Named("level5Btn");
  Ref<engine::TextWidget> levelTxt = Named("levelTxt");
  Ref<engine::TextWidget> maxScoreTxt = Named("maxScoreTxt");
  Ref<engine::Controller> stateCtr = Named("state");
};

struct UIExport_ComboByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::TextWidget> coinTxt = Named("coinTxt");
  Ref<engine::ImageWidget> timeImage = Named("timeImage");
  Ref<engine::TextWidget> timeTxt = Named("timeTxt");
  // Null when the component has no such transition, so test it before use.
  Ref<engine::Transition> numTransition = Named("numTransition");
};

struct UIExport_JoystickByName : ViewBinding {
  using ViewBinding::ViewBinding;
  // A child of this name that is no image leaves the field null; one that is missing throws.
  Ref<engine::ImageWidget> circleImage = Named("circleImage");
  Ref<engine::ImageWidget> centerImage = Named("centerImage");
};

/// The debug panel.
struct UIExport_DevCompByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::ListWidget> itemList = Named("itemList");
  Ref<engine::Button> okBtn = Named("okBtn");
};

struct UIExport_DebugItemByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::TextWidget> titleTxt = Named("titleTxt");
  Ref<engine::TextInput> valueInTxt = Named("valueInTxt");
};

/// The offer of a buff.
struct UIExport_BuffCompByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Loader> iconLoader = Named("iconLoader");
  Ref<engine::ImageWidget> timeImage = Named("timeImage");
  Ref<engine::Button> adBtn = Named("adBtn");
  Ref<engine::Button> noBtn = Named("noBtn");
  Ref<engine::Controller> moveCtr = Named("move");
  Ref<engine::Transition> moveDownTransition = Named("moveDownTransition");
  Ref<engine::Transition> moveUpTransition = Named("moveUpTransition");
};

/// A buff that is running.
struct UIExport_BuffItemByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Loader> iconLoader = Named("iconLoader");
  Ref<engine::TextWidget> timeTxt = Named("timeTxt");
};

struct UIExport_MainWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  UIExport_MainSubViewByName main = Named("main");
  UIExport_SubLevelByName subLevel = Named("subLevel");
  Ref<engine::Button> homeBtn = Named("homeBtn");
  UIExport_ComboByName combo = Named("combo");
  UIExport_JoystickByName joystick = Named("joystick");
  Ref<engine::Button> goldBtn = Named("goldBtn");
  // The debug panel's child must be in the page even where it is never shown, since its absence
  // throws and no window binding comes about.
  UIExport_DevCompByName debugComp = Named("debugComp");
  Ref<engine::Button> greenCoin2Btn = Named("greenCoin2Btn");
  Ref<engine::Button> greenCoin1Btn = Named("greenCoin1Btn");
  Ref<engine::Button> greenCoin3Btn = Named("greenCoin3Btn");
  UIExport_BuffCompByName buffComp = Named("buffComp");
  Ref<engine::ListWidget> buffList = Named("buffList");
  // The controller's own name already ends in Ctr, so the field's suffix doubles it; comboxCtr
  // below is the same.
  Ref<engine::Controller> pageCtrCtr = Named("pageCtr");
  Ref<engine::Controller> comboxCtrCtr = Named("comboxCtr");
  // A controller named slotBtn, not a button: the field's type decides that Named searches the
  // controllers and not the children.
  Ref<engine::Controller> slotBtnCtr = Named("slotBtn");
  Ref<engine::Controller> isShowSlotBtnCtr = Named("isShowSlotBtn");
  Ref<engine::Controller> showBuffCtr = Named("showBuff");
};

}  // namespace game
