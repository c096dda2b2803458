#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Fields.h"

namespace engine {

/// A value that changes with time. Content gives either one value, or keys in rising order of time:
/// `[[0, 1], [0.3, 2, "outBack"], [1, 0]]`. A key's easing shapes the way that leads to it.
template <class T>
struct Curve {
  struct Key {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
  };

  /// Holds the first and last value beyond the keys.
  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
      const Key& from = keys[i - 1];
      const Key& to = keys[i];
      if (time >= to.time) continue;
      return from.value + (to.value - from.value) * Eased(to.ease, InverseLerp(from.time, to.time, time));
    }
    return keys.back().value;
  }

  static Curve Constant(const T& value) { return {{{0, value}}}; }

  std::vector<Key> keys;
};

/// `usualEase` is for the keys that name none.
template <class T>
void ReadCurve(const Content& value, Curve<T>& out, Ease usualEase) {
  const std::vector<Content> keys = value.IsList() ? value.Items() : std::vector<Content>{};
  if (keys.empty() || !keys.front().IsList()) {
    out = Curve<T>::Constant(ReadAs<T>(value));
    return;
  }
  out.keys.clear();
  for (const Content& key : keys) {
    const std::vector<Content> items = key.Items();
    if (items.size() != 2 && items.size() != 3) key.Fail("expected [time, value] or [time, value, easing]");
    const float time = items[0].AsFloat();
    if (!out.keys.empty() && time < out.keys.back().time) key.Fail("keys must rise in time");
    out.keys.push_back({time, ReadAs<T>(items[1]), items.size() == 3 ? ReadAs<Ease>(items[2]) : usualEase});
  }
}

template <class T>
void Read(const Content& value, Curve<T>& out, Node* /*from*/ = nullptr) {
  ReadCurve(value, out, Ease::Linear);
}

}  // namespace engine
