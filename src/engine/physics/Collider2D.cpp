/*
 * Detects when flat circles and boxes begin to touch, even if they pass through each other between
 * two frames. A frame stores where each collider came from and is now, cuts that move into slices,
 * and tests every pair at the end of each slice. New contacts are gathered first and reported
 * after the last slice, so handlers run when the pair tests are over.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <complex>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentClass<Collider2D> kClass("Collider2D");

constexpr int kMostSlices = 64;
constexpr float kLeastTurn = 1e-3F;
constexpr float kLeastHalfSize = 0.01F;

using Point = std::complex<float>;

/// A Box2D shape without the heap.
class FlatShape {
 public:
  FlatShape(const Vec2& halfSize, bool isCircle) : isCircle(isCircle) {
    circle.m_radius = halfSize.x;
    box.SetAsBox(halfSize.x, halfSize.y);
  }

  const b2Shape* Get() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &box; }

 private:
  b2CircleShape circle;
  b2PolygonShape box;
  bool isCircle;
};

}  // namespace

void Collider2D::DeclareFields(Fields& fields) {
  fields.Add("radius", radius);
  fields.Add("size", size);
  fields.Add("offset", offset);
}

void Collider2D::OnEnable() {
  // Forgets the place from before it was disabled, or the next frame would sweep it from there to
  // here and hit things in between.
  to.reset();
  Service<Physics2D>().colliders.push_back(this);
}

void Collider2D::OnDisable() {
  Physics2D& physics = Service<Physics2D>();
  std::erase(physics.colliders, this);
  // A pair left here would count as already touching, and the collider would get no new contact
  // after being enabled again.
  std::erase_if(physics.touching, [this](const auto& pair) { return pair.first == this || pair.second == this; });
}

Collider2D::Placing Collider2D::PlacingNow() const {
  const Vec3 right = node().Right();
  return {Vec2(node().PointToWorld({offset, 0})), std::atan2(right.y, right.x)};
}

// Any move with a turn in it is a swing about one fixed point, so a pin on a wheel follows its arc and not the chord.
Collider2D::Placing Collider2D::PlacingAt(float fraction) const {
  const Placing end = to.value_or(from);
  // Takes the shorter way round: from 10 to 350 degrees is a turn of -20, not 340.
  const float turn = std::remainder(end.angle - from.angle, 2 * kPi);
  // Complex numbers turn and scale the straight move at once. Halfway through a quarter turn the
  // share is 0.5 - 0.207i, which is half of the chord and a fifth of its length to the side, on
  // the arc. Almost without a turn the divisor would near zero, so the move is then a straight
  // line.
  const Point share = std::abs(turn) < kLeastTurn
                          ? Point(fraction)
                          : (std::polar(1.0F, turn * fraction) - 1.0F) / (std::polar(1.0F, turn) - 1.0F);
  const Point move = Point(end.position.x - from.position.x, end.position.y - from.position.y) * share;
  return {from.position + Vec2(move.real(), move.imag()), from.angle + turn * fraction};
}

Vec2 Collider2D::HalfSize() const {
  const Vec2 scale = glm::abs(Vec2(node().Scale()));
  // The lower limit keeps a shape scaled to nothing from becoming an empty box, and the division
  // in BeginMoves from having a zero divisor.
  return glm::max(radius > 0 ? Vec2(radius * std::max(scale.x, scale.y)) : size * scale / 2.0F, kLeastHalfSize);
}

void Physics2D::RunFrame() {
  const int slices = BeginMoves();
  // Begins at 1, because fraction 0 is where the last frame ended and was tested then.
  for (int slice = 1; slice <= slices; ++slice) FindContacts(static_cast<float>(slice) / static_cast<float>(slices));
  for (const Pair& pair : begun) {
    const auto tell = [](const Ref<Collider2D>& collider, const Ref<Collider2D>& other) {
      // Tested for each call, since the handlers of an earlier one may have destroyed either
      // collider.
      if (collider && other) Notify(collider->node(), [&](Component& component) { component.OnContact2D(*other); });
    };
    tell(pair.first, pair.second);
    tell(pair.second, pair.first);
  }
  begun.clear();
}

/// Gives the number of slices in which no collider moves by more than half of its own size.
int Physics2D::BeginMoves() {
  float slices = 1;
  for (Collider2D* collider : colliders) {
    const Collider2D::Placing now = collider->PlacingNow();
    // A collider in its first frame has no earlier place, so it starts from where it is and does
    // not move.
    collider->from = collider->to.value_or(now);
    collider->to = now;
    const Vec2 halfSize = collider->HalfSize();
    // A move of 3 units by a box whose smaller half size is 0.5 asks for 3 / 0.5 = 6 slices. The
    // most demanding collider sets the number for all, up to 64.
    slices = std::max(slices, Distance(collider->from.position, now.position) / std::min(halfSize.x, halfSize.y));
  }
  return static_cast<int>(std::ceil(std::min<float>(slices, kMostSlices)));
}

void Physics2D::FindContacts(float fraction) {
  for (auto first = colliders.begin(); first != colliders.end(); ++first) {
    for (auto second = first + 1; second != colliders.end(); ++second) {
      // A pair keeps the same order from frame to frame: the list grows at its end, and a collider
      // that leaves takes its pairs along. Looking for one order is therefore enough.
      const Pair pair(*first, *second);
      if (!Touch(**first, **second, fraction)) {
        // Two that part and meet again within one frame are thus reported twice.
        std::erase(touching, pair);
      } else if (std::ranges::find(touching, pair) == touching.end()) {
        touching.push_back(pair);
        begun.push_back(pair);
      }
    }
  }
}

bool Physics2D::Touch(const Collider2D& first, const Collider2D& second, float fraction) {
  const Collider2D::Placing a = first.PlacingAt(fraction);
  const Collider2D::Placing b = second.PlacingAt(fraction);
  // Compares circles drawn around the shapes, which is cheap and rules out distant pairs whatever
  // their turn.
  if (Distance(a.position, b.position) > Length(first.HalfSize()) + Length(second.HalfSize())) return false;
  const FlatShape firstShape(first.HalfSize(), first.radius > 0);
  const FlatShape secondShape(second.HalfSize(), second.radius > 0);
  return b2TestOverlap(firstShape.Get(), 0, secondShape.Get(), 0, {{a.position.x, a.position.y}, b2Rot(a.angle)},
                       {{b.position.x, b.position.y}, b2Rot(b.angle)});
}

}  // namespace engine
