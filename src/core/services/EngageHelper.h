#pragma once

/// Holds on to the host's activity, for opening pages in it.
namespace game::EngageHelper {

void Init();
/// Has the activity load the page that it is set up with. Does nothing before `Init`.
void LoadGame();

}  // namespace game::EngageHelper
