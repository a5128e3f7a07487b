/*
 * Gathers the templates of the outdoor and indoor monsters and of the webs into one list, made
 * anew on each call.
 */
#include "content/monsters/monsters.h"

#include "content/monsters/indoor.h"
#include "content/monsters/outdoor_monsters.h"

namespace content {

std::vector<engine::Template> monsterTemplates() {
    using namespace templates;
    return {giant,    eyelessDog, circuitBees, locustSwarm,  sandWorm, jester,
            coilHead, blob,       snareFlea,   bunkerSpider, sheetWeb, larderWeb};
}

} // namespace content
