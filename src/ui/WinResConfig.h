#pragma once

#include <array>
#include <string_view>

namespace game {

/// A component of a UI package. For a window, `comName` is also the name that every window operation knows it by.
struct PackageComNamePair {
  std::string_view package;
  std::string_view comName;
};

/// The pages of the game's windows, and the icons that fly to the counters.
namespace WinResConfig {

constexpr PackageComNamePair MainWindow{"Main", "MainWindow"};
constexpr PackageComNamePair SkinWindow{"Skin", "SkinWindow"};
constexpr PackageComNamePair FruitWindow{"Fruit", "FruitWindow"};
constexpr PackageComNamePair GoldItem{"Main", "GoldItem"};
constexpr PackageComNamePair GreenCoinItem{"Main", "GreenCoinItem"};
constexpr PackageComNamePair OverWindow{"Main", "OverWindow"};
constexpr PackageComNamePair GameEndWindow{"Battle", "GameEndWindow"};
constexpr PackageComNamePair WeaponUnlockWindow{"Battle", "WeaponUnlockWindow"};
constexpr PackageComNamePair SplashWindow{"Splash", "SplashWindow"};
constexpr PackageComNamePair SelectModeWindow{"Base", "SelectModeWindow"};
constexpr PackageComNamePair SettingWindow{"Setting", "SettingWindow"};
constexpr PackageComNamePair SlotWindow{"Slot", "SlotWindow"};
constexpr PackageComNamePair CommonWindow{"Base", "CommonWindow"};

/// In the order in which their windows are registered.
inline constexpr std::array kAll{MainWindow,    SkinWindow,    FruitWindow,        GoldItem,     GreenCoinItem,
                                 OverWindow,    GameEndWindow, WeaponUnlockWindow, SplashWindow, SelectModeWindow,
                                 SettingWindow, SlotWindow,    CommonWindow};

}  // namespace WinResConfig
}  // namespace game
