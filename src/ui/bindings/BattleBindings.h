/*
 * Binds the named members of the game-end and weapon-unlock pages to typed fields, looked up once
 * when a binding is constructed.
 */
#pragma once

#include "ui/bindings/ViewBinding.h"

namespace game {

// The base sets root before these initialisers run, so each Named call has a component to search;
// a binding made without one leaves every field empty.
struct UIExport_GameEndWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::Button> diamondBtn = Named("diamondBtn");
  Ref<engine::Button> moneyBtn = Named("moneyBtn");
  Ref<engine::TextWidget> levelCmpTxt = Named("levelCmpTxt");
  Ref<engine::ProgressBar> weaponProgress = Named("weaponProgress");
  Ref<engine::GraphHolder> modelGraph = Named("modelGraph");
  Ref<engine::TextWidget> killTxt = Named("killTxt");
  Ref<engine::TextWidget> goldTxt = Named("goldTxt");
  Ref<engine::TextWidget> comboTxt = Named("comboTxt");
  Ref<engine::Button> nextBtn = Named("nextBtn");
  Ref<engine::Button> goldNextBtn = Named("goldNextBtn");
  Ref<engine::Button> continueBtn = Named("continueBtn");
  Ref<engine::Button> restartBtn = Named("restartBtn");
  Ref<engine::TextWidget> levelFailTxt = Named("levelFailTxt");
  Ref<engine::GraphHolder> effectGraph = Named("effectGraph");
  Ref<engine::ImageWidget> comingSoonImage = Named("comingSoonImage");
  Ref<engine::ImageWidget> comingTitleImage = Named("comingTitleImage");
  // The string is the controller's name, without the field's Ctr suffix. If the page has no such
  // controller this is null, while a missing button above throws.
  Ref<engine::Controller> stateCtr = Named("state");
  Ref<engine::Controller> isGoldLevelCtr = Named("isGoldLevel");
};

struct UIExport_WeaponUnlockWindowByName : ViewBinding {
  using ViewBinding::ViewBinding;
  Ref<engine::GraphHolder> effectGraph = Named("effectGraph");
  Ref<engine::Button> adBtn = Named("adBtn");
  Ref<engine::Button> noThanksBtn = Named("noThanksBtn");
  Ref<engine::Button> nextBtn = Named("nextBtn");
  Ref<engine::Controller> isHaveAdCtr = Named("isHaveAd");
};

}  // namespace game
