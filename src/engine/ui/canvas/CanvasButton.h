#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sighting.h"

namespace engine {

/// Makes a canvas node's rectangle a button. The node and its children are drawn smaller while it is held, and bounce
/// back; their transforms are left alone.
class CanvasButton final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// One that is not interactable is grey, and swallows touches.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  /// Whether it may take a touch: always, unless it lies in a `Popup` that the player cannot have seen yet. Until
  /// then it swallows touches.
  bool IsSettled() const;
  Sighting& Sight() { return sighting; }
  const Sighting& Sight() const { return sighting; }

  void SetHeld(bool value);
  float PressScale() const { return pressScale; }

  /// Sounds, and runs the handlers.
  void Click() const;

  Signal<> onClick;

 private:
  Sighting sighting;
  std::optional<std::string> sound;
  float pressScale = 1;
  bool interactable = true;
  bool bounces = true;
};

}  // namespace engine
