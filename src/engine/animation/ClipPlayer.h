#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Roster.h"

namespace engine {

/// One clip as one player plays it. It lives as long as its player.
class ClipState final : public Object {
 public:
  explicit ClipState(const Clip& clip) : wrap(clip.wrap), clip(&clip) {}

  const std::string& Name() const { return clip->name; }
  float Length() const { return clip->length; }

  /// `time` in lengths of the clip; it keeps growing while the clip loops.
  float NormalizedTime() const { return time / Length(); }
  void SetNormalizedTime(float value) { time = value * Length(); }

  float time = 0;  ///< Seconds into the clip.
  float speed = 1;
  Wrap wrap;

 private:
  friend class ClipPlayer;

  const Clip* clip;
  float weight = 0;
};

/// Plays clips on the first rigged mesh at or below its node, and on the nodes below it that the clips name. Bones are
/// posed only when they are drawn, so a playing figure costs the logic little more than a running clock.
/// A clip's events go to `OnClipEvent` of the components on the player's node.
class ClipPlayer final : public Component, private Poser {
 public:
  void DeclareFields(Fields& fields) override;

  /// Null when there is no such clip.
  ClipState* Find(std::string_view name) const;
  std::span<const std::unique_ptr<ClipState>> States() const { return states; }

  /// Switches to a clip at once, or to the default clip for no name. One that is playing already carries on.
  /// A missing clip gives false and a fault; ask `Find` first where that is no mistake.
  bool Play(std::string_view name = {}) { return CrossFade(name, 0); }
  bool HasDefaultClip() const { return !defaultClip.empty(); }

  /// As `Play`, blending from the present pose over `seconds`.
  bool CrossFade(std::string_view name, float seconds);

  /// Ends all clips, and leaves the pose as it is.
  void Stop();

  /// Takes the playing clip back to its start. Any other starts over when it is next played.
  void Rewind();

  /// Moves the animated nodes to the present times of the clips now, without waiting for the frame to do it.
  void Sample();

  /// The clip that was last asked for, until it ends or is stopped. A clip that is fading out is not playing.
  ClipState* Playing() const { return playing; }
  bool IsPlaying(std::string_view name) const { return playing && playing->Name() == name; }

  /// Takes what a bone of the rig carries from its rest to where it is now, in the mesh's space.
  Mat4 BoneMotion(int bone) const;

  /// The mesh whose bones it moves, or null.
  const Mesh* Rig() const { return rig.get(); }

  /// The frame's turn for all running players.
  static void AdvanceAll(float seconds);

  bool playOnEnable = true;  ///< Whether the default clip, if there is one, starts whenever the player is enabled.

 private:
  struct MovedNode {
    Ref<Node> node;
    std::size_t target = 0;
    Offset rest;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Pose(const Mat4& toWorld, std::span<Mat4> bones) const override;

  void BindRig();
  void Advance(float seconds);
  void SetPlayingWeight(float weight);
  void QueueEvents(const ClipState& state, float from);
  float Progress(const ClipState& state) const;
  Offset Blended(std::size_t target) const;
  Mat4 OwnMotion(std::size_t bone) const;

  ClipState* playing = nullptr;
  std::vector<ClipState*> blend;  ///< The states that shape the pose; their weights add up to 1.
  float fadeRate = 0;             ///< Weight per second.
  std::vector<MovedNode> movedNodes;

  Asset<ClipSet> clips;
  std::string defaultClip;
  bool stagger = false;  ///< Shifts its loops by a share of its own, so that a crowd does not march in step.
  std::vector<std::unique_ptr<ClipState>> states;
  Asset<Mesh> rig;
  std::vector<std::size_t> boneTargets;
  Roster<ClipPlayer>::Seat seat;
};

}  // namespace engine
