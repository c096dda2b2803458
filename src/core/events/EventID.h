#pragma once

namespace game {

/// The ids that `EventDispatcher` carries. A comment names the payload; the others have none.
namespace EventID {

constexpr int WindowOpen = 60;   ///< The window's name, a `std::string`.
constexpr int WindowClose = 61;  ///< The window's name, a `std::string`.

constexpr int UpdateEnemyDead = 410;  ///< The dead enemy's sub-level index.
constexpr int GameOver = 420;
constexpr int GameStart = 421;
constexpr int StartMove = 422;
constexpr int ChangeGold = 423;
constexpr int BirthEnemy = 424;              ///< The index of the sub-level to populate.
constexpr int EnemyAllDestroyToCache = 425;  ///< The index of the sub-level that is torn down.
constexpr int GameContinue = 426;
constexpr int OnAddBuff = 427;     ///< The `BuffType`.
constexpr int OnRemoveBuff = 428;  ///< The `BuffType`.
constexpr int OnChangeEnvColor = 429;

// The keys of the progress values, as saves carry them. Storing a value raises its key.
constexpr int DataCurLevel = 1000;
constexpr int DataCurScore = 1003;  ///< The coins.
constexpr int DataOneGameKillMonster = 1005;
constexpr int DataMaxCombo = 1010;
constexpr int DataCurSkinId = 1012;
constexpr int DataCurWeaponId = 1013;
constexpr int DataCurMotionId = 1014;
constexpr int DataCurWeaponUnlockLevel = 1015;
constexpr int DataCurWeaponUnlockIndex = 1016;
constexpr int DataCurGreenCoin = 1017;
constexpr int DataGreenCoinLevel = 1018;  ///< The gold level in which a pick-up was last taken.
constexpr int DataLoginTime = 1019;       ///< The last free-spin check: a text, kept in memory only and never raised.

}  // namespace EventID

/// The course of a level. Each carries a sub-level index.
namespace EventLevelID {

constexpr int SmallLevelPass = 2000;
constexpr int BigLevelPass = 2001;
constexpr int KillAllMonster = 2002;
constexpr int StartLevel = 2003;

}  // namespace EventLevelID

}  // namespace game
