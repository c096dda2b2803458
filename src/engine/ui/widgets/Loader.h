#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/ImageWidget.h"

namespace engine {

class Content;

/// A package item that is a run of pictures.
struct FrameAnimation {
  explicit FrameAnimation(const Content& description);

  std::vector<Asset<Sprite>> frames;
  float fps = 12;
};

/// An image whose picture or frame animation the game chooses while it runs. Empty, it draws nothing.
class Loader : public ImageWidget {
 public:
  void Dispose() override;

  /// Shows the item at an address, or nothing for an empty one. An animation starts, and loops.
  /// A missing item is a fault; an address outside the packages goes to `LoadExternal`.
  void SetIcon(std::string_view value) override;
  const std::string& Address() const { return address; }

  /// Shows a picture from outside the packages.
  void SetSprite(Asset<Sprite> sprite);
  const Asset<Sprite>& GetSprite() const { return picture.sprite; }

  /// Zero unless it holds an animation.
  int FrameCount() const;

  /// Plays the frames from `first` to `last` this many times, or for ever for 0.
  void PlayFrames(int first, int last, int times, const Handler<>& onEnd = nullptr);
  void StopAtFrame(int frame);

 protected:
  /// Asked for the picture at `Address`, to hand it to `SetSprite`. This one takes it from the built-in content.
  virtual void LoadExternal();

  /// Told when it lets go of a picture that `SetSprite` gave it.
  virtual void FreeExternal(const Asset<Sprite>& /*sprite*/) {}

  void DeclareFields(Fields& fields) override;
  void Paint(Painter& painter, const Pen& pen) override;

 private:
  void Clear();
  void ShowFrame(int frame);

  std::string address;
  Asset<FrameAnimation> animation;
  Object playback;  ///< Owns the animation's tween, which `StopTweens` must not reach.
  bool isExternal = false;
};

}  // namespace engine
