#pragma once

#include <optional>

#include "engine/ui/widgets/Group.h"

namespace engine {

/// A group that takes touches all over and sounds when clicked. All of these are optional: the children "title" and
/// "icon", the controller "button" (page 1 while pressed) and the controller "selected" (page 1 while selected).
class Button final : public Group {
 public:
  const std::string& Text() const override;
  void SetText(std::string_view value) override;
  void SetIcon(std::string_view address) override;

  bool IsSelected() const { return selected; }
  void SetSelected(bool value);

  bool IsControl() const override { return true; }

 private:
  void DeclareFields(Fields& fields) override;
  void OnBuilt() override;
  void OnTouch(TouchPhase phase, WidgetTouch& touch) override;
  void OnClicked(const WidgetTouch& touch) override;

  std::optional<std::string> sound;
  bool selected = false;
};

}  // namespace engine
