#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"

namespace engine {

/// What a clip does at its end: stop and keep the last pose, or start over.
enum class Wrap { Once, Loop };

constexpr auto EnumNames(Wrap /*tag*/) {
  return std::to_array<EnumName<Wrap>>({{"once", Wrap::Once}, {"loop", Wrap::Loop}});
}

/// How far a bone or node is from its rest.
struct Offset {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
};

/// The position, rotation or scale of one target: keys, with a sine wave on top.
struct Channel {
  /// `progress` is the share of the clip that has played.
  Vec3 Evaluate(float progress) const;

  Curve<Vec3> keys;
  Vec3 wave = kZero;  ///< Amplitude on each axis.
  Vec3 cycles = kOne;
  Vec3 phase = kZero;   ///< In cycles.
  bool bounce = false;  ///< The wave's troughs are folded upward.
};

/// The motion of one bone or node.
struct Track {
  Offset Evaluate(float progress) const;

  Channel position;
  Channel rotation;
  Channel scale{Curve<Vec3>::Constant(kOne)};
  float lag = 0;          ///< The share of the clip by which it runs behind.
  bool mirrored = false;  ///< Left and right are swapped.
};

struct ClipEvent {
  float progress = 0;
  std::string name;
  int value = 0;
};

struct Clip {
  std::string name;
  float length = 1;  ///< Seconds.
  Wrap wrap = Wrap::Once;
  float longestFade = std::numeric_limits<float>::max();  ///< Keeps a sudden move sudden, whatever fade is asked for.
  std::vector<std::optional<Track>> tracks;               ///< By index into the set's targets; may end early.
  std::vector<ClipEvent> events;
};

/// An asset: named clips for one kind of figure or prop (see docs/animation.md).
class ClipSet {
 public:
  explicit ClipSet(const Content& description);

  const std::vector<Clip>& Clips() const { return clips; }

  /// The bone names and node paths that any of the clips moves.
  const std::vector<std::string>& Targets() const { return targets; }

 private:
  const Clip* Find(std::string_view name) const;
  Clip Copy(const Content& name) const;
  void ReadClip(std::string_view name, const Content& description);
  void ReadVariants(std::string_view suffix, const Content& description);
  void ReadTracks(const Content& description, Clip& clip);
  void SetTrack(Clip& clip, std::string_view target, const Track& track);

  std::vector<Clip> clips;
  std::vector<std::string> targets;
};

}  // namespace engine
