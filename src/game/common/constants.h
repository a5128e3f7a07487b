#pragma once

#include <array>
#include <string>
#include <string_view>

/// Names and fixed values that several parts of the game share.
namespace game::Constants {

inline constexpr int TerminalDefaultMoney = 60;

inline constexpr std::string_view PlayerNicknamePlayerPrefsKey = "PlayerNickName";
inline constexpr std::string_view UnicIdPlayerPrefsKey = "PlayerUnicId";
inline constexpr std::string_view TimesMenuOpenedPlayerPrefsKey = "timesOpened";
inline constexpr std::string_view RoomNamePlayerPrefsKey = "roomName";
inline constexpr std::string_view RoomPrivacyPlayerPrefsKey = "roomPrivacy";
inline constexpr std::string_view TargetRegionPlayerPrefsKey = "targetRegion";
inline constexpr std::string_view GameSaveFileKey = "5t9tp658rh24284pp0837";
inline constexpr std::string_view LanguageKey = "language";
inline constexpr std::string_view VolumeKey = "volume";
inline constexpr std::string_view SensitivityKey = "sensitivity";
inline constexpr std::string_view PlayersVolumeKey = "playersVolume";
inline constexpr std::string_view GraphicsKey = "ScreenResolution";
inline constexpr std::string_view TargetFpsKey = "targetFps";
inline constexpr std::string_view PostProcessingKey = "PostProcessing";
inline constexpr std::string_view ScreenHeightKey = "ScreenHeight";
inline constexpr std::string_view ScreenWidthKey = "ScreenWidth";
inline constexpr std::string_view PerfomanceModeKey = "PerfomanceMode";
inline constexpr std::string_view LobbyApiUrlKey = "lobbyApi";

inline constexpr std::string_view CustomLayoutFileName = "CustomUILayout";
inline constexpr std::string_view DefaultLayoutFileName = "DefaultUILayout";
/// The library that the layout files and the save slots name for their classes.
inline constexpr std::string_view kRecordLibrary =
    "SalvageCrew, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view AudioMixerMasterVolume = "MasterVolume";

inline constexpr std::string_view EventLayerName = "event";
inline constexpr std::string_view ItemLayerName = "Items";
inline constexpr std::string_view DefaultLayerName = "Default";
inline constexpr std::string_view NotActiveItemsLayerName = "notActiveItems";
inline constexpr int DefaultLayerIndex = 0;

inline constexpr std::string_view BodyItemName = "BODY";
inline constexpr std::string_view SpaceVoidSceneName = "spaceVoid";
inline constexpr std::string_view CompanySceneName = "The company building";
inline constexpr std::string_view DefaultLanguage = "English";

/// The name shown for scenes 2 to 6; from 3 on it is the scene's name too. Throws for any other index.
std::string_view MoonsNameBySceneIndex(int index);

struct RelayRegion {
    std::string_view id;
    std::string_view displayName;
};

inline constexpr std::array<RelayRegion, 11> RelayServersRegions{{
    {"europe-west4", "Europe"},
    {"europe-central2", "Europe"},
    {"europe-north1", "Europe"},
    {"asia-southeast1", "Asia"},
    {"asia-northeast1", "Asia"},
    {"asia-south1", "Asia"},
    {"australia-southeast1", "Asia"},
    {"us-east1", "N. America"},
    {"us-central1", "N. America"},
    {"us-west1", "N. America"},
    {"southamerica-east1", "S. America"},
}};

/// The address of the remote configuration document on the services at "HOST:PORT".
std::string GameConfigUrl(std::string_view services);

} // namespace game::Constants

namespace game::scenes {

inline constexpr int kBoot = 0, kMenu = 1, kShip = 2, kCompany = 3, kFirstMoon = 4, kLastMoon = 6;
/// Only ever added to a moon.
inline constexpr int kTemplateRooms = 7;

} // namespace game::scenes
