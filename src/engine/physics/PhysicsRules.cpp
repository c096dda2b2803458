/*
 * Reads the rules and enters each row of "meets" both ways round, so `Meet` gives the same answer
 * in either order.
 */
#include "engine/physics/PhysicsRules.h"

#include "engine/scene/Fields.h"

namespace engine {

void PhysicsRules::DeclareFields(Fields& fields) {
  fields.Add("gravity", gravity);
  fields.Require("floors", floors);
  fields.Require("walls", walls);
  fields.Take("meets");
  for (const Content::Member& row : fields.Source()["meets"].Members()) {
    const int layer = LayerNamed(row.key);
    const auto others = ReadAs<LayerMask>(row.value);
    for (int other = 0; other < kLayerCount; ++other) {
      if (!others.Has(other)) continue;
      // Adding bits keeps what earlier rows have set: layer 2 naming 5 puts 5 into meets[2] and 2
      // into meets[5].
      meets[static_cast<std::size_t>(layer)].bits |= LayerMask::Of(other).bits;
      meets[static_cast<std::size_t>(other)].bits |= LayerMask::Of(layer).bits;
    }
  }
}

}  // namespace engine
