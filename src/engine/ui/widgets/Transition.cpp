/*
 * Reads keyed tracks from content and plays them all from one clock, a linear tween that runs from
 * 0 to the time of the latest key. At each step of the clock, every track whose widget still
 * exists works out its value and sets its property. Play may be called directly or by a controller
 * that changes to a listed page.
 */
#include "engine/ui/widgets/Transition.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Group.h"
#include "engine/ui/widgets/WidgetBuilder.h"
#include "engine/ui/widgets/WidgetProperty.h"

namespace engine {

Transition::Transition(std::string_view name, Group& group, const Content& description) : name(name) {
  Fields fields(description);
  fields.Add("loop", loops);
  fields.Add("auto", automatic);
  if (const auto triggers = fields.Take("on")) {
    for (const auto& [controllerName, page] : triggers->Members()) {
      PlayOnPage(WidgetBuilder::ControllerFrom(&group, controllerName, page), page);
    }
  }
  fields.Take("tracks");
  fields.Finish();
  for (const auto& [path, properties] : description["tracks"].Members()) {
    // Paths are resolved here and not again while playing, so the group's children must be in
    // place before its transition is constructed.
    Widget* widget = path == "." ? &group : group.Find(path);
    if (!widget) properties.Fail("no such widget");
    for (const auto& [property, keys] : properties.Members()) {
      ReadTrack(*widget, WidgetProperty::Named(property, keys), keys);
    }
  }
}

void Transition::PlayOnPage(Controller& controller, const Content& page) {
  // The page becomes an index once, as the handler is added. Moving to another page does not stop
  // a transition that is playing.
  controller.onChanged.Add({this, [this, &controller, index = controller.ReadPage(page)] {
                              if (controller.Page() == index) Play();
                            }});
}

void Transition::ReadTrack(Widget& widget, const WidgetProperty& property, const Content& keys) {
  Track track{widget, &property};
  for (const Content& key : keys.Items()) {
    const std::vector<Content> parts = key.Items();
    if (parts.size() < 2 || parts.size() > 3) key.Fail("a key is [time, value] or [time, value, ease]");
    const float time = parts[0].AsFloat();
    // Equal times are allowed and make a jump: with two keys at 1, `At(1)` gives the second one's
    // value.
    if (time < (track.keys.empty() ? 0 : track.keys.back().time)) key.Fail("keys must come in the order of time");
    track.keys.push_back({time, property.read(parts[1]), parts.size() > 2 ? ReadAs<Ease>(parts[2]) : Ease::Linear});
    duration = std::max(duration, time);
  }
  // `At` reads a key without checking that there is one, so an empty track must not get through.
  if (track.keys.empty()) keys.Fail("a track needs a key");
  tracks.push_back(std::move(track));
}

void Transition::Play(Handler<> onEnd) {
  Stop();
  ending = std::move(onEnd);
  // Puts the widgets at their starting values at once, without waiting for the tween's first step.
  Sample(0);
  // `ending` is emptied before it is called, so a handler that plays the transition again does not
  // have its new `ending` wiped.
  clock = WidgetTween()
              .Value(*this, 0.0F, duration, duration, [this](float time) { Sample(time); })
              .SetEase(Ease::Linear)
              .SetLoops(loops ? TweenBuilder::kForever : 1)
              .OnComplete([this] { std::exchange(ending, nullptr)(); });
}

void Transition::Stop() { WidgetTween().Disarm(clock); }

void Transition::Sample(float time) const {
  for (const Track& track : tracks) {
    if (track.widget) track.property->set(*track.widget, track.At(time));
  }
}

// Holds the first value before the first key and the last value after the last. Between keys the
// later one's ease applies: from 0 at time 0 to 10 at time 2, linear, time 0.5 gives a share of
// 0.25 and so 2.5. A property that does not blend keeps the earlier value until the next key's
// time.
Vec4 Transition::Track::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || !property->blends) return last.value;
  return glm::mix(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace engine
