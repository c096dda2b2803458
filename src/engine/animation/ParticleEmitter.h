#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Throws out copies of a mesh, in a burst, a stream or a trail (see docs/animation.md). It starts afresh whenever it
/// is enabled. Sizes and speeds scale with its node. A particle's whole flight follows from its birth, so it costs
/// nothing between that and being drawn.
class ParticleEmitter final : public Drawable {
 public:
  /// Where particles start, and which way they fly.
  enum class Source { Sphere, Cone, Ring, Box };
  /// How a particle is turned.
  enum class Facing { Camera, Emitter, Flight, Tumble };

  void DeclareFields(Fields& fields) override;

  /// Starts over, without the particles that it has out.
  void Play();

  /// Whether it has particles out, or more to come.
  bool IsAlive() const { return isPlaying || !particles.empty(); }

  /// The same, for any running emitter at or below its node.
  bool IsAliveWithChildren() const;

  /// Seconds that its longest-lived particle lasts.
  float Lifetime() const { return lifetime.y; }

  void Submit(DrawList& list) const override;

  /// The frame's turn for all running emitters.
  static void AdvanceAll(float seconds);

  bool emits = true;  ///< While false it lets out nothing new.
  bool loop = false;
  float delay = 0;
  float duration = 1;
  float rate = 0;  ///< Particles a second.

 private:
  /// The emitter's transform at some moment.
  struct Birthplace {
    Vec3 position;
    Quat rotation;
    float scale = 1;
  };

  struct Particle {
    Birthplace place;
    Vec3 start;  ///< In the emitter's space, as is the velocity.
    Vec3 velocity;
    double birth = 0;
    float lifetime = 0;
    float size = 0;
    Vec3 spinAxis;
    float angle = 0;
    float spin = 0;
    Color color;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  Birthplace Here() const;
  void Advance(float seconds);
  void EmitBursts();
  void EmitStream(float seconds, const Vec3& from);
  void Emit(const Vec3& origin, float age);
  void Launch(Particle& particle) const;
  Mat4 Placement(const Particle& particle, const Birthplace& place, float age, const Quat& viewRotation) const;

  int burst = 0;      ///< Particles at the start of each round.
  float perUnit = 0;  ///< Particles for each unit that the node travels.
  Source source = Source::Sphere;
  float radius = 0;
  float spread = 25;  ///< Degrees: how far a cone opens, or how steeply a ring may throw.
  Vec3 box = kOne;
  Vec2 lifetime{0.5F};  ///< This and the next four are the least and the most.
  Vec2 speed{0};
  Vec2 size{1};
  Vec2 angle{0};
  Vec2 spin{0};
  float gravity = 0;
  float drag = 0;
  float swirl = 0;  ///< Degrees a second about the emitter's y axis.
  Facing facing = Facing::Camera;
  bool followsNode = false;
  bool prewarm = false;
  std::vector<Color> colors;
  Curve<Vec3> sizeOverLife = Curve<Vec3>::Constant(kOne);
  Curve<Color> colorOverLife = Curve<Color>::Constant(kWhite);

  std::vector<Particle> particles;
  bool isPlaying = false;
  double clock = 0;      ///< Seconds since `Play`.
  double nextBurst = 0;  ///< On `clock`.
  float owed = 0;        ///< The part of a particle that the stream has earned but not let out.
  std::optional<Vec3> lastPosition;
  Roster<ParticleEmitter>::Seat emitterSeat;
};

constexpr auto EnumNames(ParticleEmitter::Source /*tag*/) {
  using enum ParticleEmitter::Source;
  return std::to_array<EnumName<ParticleEmitter::Source>>(
      {{"sphere", Sphere}, {"cone", Cone}, {"ring", Ring}, {"box", Box}});
}

constexpr auto EnumNames(ParticleEmitter::Facing /*tag*/) {
  using enum ParticleEmitter::Facing;
  return std::to_array<EnumName<ParticleEmitter::Facing>>(
      {{"camera", Camera}, {"emitter", Emitter}, {"flight", Flight}, {"tumble", Tumble}});
}

}  // namespace engine
