#include "fuzz/fuzz.h"
#include "game/session/lobby_api.h"
#include "game/session/remote_config.h"

/// The configuration document and the lobby's list of rooms.
void fuzz(engine::ByteView input) {
    using namespace game;
    if (const auto config = ConfigDownLoader::GameConfig::parse(textOf(input)))
        require(!VersionChecker::IsVersionOutdated(config->gameVersion, config->gameVersion));
    JsonHelper::FromJson<RoomData>(textOf(input));
}
