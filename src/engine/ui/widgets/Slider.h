#pragma once

#include "engine/ui/widgets/ProgressBar.h"

namespace engine {

/// A progress bar that a finger sets. Its child "grip" is authored at the left end, and travels the slider's width.
class Slider final : public ProgressBar {
 public:
  bool IsControl() const override { return true; }

  /// After a finger changed the value.
  Signal<> onChanged;

 private:
  void OnTouch(TouchPhase phase, WidgetTouch& touch) override;
  void Show(float share) override;
};

}  // namespace engine
