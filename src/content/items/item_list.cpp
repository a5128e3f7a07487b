/*
 * Gathers the item templates into two lists, the full one built on the salvage one, so that a find
 * added to the salvage joins both.
 */
#include "content/items/item_list.h"

#include "content/crew/crew.h"

namespace content {
using namespace templates;

std::vector<Template> salvageTemplates() {
    return {brassGauge, valveWheel, handBell, signalHorn, kettle,      triode,    pipeWrench,
            tinRocket,  coreSample, tapeReel, bilgePump,  radarScreen, strongbox, cableDrum};
}

std::vector<Template> itemTemplates() {
    std::vector<Template> all = salvageTemplates();
    // Added here so that they stay out of the salvage.
    all.push_back(body);
    all.push_back(hive);
    all.insert(all.end(), {torch, workLamp, templates::shovel, boombox, jetpack, ladder, manual, apparatus});
    return all;
}

} // namespace content
