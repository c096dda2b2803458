#pragma once

#include "driver/Driver.h"

namespace bench {

/// The real game on a 12 x 16 zone, where plain enemies chase a player whom a finger steers round a circle of radius 3.
/// The zone is fenced, so that the crowd keeps its size.
class Chase {
 public:
  /// Returns with the chase in full swing.
  Chase(const engine::Options& options, int enemies);

  /// One whole frame, without drawing.
  void RunFrame();
  void Draw() { driver.App().DrawOffscreen(); }

  /// The enemies that are finding their way now, and not reeling from the player.
  static int Walkers();

  /// Throws unless the battle is running and every enemy is alive and after the player.
  void Verify() const;

 private:
  game::Driver driver;
  int enemies;
  engine::Vec2 stickCentre;
};

}  // namespace bench
