#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

/// Makes a struct the row of the design table `name`, stored under the section id `id`, and lists its columns in file
/// order. The game's reader and the build's packer both work from this one list. A column is called what its field
/// is, less the "m_"; a column without a comment is carried by the file and read by nothing.
#define SKYSHOVE_TABLE(name, id, ...)                           \
  static constexpr std::string_view kTableName = name;          \
  static constexpr std::int32_t kTableId = id;                  \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  auto Cells() { return std::tie(__VA_ARGS__); }

namespace game {

/// Tables spell "none" as an empty cell or as "0".
inline bool IsNone(std::string_view cell) { return cell.empty() || cell == "0"; }

/// A cell that names goods and how many of each.
struct PropValue {
  std::vector<int> ids;
  std::vector<std::string> count;
  std::vector<std::string> value;
};

struct t_weaponBean {
  int m_t_id = 0;
  int m_name = 0;
  std::string m_icon;     ///< Picture in the UI packages.
  std::string m_model;    ///< Template under "weapon/" and "UIWeapon/".
  int m_skill1 = 0;       ///< The ultimate.
  int m_skill2 = 0;       ///< The strike, when the finger lifts.
  int m_skill3 = 0;       ///< The drag skill; 13 is suction.
  int m_unlockLevel = 0;  ///< The level at which it is offered.
  std::string m_anim;     ///< Suffix of the player's clips while it is held.
  std::string m_hangPos;  ///< Unless none, the model hangs on the skin's hang point.
  int m_xifu = 0;         ///< 1 if it sucks enemies in while the player drags.
  int m_weight = 0;       ///< Weight in the roulette.

  SKYSHOVE_TABLE("weapon", 202027745, m_t_id, m_name, m_icon, m_model, m_skill1, m_skill2, m_skill3, m_unlockLevel,
                 m_anim, m_hangPos, m_xifu, m_weight)
};

struct t_eftBean {
  int m_t_id = 0;
  std::string m_name;  ///< Template in the effect folder.
  float m_time = 0;    ///< Seconds it lives.
  int m_coin = 0;

  SKYSHOVE_TABLE("eft", 298191637, m_t_id, m_name, m_time, m_coin)
};

struct t_languageBean {
  int m_t_id = 0;
  std::string m_en;  ///< English.
  std::string m_ch;  ///< Chinese.

  SKYSHOVE_TABLE("language", 670122293, m_t_id, m_en, m_ch)
};

/// A hand-made level; its id is its number.
struct t_levelBean {
  int m_t_id = 0;
  int m_unlockweaponLevel = 0;
  int m_type = 0;  ///< 2 is a gold level.
  std::string m_name;
  std::string m_resName;
  float m_rate = 0;
  std::vector<float> m_initPos;
  float m_initRot = 0;
  std::string m_scene;
  std::string m_reward;
  std::string m_small1;   ///< Zone of the first sub-level.
  std::string m_small2;   ///< Zone of the second, or none.
  std::string m_small3;   ///< Zone of the third, or none.
  std::string m_tipIcon;  ///< Picture over the level in the HUD's strip, or none.
  int m_weapon = 0;
  int m_unitGold = 0;
  std::string m_groundModel;       ///< What lies far below, under "LevelItem/"; empty for lava.
  std::string m_bridgeAdornModel;  ///< What stands on the bridges, under "Adorn/".

  SKYSHOVE_TABLE("level", 791787592, m_t_id, m_unlockweaponLevel, m_type, m_name, m_resName, m_rate, m_initPos,
                 m_initRot, m_scene, m_reward, m_small1, m_small2, m_small3, m_tipIcon, m_weapon, m_unitGold,
                 m_groundModel, m_bridgeAdornModel)
};

struct t_adornBean {
  int m_t_id = 0;
  std::string m_name;  ///< Template under "Adorn/".
  int m_startLevel = 0;
  int m_endLevel = 0;
  int m_x = 0;  ///< Width of its footprint.
  int m_y = 0;  ///< Depth of its footprint.

  SKYSHOVE_TABLE("adorn", 1086628090, m_t_id, m_name, m_startLevel, m_endLevel, m_x, m_y)
};

struct t_monsterBean {
  int m_t_id = 0;
  std::string m_name;
  int m_skill = 0;
  float m_hp = 0;
  float m_speed = 0;
  float m_mass = 0;
  std::string m_behaviourTreeName;
  float m_aiSeekRadius = 0;
  float m_aiLostRadius = 0;
  float m_aiSeekTargetUpdateTime = 0;

  SKYSHOVE_TABLE("monster", 1122672959, m_t_id, m_name, m_skill, m_hp, m_speed, m_mass, m_behaviourTreeName,
                 m_aiSeekRadius, m_aiLostRadius, m_aiSeekTargetUpdateTime)
};

/// A zone that generated levels may draw.
struct t_zoneBean {
  int m_t_id = 0;
  int m_weight = 0;    ///< Its weight in the draw when the game starts.
  std::string m_name;  ///< Template under "level/".
  int m_hard = 0;      ///< Hardness, 1 to 3.
  int m_adornCount = 0;

  SKYSHOVE_TABLE("zone", 1133221491, m_t_id, m_weight, m_name, m_hard, m_adornCount)
};

/// A colour theme. Materials are named under "Mat/"; colours are hexadecimal, without a "#".
struct t_envColorBean {
  int m_t_id = 0;
  std::string m_skybox;      ///< Material.
  std::string m_fog;         ///< Colour.
  std::string m_ground;      ///< Material of the platforms' tops.
  std::string m_camera;      ///< Colour of the background.
  std::string m_lava;        ///< Material.
  std::string m_groundSide;  ///< Material of the platforms' sides.

  SKYSHOVE_TABLE("envColor", 1299384343, m_t_id, m_skybox, m_fog, m_ground, m_camera, m_lava, m_groundSide)
};

struct t_skinBean {
  int m_t_id = 0;
  std::string m_model;  ///< Template in the model folder.
  std::string m_icon;   ///< Picture in the shop.
  int m_coin = 0;       ///< Price.

  SKYSHOVE_TABLE("skin", 1308269664, m_t_id, m_model, m_icon, m_coin)
};

struct t_slotGroupBean {
  int m_t_id = 0;
  std::vector<int> m_iconList;  ///< Ids of the symbols on the reels.
  std::vector<int> m_rewardList;
  int m_maxReward = 0;
  std::vector<int> m_weight;  ///< Weights of the results, starting with no win.

  SKYSHOVE_TABLE("slotGroup", 1828203611, m_t_id, m_iconList, m_rewardList, m_maxReward, m_weight)
};

struct t_propBean {
  int m_t_id = 0;
  int m_name = 0;
  int m_type = 0;
  int m_type1 = 0;
  std::string m_icon;
  std::vector<float> m_values;
  std::string m_stringValues;
  int m_desc = 0;
  int m_useType = 0;
  std::vector<int> m_buff;
  PropValue m_package;

  SKYSHOVE_TABLE("prop", 1899972006, m_t_id, m_name, m_type, m_type1, m_icon, m_values, m_stringValues, m_desc,
                 m_useType, m_buff, m_package)
};

struct t_adBean {
  int m_t_id = 0;
  std::string m_androidId;  ///< Name of the advert unit.
  std::string m_iosId;
  int m_adType = 0;

  SKYSHOVE_TABLE("ad", 1902935773, m_t_id, m_androidId, m_iosId, m_adType)
};

/// A constant; `ConfigID` names the ids.
struct t_anythingBean {
  int m_t_id = 0;
  float m_value = 0;   ///< The constant, if it is a number.
  std::string m_text;  ///< The constant, if it is a text.

  SKYSHOVE_TABLE("anything", 1963277387, m_t_id, m_value, m_text)
};

/// A weapon's skill. Times are in seconds.
struct t_skillBean {
  int m_t_id = 0;
  int m_skillId = 0;
  std::string m_name;
  int m_attackType = 0;
  std::string m_fireEffect;
  std::string m_attackAniName;  ///< The player's clip, without the weapon's suffix.
  float m_singTime = 0;         ///< Wind-up, during which the player cannot be hurt.
  float m_distance = 0;
  std::vector<float> m_attackParams;
  float m_powerArea = 0;
  float m_power = 0;
  std::string m_bulletModel;
  std::string m_effect;
  float m_cd = 0;  ///< Cool-down.
  float m_maxAngle = 0;
  float m_angleSpeed = 0;
  float m_effectDelayTime = 0;
  int m_parentType = 0;
  std::string m_effectPos;
  float m_moveUpheight = 0;   ///< How far the camera pulls back.
  float m_moveUpTime = 0;     ///< How long that takes.
  float m_moveDownTime = 0;   ///< How long the camera takes to return.
  float m_movepauseTime = 0;  ///< How long it holds in between.
  float m_noMoveTime = 0;     ///< How long the player is rooted.
  std::string m_audioName;    ///< The sound.
  float m_audioTime = 0;      ///< How long it plays.
  float m_audioDelay = 0;     ///< When it starts.

  SKYSHOVE_TABLE("skill", 1987753268, m_t_id, m_skillId, m_name, m_attackType, m_fireEffect, m_attackAniName,
                 m_singTime, m_distance, m_attackParams, m_powerArea, m_power, m_bulletModel, m_effect, m_cd,
                 m_maxAngle, m_angleSpeed, m_effectDelayTime, m_parentType, m_effectPos, m_moveUpheight, m_moveUpTime,
                 m_moveDownTime, m_movepauseTime, m_noMoveTime, m_audioName, m_audioTime, m_audioDelay)
};

struct t_slotRewardBean {
  int m_t_id = 0;
  PropValue m_reward;  ///< Its first count is the prize in green coins.

  SKYSHOVE_TABLE("slotReward", 2005938690, m_t_id, m_reward)
};

struct t_slotIconBean {
  int m_t_id = 0;
  std::string m_package;   ///< The UI package that holds the pictures.
  std::string m_icon;      ///< Picture at rest.
  std::string m_blurIcon;  ///< Picture while the reel rolls, or none.
  int m_eftId = 0;

  SKYSHOVE_TABLE("slotIcon", 2055453880, m_t_id, m_package, m_icon, m_blurIcon, m_eftId)
};

/// A victory dance.
struct t_motionBean {
  int m_t_id = 0;
  std::string m_animName;  ///< The clip.
  std::string m_icon;      ///< Picture in the shop.
  int m_coin = 0;          ///< Price.

  SKYSHOVE_TABLE("motion", 2122126387, m_t_id, m_animName, m_icon, m_coin)
};

}  // namespace game
