/*
 * Plays the wheel's first table many times over and reports the coins and hits. `Simulate` plays
 * one run with the reroll count and bucket lookup that the wheel itself uses, but without angles.
 * `OnStart` writes the whole report so far after each run, so the finished runs are on file before
 * the last one ends.
 */
#include <fmt/format.h>

#include <array>
#include <string>

#include "core/Basics.h"
#include "core/WeightedDraw.h"
#include "engine/host/Files.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"
#include "minigames/wheel/WheelOdds.h"

namespace game {
namespace {

/// A developer's tool: place it in a scene, and it writes what ten long runs on the wheel's first table would pay.
class wheelTest final : public Component {
 public:
  void DeclareFields(Fields& fields) override { fields.Require("reportPath", reportPath); }

 private:
  // In the order of a table's weights, since these values index `hits` and `kCoinsPaid`.
  enum Bucket { kTicket, k3888, k5888, k8888, k16888, k28888, kGrandPrize, kWeapon };

  static constexpr int kRuns = 10;
  static constexpr int kSpins = 10'000;
  static constexpr int kSpinCost = 5888;
  static constexpr WheelOdds::Table kCoinsPaid{0, 3888, 0, 8888, 16888, 28888, 0, 0};

  void OnStart() override {
    std::string report;
    for (int run = 0; run < kRuns; ++run) {
      report += Simulate();
      engine::files::Write(reportPath, report);
    }
  }

  static std::string Simulate() {
    const WheelOdds::Table& table = WheelOdds::GetTable(1);
    const int total = TotalWeight(table);
    std::array<int, WheelOdds::kPieceCount> hits{};
    int coins = kSpinCost;
    int roll = Random().Range(0, total);
    for (int spin = 0; spin < kSpins; ++spin) {
      // A count of 0 keeps the roll of the spin before.
      for (int left = WheelOdds::RerollCount(total); left > 0; --left) roll = Random().Range(0, total);
      const int bucket = IndexForRoll(table, roll, kWeapon);
      ++hits[bucket];
      // An 8888 hit adds 8888 - 5888 = 3000; a ticket hit neither costs nor pays coins.
      coins += kCoinsPaid[bucket] - (bucket == kTicket ? 0 : kSpinCost);
    }
    // The arguments follow the order of the text, not of the enum.
    return fmt::format(
        "金币:{}        券:{}        武器:{}        大奖:{}        3888金币次数：{}        5888金币次数：{}"
        "        8888金币次数：{}        16888金币次数：{}        28888金币次数：{}\r\n",
        coins, hits[kTicket], hits[kWeapon], hits[kGrandPrize], hits[k3888], hits[k5888], hits[k8888], hits[k16888],
        hits[k28888]);
  }

  std::string reportPath;
};

const engine::ComponentClass<wheelTest> kClass("wheelTest");

}  // namespace
}  // namespace game
