#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/base/Signal.h"

namespace engine {

class Content;
class Controller;
class Group;
class Widget;
struct WidgetProperty;

/// An authored timeline that moves the widgets of a group.
class Transition final : public Object {
 public:
  Transition(std::string_view name, Group& group, const Content& description);

  const std::string& Name() const { return name; }

  /// From the start, even if it is playing. `onEnd` is not called when it is stopped, restarted or loops.
  void Play(Handler<> onEnd = nullptr);

  /// Leaves the widgets as they are.
  void Stop();

  /// Whether it starts when its group reaches the stage.
  bool IsAutomatic() const { return automatic; }

 private:
  struct Key {
    float time = 0;
    Vec4 value;
    Ease ease = Ease::Linear;  ///< Of the way to this key.
  };

  struct Track {
    Vec4 At(float time) const;

    Ref<Widget> widget;
    const WidgetProperty* property;
    std::vector<Key> keys;
  };

  void PlayOnPage(Controller& controller, const Content& page);
  void ReadTrack(Widget& widget, const WidgetProperty& property, const Content& keys);
  void Sample(float time) const;

  std::string name;
  std::vector<Track> tracks;
  Handler<> ending;
  float duration = 0;
  bool loops = false;
  bool automatic = false;
  TweenId clock = kNoTween;
};

}  // namespace engine
