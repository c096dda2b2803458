/*
 * Turns a finger's x into a value, so 50 on a width of 200 with a max of 100 sets 25, and moves
 * the grip by the same share.
 */
#include "engine/ui/widgets/Slider.h"

namespace engine {

void Slider::OnTouch(TouchPhase phase, WidgetTouch& touch) {
  const float wanted = InverseLerp(0, Size().x, PointFromStage(touch.point).x) * Max();
  if (phase == TouchPhase::End || wanted == Value()) return;
  SetValue(wanted);
  onChanged.Emit();
}

void Slider::Show(float share) {
  ProgressBar::Show(share);
  if (Widget* grip = Find("grip")) grip->SetOffset({share * Size().x, 0});
}

}  // namespace engine
