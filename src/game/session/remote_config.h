#pragma once

#include "engine/scene/component.h"

namespace game {
using namespace engine;

/// Downloads and holds the remote configuration, for the whole run.
class ConfigDownLoader : public Component {
public:
    struct GameConfig {
        std::string gameVersion;
        std::string lobbyApiUrl;
        bool onlineModeAvailable = false;
        bool showAdsDuringGame = false;
        bool showAdsBeforeGame = false;
        bool voiceChatInOnlineMode = false;

        /// Nothing unless the text is a JSON object. A key that is missing, or of another type, keeps its
        /// default.
        static std::optional<GameConfig> parse(std::string_view text);
    };

    /// After every successful download.
    Signal<> OnDataUpdate;
    int minutesToUpdate = 30;

    const std::string& RelevantGameVersion() const { return config.gameVersion; }
    bool OnlineModeActive() const { return config.onlineModeAvailable; }
    bool ShowAdsDuringGame() const { return config.showAdsDuringGame; }
    bool ShowAdsBeforeGame() const { return config.showAdsBeforeGame; }
    bool VoiceChatInOnlineMode() const { return config.voiceChatInOnlineMode; }

    bool IsUpdateNeeded() const;
    void UpdateConfig() { downloading.run(download()); }

private:
    void onCreate() override { object().keepAcrossLoads(); }
    void onStart() override { UpdateConfig(); }
    Routine download();

    GameConfig config;
    /// In real time; unset until a download has succeeded.
    std::optional<double> lastTimeUpdated;
    RoutineSlot downloading{this};
};

struct VersionChecker {
    /// A part that is not a number counts as 0.
    static std::vector<int> ParseVersion(std::string_view version);
    static bool IsVersionOutdated(std::string_view localVersion, std::string_view remoteVersion);
};

/// Keeps the online screen covered, each time it opens, until a fresh configuration allows online play.
class OnlineModeLimiter : public Component {
public:
    Ref<Object> noInternetPopUp;
    Ref<Object> serverUnavailablePopUp;
    Ref<Object> blockPopUp;
    Ref<Object> needUpdatePopUp;
    /// Shown in place of the block. The room list in it loads as it appears, from the configured address.
    Ref<Object> onlineControls;

private:
    void onEnable() override;
    void onDisable() override;
    Routine giveUpSoon();
    void judge();

    Ref<ConfigDownLoader> gameConfig;
    RoutineSlot timer{this};
};

} // namespace game
