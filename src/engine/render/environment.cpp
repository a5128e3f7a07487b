/*
 * Picks the environment in force by keeping the last live one that findAll lists.
 */
#include "engine/render/environment.h"

namespace engine {

Environment* Environment::current(Runtime& runtime) {
    Environment* newest = nullptr;
    for (Environment* environment : runtime.findAll<Environment>())
        if (environment->isLive()) newest = environment;
    return newest;
}

} // namespace engine
