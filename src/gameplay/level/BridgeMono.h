#pragma once

#include <vector>

#include "core/Basics.h"

namespace game {

class PlayerAddProp;

/// A piece of a bridge that belongs to the sub-level before it.
class BridgePiece : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  int levelIndex = 2;

 protected:
  /// From now on, shows or hides this piece when the last enemy of its sub-level is gone.
  void SetActiveOnKillAll(bool active);
  void OnKillAllMonster(int evtId, const Payload& para);

 private:
  bool activeOnKillAll = false;
};

/// The door at the far end of a bridge.
class StartDoorMono final : public BridgePiece {};

/// The exit door, which bars the bridge while enemies remain.
class EndDoorMono final : public BridgePiece {
 private:
  void OnWake() override { SetActiveOnKillAll(false); }
};

/// The coins that appear on the bridge as the door opens.
class LevelGoldMono final : public BridgePiece {
 private:
  void OnWake() override { SetActiveOnKillAll(true); }
};

/// Makes a bridge as new each time it comes out of the pool.
class BridgeMono final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnWake() override;
  void OnEnable() override { Reset(); }
  void Reset() const;

  std::vector<Ref<PlayerAddProp>> propList;
  Ref<StartDoorMono> doorStart;
  Ref<EndDoorMono> doorEnd;
  Ref<LevelGoldMono> levelGoldMono;
};

}  // namespace game
