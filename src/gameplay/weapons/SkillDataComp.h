#pragma once

#include <string>
#include <vector>

#include "core/Basics.h"

namespace game {

/// A thrust of the weapon.
struct SkillData {
  void DeclareFields(Fields& fields);

  int id = 0;
  std::string name;
  float dis = 1.5F;
  float speed = 3;
  float time = 0.3F;
  float moveDis = 2;
  std::string bullet;  ///< A template under "Bullet/".
};

/// The scene's list of thrusts.
class SkillDataComp final : public Component {
 public:
  static inline Ref<SkillDataComp> Singleton;  ///< Set on starting.

  void DeclareFields(Fields& fields) override;

  /// An ordinary thrust with no volume, for an id that is not listed.
  SkillData GetData(int id) const;

 private:
  void OnStart() override { Singleton = this; }

  std::vector<SkillData> datas;
};

}  // namespace game
