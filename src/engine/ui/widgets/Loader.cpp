/*
 * Shows a still picture or a run of frames through picture.sprite, the slot that Paint draws from.
 * SetIcon looks a package address up as a picture, then as an animation, and hands other addresses
 * to LoadExternal, which here ends in SetSprite. Both setters call Clear first, which ends the
 * running tween and reports an external sprite before it is dropped.
 */
#include "engine/ui/widgets/Loader.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Packages.h"

namespace engine {

FrameAnimation::FrameAnimation(const Content& description) {
  Fields fields(description);
  fields.Require("frames", frames);
  fields.Add("fps", fps);
  fields.Finish();
  // PlayFrames divides by fps, and ShowFrame clamps to the last frame's index, so neither may be
  // zero.
  if (frames.empty() || fps <= 0) description.Fail("an animation needs frames and a positive fps");
}

void Loader::Dispose() {
  Clear();
  ImageWidget::Dispose();
}

void Loader::DeclareFields(Fields& fields) {
  ImageWidget::DeclareFields(fields);
  // With the authored picture's address known, SetIcon with the same one returns early.
  if (picture.sprite) address = picture.sprite->Path();
  if (const auto authored = fields.Take("animation")) {
    Read(*authored, animation);
    PlayFrames(0, FrameCount() - 1, 0);
  }
}

void Loader::SetIcon(std::string_view value) {
  // A repeated address leaves a running animation alone. An empty one still goes on, as SetSprite
  // can show a picture without an address.
  if (value == address && !value.empty()) return;
  Clear();
  address = value;
  if (address.empty()) return;
  if (!Packages::IsAddress(address)) return LoadExternal();

  Assets& store = Service<Packages>().StoreOf(address);
  picture.sprite = store.TryLoad<Sprite>(address);
  if (picture.sprite) return;
  animation = store.TryLoad<FrameAnimation>(address);
  if (!animation) return Fault("{}: no such picture or animation", address);
  PlayFrames(0, FrameCount() - 1, 0);
}

void Loader::SetSprite(Asset<Sprite> sprite) {
  Clear();
  picture.sprite = std::move(sprite);
  isExternal = picture.sprite != nullptr;
  // A package address no longer tells what is shown, and would make SetIcon skip that item later.
  // An outside address stays, since LoadExternal comes here with it.
  if (Packages::IsAddress(address)) address.clear();
}

void Loader::LoadExternal() { SetSprite(BuiltIn().Load<Sprite>(address)); }

void Loader::Clear() {
  WidgetTween().CancelOn(playback);
  // The flag drops before the hook runs, so a Clear from inside FreeExternal does not report the
  // sprite twice.
  if (std::exchange(isExternal, false)) FreeExternal(picture.sprite);
  picture.sprite = nullptr;
  animation = nullptr;
}

int Loader::FrameCount() const { return animation ? static_cast<int>(animation->frames.size()) : 0; }

void Loader::PlayFrames(int first, int last, int times, const Handler<>& onEnd) {
  if (!animation) return;
  StopAtFrame(first);
  // Frames 2 to 9 of 6 become 2 to 5: count is 4, and at 12 fps one round takes 4 / 12 = 0.33
  // seconds.
  last = std::max(first, std::min(last, FrameCount() - 1));
  const auto count = static_cast<float>(last - first + 1);
  // The tween ends on count itself, which would give last + 1 without the min.
  const auto show = [this, first, last](float frame) { ShowFrame(std::min(first + static_cast<int>(frame), last)); };
  WidgetTween()
      .Value(playback, 0.0F, count, count / animation->fps, show)
      .SetEase(Ease::Linear)
      .SetLoops(times > 0 ? times : TweenBuilder::kForever)
      .OnComplete(onEnd);
}

void Loader::StopAtFrame(int frame) {
  WidgetTween().CancelOn(playback);
  if (animation) ShowFrame(frame);
}

void Loader::ShowFrame(int frame) { picture.sprite = animation->frames[std::clamp(frame, 0, FrameCount() - 1)]; }

void Loader::Paint(Painter& painter, const Pen& pen) {
  if (picture.sprite) ImageWidget::Paint(painter, pen);
}

}  // namespace engine
