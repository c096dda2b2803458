/*
 * Turns weighted random draws into a stop on the wheel. `WheelChance` picks a table,
 * `WheelProbability` a roll within its total, and `SectorAngle` the angle of the bucket it falls
 * in. `RestAngle` and `PieceAt` work back from a spin's final angle to a piece.
 */
#include "minigames/wheel/WheelOdds.h"

#include <cmath>
#include <cstdint>

#include "core/Basics.h"
#include "core/WeightedDraw.h"
#include "engine/base/WallClock.h"

namespace game::WheelOdds {
namespace {

constexpr std::array<Table, 5> kTables{{
    {50, 100, 50, 30, 10, 5, 1, 26},
    {100, 100, 331, 30, 10, 5, 1, 50},
    {150, 200, 167, 30, 10, 5, 1, 50},
    {50, 50, 30, 20, 20, 10, 2, 26},
    {22, 20, 0, 30, 25, 15, 5, 40},
}};
constexpr std::array kTableWeights{58, 47, 36, 25, 10};
constexpr std::array<float, kPieceCount> kBucketAngles{-315, -180, -270, -45, -135, -90, -225, -360};

}  // namespace

// Numbers start at 1; 0 or 6 makes `at` throw.
const Table& GetTable(int number) { return kTables.at(number - 1); }

int WheelChance() { return IndexForRoll(kTableWeights, Random().Range(0, TotalWeight(kTableWeights)), 0) + 1; }

int RerollCount(int total) {
  constexpr std::int64_t kSaltScale = 1'000'000;
  const std::int64_t ticks = engine::DateTime::Now().FileTime();
  const std::int64_t salt = engine::RandomStream(static_cast<std::uint64_t>(ticks)).Next() >> 1U;
  return static_cast<int>((ticks + salt * kSaltScale) % total);
}

int WheelProbability(const Table& table) {
  const int total = TotalWeight(table);
  int roll = Random().Range(0, total);
  for (int left = RerollCount(total); left > 0; --left) roll = Random().Range(0, total);
  return roll;
}

float SectorAngle(const Table& table, int roll) {
  constexpr int kLastBucket = kPieceCount - 1;
  // With table 1, a roll of 60 is past the first weight of 50 and falls in the second bucket,
  // -180.
  return kBucketAngles[roll < 0 ? kLastBucket : IndexForRoll(table, roll, kLastBucket)];
}

// `fmod` keeps the sign: -1485 gives -45, which `PieceAt` turns into (6 + 1) % 8 = 7.
float RestAngle(float finalAngle) { return std::fmod(finalAngle, 360.0F); }

int PieceAt(float restAngle) { return (kOutfitPiece + static_cast<int>(-restAngle / kPieceAngle)) % kPieceCount; }

}  // namespace game::WheelOdds
