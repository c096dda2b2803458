/*
 * Holds the current page of a switch and pushes it onto widgets. Content is read into two lists,
 * visibility by page and property values by page. A page change walks both, sets or blends the
 * values, and then emits the change signal.
 */
#include "engine/ui/widgets/Controller.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Widget.h"
#include "engine/ui/widgets/WidgetProperty.h"

namespace engine {
namespace {

constexpr int kMostPages = 64;

// One count serves all controllers. Being a count and not a flag, it lets `Instantly` scopes nest.
struct InstantScopes {
  int count = 0;
};

}  // namespace

Controller::Instantly::Instantly() { ++Service<InstantScopes>().count; }
Controller::Instantly::~Instantly() { --Service<InstantScopes>().count; }

Controller::Controller(std::string_view name, const Content& pages) : name(name), file(pages.File()) {
  if (pages.IsList()) {
    Read(pages, pageNames);
  } else if (pages.AsInt() > 0 && pages.AsInt() <= kMostPages) {
    // Pages given as a number have empty names. A number out of range leaves the list empty, which
    // the check below reports.
    pageNames.resize(static_cast<size_t>(pages.AsInt()));
  }
  if (pageNames.empty()) pages.Fail(fmt::format("a controller has 1 to {} pages", kMostPages));
}

void Controller::SetPage(int index) {
  if (index < 0 || index >= std::ssize(pageNames)) ThrowNoPage(std::to_string(index));
  if (index == page) return;
  page = index;
  // Tweens from the previous change must stop first, or they would go on writing over the new
  // page's values.
  WidgetTween().CancelOn(*this);
  const bool mayTween = Service<InstantScopes>().count == 0;
  for (Showing& showing : showings) Apply(showing);
  for (const Look& look : looks) Apply(look, mayTween);
  onChanged.Emit();
}

void Controller::SetPage(std::string_view pageName) {
  const int index = FindPage(pageName);
  if (index < 0) ThrowNoPage(pageName);
  SetPage(index);
}

int Controller::FindPage(std::string_view key) const {
  for (int i = 0; i < std::ssize(pageNames); ++i) {
    // The first page that matches by name or by number wins: with the pages "up" and "down", both
    // "down" and "1" give 1.
    if (key == pageNames[i] || key == std::to_string(i)) return i;
  }
  return -1;
}

int Controller::RequirePage(std::string_view key, const Content& where) const {
  const int index = FindPage(key);
  if (index < 0) where.Fail(NoPage(key));
  return index;
}

int Controller::ReadPage(const Content& value) const {
  return RequirePage(value.IsText() ? value.AsText() : std::to_string(value.AsInt()), value);
}

std::string Controller::NoPage(std::string_view key) const {
  return fmt::format(R"(the controller "{}" has no page "{}")", name, key);
}

void Controller::ThrowNoPage(std::string_view key) const { throw ContentError(file + ": " + NoPage(key)); }

void Controller::AddShowing(Widget& widget, const Content& pages) {
  Showing showing{widget, std::vector<bool>(pageNames.size())};
  for (const Content& each : pages.IsList() ? pages.Items() : std::vector{pages}) showing.onPage[ReadPage(each)] = true;
  Apply(showings.emplace_back(std::move(showing)));
}

void Controller::AddLooks(Widget& widget, const Content& byPage, float seconds, Ease ease) {
  std::map<const WidgetProperty*, std::vector<Vec4>> values;
  for (const auto& [pageKey, properties] : byPage.Members()) {
    const int index = RequirePage(pageKey, properties);
    for (const auto& [propertyName, value] : properties.Members()) {
      const WidgetProperty& property = WidgetProperty::Named(propertyName, value);
      // The first mention of a property fills all pages with its present value, and then this
      // page's entry is overwritten. With three pages, a present value of 1 and a 0 listed for
      // page 2 only, the result is 1, 1, 0.
      values.try_emplace(&property, pageNames.size(), property.get(widget)).first->second[index] = property.read(value);
    }
  }
  for (auto& [property, onPage] : values) {
    Apply(looks.emplace_back(Look{widget, property, std::move(onPage), seconds, ease}), false);
  }
}

void Controller::Apply(Showing& showing) const {
  const bool hides = !showing.onPage[page];
  if (!showing.widget || hides == showing.isHiding) return;
  showing.isHiding = hides;
  // Several showings may hide the same widget, so it counts them. `isHiding` keeps each showing's
  // share at 0 or 1.
  showing.widget->hidingPages += hides ? 1 : -1;
}

void Controller::Apply(const Look& look, bool mayTween) {
  if (!look.widget) return;
  const Vec4 to = look.onPage[page];
  if (!mayTween || look.seconds <= 0 || !look.property->blends) {
    look.property->set(*look.widget, to);
    return;
  }
  // The blend copies what it needs instead of referring to `look`, which moves when `looks` grows.
  // It starts from the value on show, so a change in mid-tween does not jump.
  const auto blend = [widget = look.widget, set = look.property->set, from = look.property->get(*look.widget),
                      to](float share) {
    if (widget) set(*widget, glm::mix(from, to, share));
  };
  WidgetTween().Value(*this, 0.0F, 1.0F, look.seconds, blend).SetEase(look.ease);
}

}  // namespace engine
