#pragma once

#include <array>

#include "core/Basics.h"
#include "engine/content/Assets.h"

namespace engine {
class CanvasImage;
class Sprite;
}  // namespace engine

namespace game {

/// Eleven lamps that run a wave there and back, and then blink together. The X key starts the show too.
/// A second start overlaps the first, and every show ends with the lamps off.
class LampShow : public Component {
 public:
  static constexpr int kLampCount = 11;

  void DeclareFields(Fields& fields) override;

  virtual Routine twoFlash() = 0;
  /// These two take one frame.
  Routine allFlash();
  Routine allClose();

 protected:
  /// Lights the lamps from `first` to `last`, counted from 1, and then waits as `wait` does.
  Routine Flash(int first, int last, float time);
  /// Waits, then puts all lamps out.
  Routine wait(float time);
  Routine Wave(float stepTime);
  /// A dark moment, then three blinks.
  Routine Blinks(float onTime, float offTime);

 private:
  void OnFrame() override;
  void SetLamps(int first, int last, const engine::Asset<engine::Sprite>& sprite) const;

  engine::Asset<engine::Sprite> onLight;
  engine::Asset<engine::Sprite> offLight;
  std::array<Ref<engine::CanvasImage>, kLampCount> lamps;  ///< "Light1" to "Light11".
};

/// The quick show, which leads up to the wheel's grand prize.
class _lightFlash final : public LampShow {
 public:
  static inline Ref<_lightFlash> _int;  ///< The first that wakes.

  /// About 3.8 s.
  Routine twoFlash() override;
  Routine flashFunction(float time);

 private:
  void OnWake() override;
};

/// The slow show.
class light final : public LampShow {
 public:
  static inline Ref<light> _int;  ///< The first that wakes.

  /// Two rounds of about 7.1 s. It ends with the first, and the second runs on by itself.
  Routine twoFlash() override;
  Routine flashFunction(float time);

 private:
  void OnWake() override;
};

}  // namespace game
