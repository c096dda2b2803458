/*
 * Fills a list with one row for each entry of a command table and, on OK, runs the commands whose
 * fields were filled in. Row and command are matched by the title on display, so a new command
 * needs only a function and a table entry. `Init` must come first, as the other methods use the
 * panel it stores.
 */
#include "core/startup/DebugComp.h"

#include <algorithm>
#include <array>

#include "core/DebugTool.h"
#include "core/TextParsing.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/GameData.h"
#include "gameplay/level/PushGameCtr.h"
#include "ui/bindings/MainBindings.h"

namespace game {
namespace {

void SetLevel(int level) {
  PushGameCtr::Singleton().curLevelId = std::clamp(level, -LevelConfig::kMaxLevel, LevelConfig::kMaxLevel);
}

void AddCoins(int count) { GameData::Singleton().AddGold(count); }

void AddGreenCoins(int count) {
  GameData& progress = GameData::Singleton();
  progress.SetGreenCoin(progress.GreenCoin() + std::min(count, GameData::kMaxGreenCoin));
}

void UnlockWeapons(int isWanted) {
  if (isWanted == 1) GameData::Singleton().UnlockAllWeapon();
}

void ForceSlotResult(int reward) { DebugTool::Singleton->testRewardId = reward; }

void SetSlotPool(int count) {
  GameData::Singleton().freeSpinCoinPool = count;
  LogError("sdzhi:{}", count);
}

struct Command {
  std::string_view title;
  void (*apply)(int value);
};

// The title is both label and key, so two entries with the same one would both run for either row.
constexpr std::array<Command, 6> kCommands{{
    {"关卡", SetLevel},
    {"加金币", AddCoins},
    {"加绿币", AddGreenCoins},
    {"武器解锁", UnlockWeapons},
    {"slot中奖:0,1,2,3,4", ForceSlotResult},
    {"slot奖池数量", SetSlotPool},
}};

void HandleItem(const UIExport_DebugItemByName& item) {
  const std::string& value = item.valueInTxt->Text();
  // An empty field skips its command, but text that is no number still runs it with 0: "abc" in
  // the first row sets level 0.
  if (value.empty()) return;
  for (const Command& command : kCommands) {
    if (command.title == item.titleTxt->Text()) command.apply(ParseNumber<int>(value).value_or(0));
  }
}

}  // namespace

void DebugComp::Init(const UIExport_DevCompByName& panel) {
  uis = &panel;
  uis->okBtn->onClick.Set({this, &DebugComp::OnOkBtn});
  InitList();
}

void DebugComp::Show(bool isShow) {
  uis->root->SetVisible(isShow);
  if (isShow) InitList();
}

void DebugComp::InitList() {
  // Rows are reused from the pool and may carry old text, so both title and value are written anew
  // below.
  uis->itemList->RemoveChildrenToPool();
  for (const Command& command : kCommands) {
    const UIExport_DebugItemByName item(uis->itemList->AddItemFromPool());
    item.titleTxt->SetText(command.title);
    item.valueInTxt->SetText("");
  }
}

void DebugComp::OnOkBtn() {
  for (int i = 0; i < uis->itemList->ChildCount(); ++i) HandleItem(UIExport_DebugItemByName(uis->itemList->Child(i)));
  Hide();
}

}  // namespace game
