/*
 * Emits particles and works out where each one is from its birth record and its age, so no
 * position is stepped from frame to frame. Enabling calls `Play`, which resets the clock;
 * `AdvanceAll` then moves that clock, drops expired particles and lets the bursts and the stream
 * add new ones through `Emit` and `Launch`. `Submit` only reads: it hands each particle's age to
 * `Placement` and adds the result to the draw list. Births are times on this clock, so it may
 * restart only together with an empty particle list.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/base/Random.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

const ComponentClass<ParticleEmitter> kClass("ParticleEmitter");

constexpr std::size_t kMostParticles = 2000;
constexpr float kLongestTrailStep = 3;  ///< In sizes of the emitter. A longer move is a jump, and leaves no trail.

/// Apart from the game's generator, so that a change of looks never changes how a game plays out.
struct ParticleChance : RandomStream {};

RandomStream& Chance() { return Service<ParticleChance>(); }
float Draw(const Vec2& range) { return Chance().Range(range.x, range.y); }

/// A direction `elevation` degrees above the horizon.
Vec3 Heading(float bearing, float elevation) { return FromEuler({-elevation, bearing, 0}) * kForward; }

}  // namespace

void ParticleEmitter::DeclareFields(Fields& fields) {
  Drawable::DeclareFields(fields);
  fields.Add("emits", emits);
  fields.Add("loop", loop);
  fields.Add("prewarm", prewarm);
  fields.Add("delay", delay);
  fields.Add("duration", duration);
  fields.Add("burst", burst);
  fields.Add("rate", rate);
  fields.Add("perUnit", perUnit);
  fields.Add("source", source);
  fields.Add("radius", radius);
  fields.Add("spread", spread);
  fields.Add("box", box);
  fields.Add("lifetime", lifetime);
  fields.Add("speed", speed);
  fields.Add("size", size);
  fields.Add("angle", angle);
  fields.Add("spin", spin);
  fields.Add("gravity", gravity);
  fields.Add("drag", drag);
  fields.Add("swirl", swirl);
  fields.Add("facing", facing);
  fields.Add("followsNode", followsNode);
  fields.Add("colors", colors);
  fields.Add("sizeOverLife", sizeOverLife);
  fields.Add("colorOverLife", colorOverLife);
  if (!GetMesh()) fields.Source().Fail("particles need a mesh");
  // `Submit` and `Placement` divide by a particle's lifetime and `OnWake` divides by the duration,
  // so neither may be zero.
  if (duration <= 0 || lifetime.x <= 0) fields.Source().Fail("duration and lifetime must be above 0");
}

void ParticleEmitter::Play() {
  particles.clear();
  isPlaying = true;
  clock = 0;
  nextBurst = delay;
  owed = 0;
  // Without a last position the next `Advance` counts as the first: it applies the prewarm, and
  // sees no travel from where the node was before.
  lastPosition.reset();
}

bool ParticleEmitter::IsAliveWithChildren() const {
  const auto hasLiveEmitter = [](const Node& each) {
    for (int i = 0; i < each.ComponentCount(); ++i) {
      const auto* emitter = dynamic_cast<const ParticleEmitter*>(&each.ComponentAt(i));
      if (emitter && emitter->IsAlive()) return true;
    }
    return false;
  };
  return node().FindIf(hasLiveEmitter, Inactive::Skip) != nullptr;
}

void ParticleEmitter::Submit(DrawList& list) const {
  const Birthplace present = Here();
  for (const Particle& particle : particles) {
    // The difference is taken in double and only then narrowed, so ages stay precise however long
    // the clock has run.
    const auto age = static_cast<float>(clock - particle.birth);
    const Color color = particle.color * colorOverLife.Evaluate(age / particle.lifetime);
    list.Add({*GetMesh(), Materials(), color},
             Placement(particle, followsNode ? present : particle.place, age, list.GetView().rotation));
  }
}

void ParticleEmitter::AdvanceAll(float seconds) {
  for (ParticleEmitter* emitter : Roster<ParticleEmitter>::All()) {
    if (emitter->IsAlive()) emitter->Advance(seconds);
  }
}

void ParticleEmitter::OnWake() {
  constexpr float kTrailSpeed = 8;  // Units a second that a trail is given room for.
  // Estimates how many particles are out at once. A loop with rate 10, burst 5, duration 1 and a
  // longest life of 2 gives 20 + 5 * 2 + 2 = 32. If more come, the list grows, up to the cap.
  const float streaming = (rate + perUnit * kTrailSpeed) * lifetime.y;
  const float bursts = loop ? std::ceil(lifetime.y / duration) : 1;
  const float most = std::max(streaming + static_cast<float>(burst) * bursts + 2, 0.0F);
  particles.reserve(static_cast<std::size_t>(std::min<float>(most, kMostParticles)));
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  emitterSeat.Take(*this);
  Play();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  emitterSeat.Leave();
  particles.clear();
  isPlaying = false;
}

ParticleEmitter::Birthplace ParticleEmitter::Here() const {
  // Only the x scale counts, without its sign, so uneven scaling or mirroring does not distort the
  // flight.
  return {node().Position(), node().Rotation(), std::abs(node().Scale().x)};
}

void ParticleEmitter::Advance(float seconds) {
  const bool isFirstFrame = !lastPosition;
  // Prewarming makes the first step longer by the longest lifetime, so the stream is as full at
  // once as if it had been running that long.
  if (isFirstFrame && prewarm) seconds += lifetime.y;
  clock += seconds;
  // Comes before the check below, so that particles still expire once emission has ended, and
  // before new births, so that the dead free their room under the cap.
  std::erase_if(particles, [this](const Particle& particle) { return clock - particle.birth >= particle.lifetime; });
  if (!isPlaying) return;

  const Vec3 from = lastPosition.value_or(node().Position());
  lastPosition = node().Position();
  EmitBursts();
  EmitStream(seconds, from);
  const bool streams = rate > 0 || perUnit > 0;
  // Without a stream there is nothing to wait for after the delay: `EmitBursts` has already run in
  // this call. Particles that are out keep the emitter alive.
  if (!loop && clock >= delay + (streams ? duration : 0)) isPlaying = false;
}

void ParticleEmitter::EmitBursts() {
  if (clock < nextBurst) return;
  // A burst that was due at 2 and comes at clock 2.1 starts 0.1 seconds old, so its flight does
  // not depend on where the frames fall. One call lets out one burst at most.
  const auto age = static_cast<float>(clock - nextBurst);
  for (int i = 0; i < std::min<int>(burst, kMostParticles); ++i) Emit(node().Position(), age);
  nextBurst += duration;
}

void ParticleEmitter::EmitStream(float seconds, const Vec3& from) {
  const double end = loop ? clock : std::min<double>(clock, delay + duration);
  // Only the part of the step inside the emitting time counts: with a delay of 1, a step of 0.05
  // that ends at 1.02 streams for 0.02.
  const auto streaming = static_cast<float>(end - std::max<double>(clock - seconds, delay));
  if (streaming <= 0) return;
  const Birthplace here = Here();
  const float travelled = Distance(from, here.position) / here.scale;
  // Negated so that a node of zero scale, where the division gives infinity or NaN, also counts as
  // a jump and `perUnit * travelled` is left out.
  const bool hasJumped = !(travelled < kLongestTrailStep);
  const float earned = std::min<float>(rate * streaming + (hasJumped ? 0 : perUnit * travelled), kMostParticles);
  // Each is born at its own moment and place within the frame, so that a fast stream does not come in clumps.
  for (owed += earned; owed >= 1; --owed) {
    // With 0.5 owed and 2 earned, `owed` starts at 2.5: two are born, 0.75 and 0.25 of the step
    // ago, and 0.5 is carried over. Less than 1 is ever carried, so the loop runs only when
    // `earned` is above 0.
    const float earliness = (owed - 1) / earned;
    Emit(hasJumped ? here.position : Lerp(here.position, from, earliness), earliness * streaming);
  }
}

void ParticleEmitter::Emit(const Vec3& origin, float age) {
  // `EmitStream` counts a particle as paid even if it is refused here, so setting `emits` again
  // releases no backlog.
  if (!emits || particles.size() >= kMostParticles) return;
  Particle particle;
  particle.lifetime = Draw(lifetime);
  // After a prewarm or a long frame, a particle may have lived its whole life before it could be
  // drawn.
  if (age >= particle.lifetime) return;
  particle.place = Here();
  particle.place.position = origin;
  particle.birth = clock - age;
  particle.size = Draw(size);
  particle.angle = Draw(angle);
  particle.spin = Draw(spin);
  particle.spinAxis = Chance().OnUnitSphere();
  if (!colors.empty()) particle.color = Chance().Pick(colors);
  Launch(particle);
  particles.push_back(particle);
}

void ParticleEmitter::Launch(Particle& particle) const {
  const float bearing = Draw({0, 360});
  Vec3 way = kUp;
  switch (source) {
    case Source::Sphere:
      way = Chance().OnUnitSphere();
      particle.start = way * radius;
      break;
    case Source::Cone: {
      // The root spreads the starts evenly over the disc instead of crowding its middle. The same
      // share sets the tilt, so the centre flies straight up and the rim leans out by the full
      // `spread`: a draw of 0.25 gives half the radius and half the tilt.
      const float outward = std::sqrt(Chance().Unit());
      way = Heading(bearing, 90 - spread * outward);
      particle.start = Heading(bearing, 0) * (radius * outward);
      break;
    }
    case Source::Ring:
      way = Heading(bearing, Draw({0, spread}));
      particle.start = Heading(bearing, 0) * radius;
      break;
    case Source::Box: particle.start = (Vec3{Chance().Unit(), Chance().Unit(), Chance().Unit()} - 0.5F) * box; break;
  }
  particle.velocity = way * Draw(speed);
}

Mat4 ParticleEmitter::Placement(const Particle& particle, const Birthplace& place, float age,
                                const Quat& viewRotation) const {
  // Under drag, how much of its first speed is left, how far a unit of that has carried it, and how far a unit of
  // steady pull has.
  const float left = std::exp(-drag * age);
  // These are integrals of the decaying speed, with their limits for no drag, where the division
  // would fail. At age 1, a drag of 2 gives 0.43 and 0.28; no drag gives 1 and 0.5.
  const float coasted = drag > 0 ? (1 - left) / drag : age;
  const float pulled = drag > 0 ? (age - coasted) / drag : age * age / 2;
  // The swirl turns the whole frame, start offset included, so particles circle the emitter's axis
  // rather than just changing heading.
  const Quat frame = swirl == 0 ? place.rotation : place.rotation * Yaw(swirl * age);
  // Gravity stays outside `frame`, so it pulls down the world's y axis however the emitter is
  // turned.
  const Vec3 flown = frame * (particle.start + particle.velocity * coasted) - kUp * (gravity * pulled);

  const float turned = particle.angle + particle.spin * age;
  Quat rotation;
  switch (facing) {
    case Facing::Camera: rotation = viewRotation * AngleAxis(turned, kForward); break;
    case Facing::Emitter: rotation = frame * Yaw(turned); break;
    // The velocity at this age, as the rate of change of `flown` in a fixed frame: `coasted` grows
    // at the rate `left`, and `pulled` at the rate `coasted`.
    case Facing::Flight: rotation = LookRotation(frame * particle.velocity * left - kUp * (gravity * coasted)); break;
    case Facing::Tumble: rotation = AngleAxis(turned, particle.spinAxis); break;
  }
  const Vec3 scale = sizeOverLife.Evaluate(age / particle.lifetime) * (particle.size * place.scale);
  return Compose(place.position + flown * place.scale, rotation, scale);
}

}  // namespace engine
