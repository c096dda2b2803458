#pragma once

#include <array>

namespace game {

/// Where the fortune wheel stops.
namespace WheelOdds {

constexpr int kPieceCount = 8;
constexpr float kPieceAngle = 360.0F / kPieceCount;

constexpr int kQuietPiece = 0;  ///< Pays without a popup.
constexpr int kGrandPiece = 1;
constexpr int kOutfitPiece = 6;  ///< Stands for a skin or a motion, and is under the pointer at rotation 0.

/// The weights of the buckets, which land on pieces 7, 2, 0, 5, 3, 4, 1 and 6.
using Table = std::array<int, kPieceCount>;
constexpr int kLuckyTable = 5;  ///< For video spins, and the first paid spins of a week.

/// Table 1 to 5.
const Table& GetTable(int number);
/// Draws the table of an ordinary paid spin.
int WheelChance();

/// How often a roll among `total` values is thrown again before it counts; it depends on the wall clock.
int RerollCount(int total);
/// Draws the roll that `SectorAngle` reads.
int WheelProbability(const Table& table);
/// The sector that a roll falls in, as -45, -90, ... -360. One that fits no bucket goes to the last.
float SectorAngle(const Table& table, int roll);

/// The rotation, within one clockwise turn, at which the wheel rests after a spin to `finalAngle`.
float RestAngle(float finalAngle);
/// The piece whose middle is under the pointer at such a rotation.
int PieceAt(float restAngle);

}  // namespace WheelOdds
}  // namespace game
