/*
 * Fetches a JSON configuration over the web, holds it for other code to query, and uses it to
 * decide whether the online screen may be used. A reply that parses replaces the held values,
 * stores the lobby address, stamps the time and then raises OnDataUpdate. The limiter judges a
 * fresh configuration at once; for a stale one it starts a download and waits for that signal
 * against a timer.
 */
#include "game/session/remote_config.h"

#include "engine/formats/json.h"
#include "engine/online/online_services.h"
#include "game/common/constants.h"

#include <algorithm>
#include <charconv>

namespace game {

std::optional<ConfigDownLoader::GameConfig> ConfigDownLoader::GameConfig::parse(std::string_view text) {
    const auto json = Json::parse(text);
    if (!json || !json->as<Json::Record>()) return std::nullopt;
    return GameConfig{
        json->memberOr<std::string>("gameVersion"),  json->memberOr<std::string>("lobbyApiUrl"),
        json->memberOr<bool>("onlineModeAvailable"), json->memberOr<bool>("showAdsDuringGame"),
        json->memberOr<bool>("showAdsBeforeGame"),   json->memberOr<bool>("voiceChatInOnlineMode")};
}

bool ConfigDownLoader::IsUpdateNeeded() const {
    // Clock time is in seconds, so the default of 30 minutes makes the data stale after more than
    // 1800 of them.
    return !lastTimeUpdated || runtime().clock().realTime - *lastTimeUpdated > minutesToUpdate * 60.0;
}

Routine ConfigDownLoader::download() {
    const Address& services = shared<OnlineServices>().address;
    const auto reply =
        shared<WebClient>().get(Constants::GameConfigUrl(fmt::format("{}:{}", services.host, services.port)));
    co_await reply.settled();
    if (reply.failed()) {
        log().warn("failed to download the configuration; local play works without it: {}", reply.failure());
        // The other values stay as they were, and neither the time stamp nor the signal is
        // touched, so a waiting limiter runs into its own timeout.
        config.showAdsDuringGame = config.showAdsBeforeGame = true;
    } else if (const auto parsed = GameConfig::parse(reply.value().body)) {
        config = *parsed;
        stored().setText(Constants::LobbyApiUrlKey, config.lobbyApiUrl);
        // Stamped before the signal, so that a listener already finds the data fresh.
        lastTimeUpdated = runtime().clock().realTime;
        OnDataUpdate();
    }
}

std::vector<int> VersionChecker::ParseVersion(std::string_view version) {
    std::vector<int> numbers;
    // The bound is inclusive so that an empty last part still counts: "" gives {0} and "1." gives
    // {1, 0}.
    for (std::size_t from = 0; from <= version.size();) {
        const std::size_t to = std::min(version.find('.', from), version.size());
        int number = 0;
        const auto [stop, error] = std::from_chars(version.data() + from, version.data() + to, number);
        // The whole part has to be digits: "3b" stops early and becomes 0, as does a number too
        // large for int.
        numbers.push_back(error == std::errc{} && stop == version.data() + to ? number : 0);
        from = to + 1;
    }
    return numbers;
}

bool VersionChecker::IsVersionOutdated(std::string_view localVersion, std::string_view remoteVersion) {
    auto local = ParseVersion(localVersion), remote = ParseVersion(remoteVersion);
    // Padding with zeros makes 1.2 equal to 1.2.0. Parts then compare as numbers from the left, so
    // 1.9 is older than 1.10.
    local.resize(std::max(local.size(), remote.size()));
    remote.resize(local.size());
    return local < remote;
}

void OnlineModeLimiter::onEnable() {
    gameConfig = find<ConfigDownLoader>(Inactive::Include);
    if (!gameConfig) return object().destroy();
    blockPopUp->setActive(true);
    onlineControls->setActive(false);
    if (!gameConfig->IsUpdateNeeded()) return judge();
    timer.run(giveUpSoon());
    // Connected before the download is started, so its signal cannot be missed.
    gameConfig->OnDataUpdate.connect(*this, &OnlineModeLimiter::judge);
    gameConfig->UpdateConfig();
}

void OnlineModeLimiter::onDisable() {
    if (gameConfig) gameConfig->OnDataUpdate.disconnect(*this);
}

Routine OnlineModeLimiter::giveUpSoon() {
    constexpr float kPatience = 5;
    co_await seconds(kPatience);
    noInternetPopUp->setActive(true);
    // A late download no longer uncovers the screen; the next opening starts over.
    gameConfig->OnDataUpdate.disconnect(*this);
}

void OnlineModeLimiter::judge() {
    timer.stop();
    // The block stays up on this path.
    if (!gameConfig->OnlineModeActive()) return serverUnavailablePopUp->setActive(true);
    blockPopUp->setActive(false);
    onlineControls->setActive(true);
    if (VersionChecker::IsVersionOutdated(runtime().version(), gameConfig->RelevantGameVersion()))
        needUpdatePopUp->setActive(true);
}

} // namespace game
