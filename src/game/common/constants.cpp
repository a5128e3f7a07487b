/*
 * Gives scenes their display names and builds the configuration address.
 */
#include "game/common/constants.h"

namespace game::Constants {

std::string_view MoonsNameBySceneIndex(int index) {
    constexpr std::array<std::string_view, 5> kNames{"Space void", CompanySceneName, "Experimentation",
                                                     "Assurance", "March"};
    // Index 2 gives entry 0 and 6 gives entry 4. Index 1 wraps to a huge unsigned number, so `at`
    // throws.
    return kNames.at(std::size_t(index) - scenes::kShip);
}

std::string GameConfigUrl(std::string_view services) {
    return "https://" + std::string(services) + "/config.json";
}

} // namespace game::Constants
