#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class Volume;
struct Proxy;

/// A shape that follows its node: solid, or a trigger that only reports what enters it. See docs/physics.md.
/// It takes part while it is running; disabling it or its node ends its contacts without telling anyone.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void DeclareFields(Fields& fields) override;

  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value) { isTrigger = value; }

  /// Whether the two were in contact after the last step, and both have been running since.
  bool Touches(const Collider& other) const;

  /// In the node's own space.
  const Vec3& Center() const { return center; }
  void SetCenter(const Vec3& value);

 protected:
  /// Has the shape made again before it is next used.
  void Reshape();

 private:
  friend class Body;
  friend struct Proxy;

  /// Gives the volume its shape for a node of this scale. `isNew` is false when only the scale has changed.
  virtual void Shape(Volume& volume, const Vec3& scale, bool isNew) = 0;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 center = kZero;
  bool isTrigger = false;
  std::unique_ptr<Proxy> proxy;
};

}  // namespace engine
