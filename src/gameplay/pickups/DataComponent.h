#pragma once

#include <vector>

#include "core/Basics.h"
#include "core/PropInfo.h"

namespace game {

/// Tags that say what a level object is.
class DataComponent final : public Component {
 public:
  using Data = TagData;

  // The ids of tags.
  static constexpr int kSuperArmor = 1;  ///< With `kSuperArmorValue`: makes the player invulnerable for a while.
  static constexpr int kLoadNext = 2;    ///< With `kLoadNextValue`: builds the next sub-level.
  static constexpr int kHostage = 3;     ///< With `kHostageValue`; `value2` is the number of the hostage's model.
  static constexpr int kTrapTrigger = 4;
  static constexpr int kCoins = 5;
  static constexpr int kGreenCoins = 6;

  static constexpr int kSuperArmorValue = 30;
  static constexpr int kLoadNextValue = 2;
  static constexpr int kHostageValue = 1;

  void DeclareFields(Fields& fields) override;

  /// The values of the first tag with this id, or -1.
  int GetIntData(int id) const;
  double GetFloatData(int id) const;
  /// Adds the tag if there is none.
  void SetIntData(int id, int value) { FindOrAdd(id).value1 = value; }
  void SetFloatData(int id, double value) { FindOrAdd(id).value2 = value; }

  std::vector<Data> datas;

 private:
  Data& FindOrAdd(int id);
};

}  // namespace game
