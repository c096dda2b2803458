#pragma once

#include <vector>

#include "core/Basics.h"
#include "data/progress/BuffList.h"

namespace game {

/// The scene's catalogue of buffs, and how often one is offered.
class BuffConfig final : public Component {
 public:
  /// Throws if the scene has none.
  static BuffConfig& Singleton();

  void DeclareFields(Fields& fields) override;
  void Init() { mSingleton = this; }

  /// The first entry of this type, or null.
  const BuffItem* GetBuff(BuffType type) const;

  int BuffStartLevel = 11;  ///< The first level with offers.
  int ShowBuffWeight = 30;  ///< There is an offer when a draw from 0 to 99 is at most this.
  std::vector<BuffItem> items;

 private:
  void OnStart() override { Init(); }

  static inline Ref<BuffConfig> mSingleton;
};

}  // namespace game
