/*
 * Builds the path from XDG_STATE_HOME if that is set and not empty, else from HOME, else from the
 * working directory.
 */
#include "engine/online/local_services.h"

#include <cstdlib>

namespace engine {

std::string defaultServicesFolder() {
    const std::string ours = "/salvage-crew/services";
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state) return state + ours;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/state" + ours;
}

} // namespace engine
