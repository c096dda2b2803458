#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Marks a canvas panel that opens by itself, not under the finger that asked for it. Its buttons take no touch until
/// every one of them has stood in full view for a moment (`Sighting`); until then they swallow touches. After that
/// the panel is settled for as long as it stays open, and a button that comes into it later waits only for itself.
class Popup final : public Component {
 public:
  bool HasSettled() const { return hasSettled; }
  void MarkSettled() { hasSettled = true; }

  /// The nearest running one on this node or above it, or null.
  static const Popup* Around(const Node& node);

 private:
  void OnEnable() override { hasSettled = false; }

  bool hasSettled = false;
};

}  // namespace engine
