/*
 * Maps a button's text, icon, pressed look and selected state onto children and controllers that
 * are looked up by name at each use, so an absent one is skipped.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ClickSound.h"

namespace engine {
namespace {

void Switch(Controller* controller, bool on) {
  if (controller) controller->SetPage(on ? 1 : 0);
}

}  // namespace

const std::string& Button::Text() const {
  const Widget* title = Find("title");
  return title ? title->Text() : Group::Text();
}

void Button::SetText(std::string_view value) {
  if (Widget* title = Find("title")) title->SetText(value);
}

void Button::SetIcon(std::string_view address) {
  if (Widget* icon = Find("icon")) icon->SetIcon(address);
}

void Button::SetSelected(bool value) {
  selected = value;
  Switch(FindController("selected"), selected);
}

void Button::DeclareFields(Fields& fields) {
  Group::DeclareFields(fields);
  fields.Add("sound", sound);
  fields.Add("selected", selected);
}

void Button::OnBuilt() {
  Group::OnBuilt();
  // Lives to the end of the function, so the initial page is set without tweens.
  const Controller::Instantly instantly;
  SetSelected(selected);
}

void Button::OnTouch(TouchPhase phase, WidgetTouch& touch) {
  Group::OnTouch(phase, touch);
  // Once the touch can no longer become a click, the pressed look goes, even before the touch
  // ends.
  Switch(FindController("button"), phase != TouchPhase::End && touch.mayClick);
}

void Button::OnClicked(const WidgetTouch& touch) {
  if (touch.target.Get() == this) Service<ClickSound>().Play(sound);
}

}  // namespace engine
