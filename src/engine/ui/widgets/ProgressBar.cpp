/*
 * Turns a value and its maximum into a share and shows that on the children "bar" and "title". The
 * setters and OnBuilt end in Refresh, which hands the share to the virtual Show, where a subclass
 * can move further parts. Either child may be absent.
 */
#include "engine/ui/widgets/ProgressBar.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"

namespace engine {

constexpr auto EnumNames(ProgressBar::TitleFormat /*tag*/) {
  using Format = ProgressBar::TitleFormat;
  return std::to_array<EnumName<Format>>(
      {{"percent", Format::Percent}, {"fraction", Format::Fraction}, {"value", Format::Value}});
}

void ProgressBar::DeclareFields(Fields& fields) {
  Group::DeclareFields(fields);
  fields.Add("value", value);
  fields.Add("max", max);
  fields.Add("format", format);
}

void ProgressBar::OnBuilt() {
  Group::OnBuilt();
  // DeclareFields only stores the authored numbers; this is what first shows them.
  Refresh();
}

void ProgressBar::SetValue(float newValue) {
  value = newValue;
  Refresh();
}

void ProgressBar::SetMax(float newMax) {
  max = newMax;
  Refresh();
}

void ProgressBar::Refresh() { Show(InverseLerp(0, max, value)); }

void ProgressBar::Show(float share) {
  if (Widget* bar = Find("bar")) bar->SetFill(share);
  Widget* title = Find("title");
  if (!title) return;
  // A value of 30 with a max of 40 is a share of 0.75, and reads "75%", "30/40" or "30".
  switch (format) {
    case TitleFormat::Percent: return title->SetText(fmt::format("{:.0f}%", share * 100));
    case TitleFormat::Fraction: return title->SetText(fmt::format("{:.0f}/{:.0f}", share * max, max));
    case TitleFormat::Value: return title->SetText(fmt::format("{:.0f}", share * max));
  }
}

}  // namespace engine
