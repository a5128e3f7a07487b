/*
 * Draws the items as icons and in players' hands, saving pictures to look at and checking what can
 * be measured. The icon test works from prototypes in a bare runtime, with no crew. The holding
 * test spawns one item at a time for two players and compares hand positions on both phones.
 */
#include "content/items/item_list.h"
#include "content/kit/widgets.h"
#include "game/items/hands.h"
#include "game/items/inventory.h"
#include "rig/crew.h"
#include "rig/pictures.h"

#include <set>

namespace rig {
namespace {
using namespace game;

// The mean alpha over the bitmap, so a faint or tiny drawing scores low. The bitmap must have at
// least one pixel, as the sum is divided by their number.
float coverage(const Bitmap& icon) {
    float sum = 0;
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) sum += icon.at(x, y).a;
    return sum / float(icon.width * icon.height);
}

TEST(ItemSheet, EveryItemHasAnIconOfItsOwn) {
    using namespace content::widgets;
    TestRuntime phone;
    // Holds the raw pixels of the icons so far. Inserting fails on an exact duplicate, and the
    // size doubles as the index of the next card.
    std::set<std::vector<std::uint8_t>> icons;
    phone.make([&](Object& root) {
        Object& sheet = panel(overlay(root, "sheet").object(), "paper", stretch()).object();
        for (const Template& recipe : content::itemTemplates()) {
            const auto& item = phone.world().prototype(recipe).require<InventoryItem>();
            // Seven cards to a row, with rows going down as y falls. At size 9 the cell is (2,
            // -1), which puts the card at (376, -192). A duplicate icon does not raise the size,
            // so the next card would land on the same cell.
            const Vec2 cell{float(icons.size() % 7), -float(icons.size() / 7)};
            Object& card =
                group(sheet, item.itemName, at(align::topLeft, Vec2(24, -16) + cell * 176.0f, Vec2(172)))
                    .object();
            image(card, "icon", at(align::top, {}, Vec2(112)), item.ItemIcon, kWhite);
            text(card, "facts", row(114, 52),
                 fmt::format("{}\n'{}, {} kg", item.itemName, item.Value, item.Weight), {.size = 18});

            const Bitmap icon = item.ItemIcon();
            EXPECT_GT(coverage(icon), 0.08f) << item.itemName;
            EXPECT_TRUE(icons.insert(icon.bytes).second) << item.itemName;
        }
    });
    phone.frames(2);
    picture(phone, "all-items");
}

TEST(Holding, BothPlayersSeeEverySalvageAndLightInHandsThatReachIt) {
    Crew crew(2);
    crew[0].placeAt({0.7f, 0, 1.6f}).lookAt({0, 1.4f, -0.5f});
    crew[1].placeAt({0, 0, -0.5f});
    auto templates = content::salvageTemplates();
    templates.insert(templates.end(), {content::templates::torch, content::templates::workLamp});
    for (const Template& recipe : templates) {
        SCOPED_TRACE(recipe.name);
        InventoryItem& item = crew.spawnItem(std::string(recipe.name), {0, 0, 0.6f});
        crew[1].pickUp(recipe.name).lookAt({0, 1.7f, 5});
        // Lights are switched on so that the pictures show them shining.
        if (item.isElectric) crew[1].useItem();
        crew.wait(0.4f);
        crew[1].picture("hold-own-" + item.itemName);
        crew[0].picture("hold-other-" + item.itemName);

        for (Phone* phone : crew.phones()) {
            // These are that phone's copies of the carrier's hands, so the grip has to be right
            // for the onlooker as well as the carrier.
            const auto& hands = phone->bodyOf(crew[1]).root().require<IKHandsTargetsManager>();
            const InventoryItem& copy = phone->copyOf(item);
            EXPECT_TRUE(copy.mesh->isActive() && copy.mesh->isWithin(hands.rightHand->object()));
            EXPECT_THAT(hands.rightHand->position(), IsNear(hands.holdItemTargetRight->position(), 0.02f));
            // Only heavy items are held with both hands, so only they need the left hand on their
            // own grip.
            if (item.isHeavy) {
                EXPECT_THAT(hands.leftHand->position(), IsNear(copy.leftHandTarget->position(), 0.02f));
            }
        }
        // Removing the item frees the carrier's hands for the next pick-up, which a heavy item
        // would otherwise block. The short wait lets the removal reach the client.
        crew[0].network().destroy(item.object());
        crew.wait(0.1f);
    }
}

} // namespace
} // namespace rig
