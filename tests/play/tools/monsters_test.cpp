/*
 * Each test hands Bram a tool, spawns a creature or its web near him, uses the tool through his
 * phone and then checks what became of the target.
 */
#include "game/enemies/blob.h"
#include "game/enemies/bunker_spider.h"
#include "game/enemies/snare_flea.h"
#include "play/indoor/stage.h"
#include "stage.h"

namespace {
using namespace rig;
using namespace game;

using Armed = Haunt;

TEST_F(Armed, TheShovelBreaksAWeb) {
    hand(bram.lookAt(hall({0, 1, 3})), "Shovel");
    spawn<SpiderWeb>(templates::sheetWeb, {0, 0, -0.7f});
    bram.lookAt(hall({0, 1.4f, -0.7f})).useItem().crew.wait(1);
    EXPECT_FALSE(ada.find<SpiderWeb>() || bram.find<SpiderWeb>());
}

TEST_F(Armed, ThreeBlowsKillAFlea) {
    hand(bram.lookAt(hall({0, 1, 3})), "Shovel");
    const SnareFlea& flea = spawn<SnareFlea>(templates::snareFlea);
    // It holds still, since a finger would be too slow for it.
    for (int blow = 0; blow < 3; ++blow) {
        EXPECT_FALSE(flea.isDead);
        bram.lookAt(hall({0, 0.6f, -0.8f})).fingers.press("use item");
        crew.wait(0.5f);
        bram.fingers.lift();
        // The flea is put back before each of these frames, so the next blow, aimed at the same z
        // of -0.8, still finds it there.
        for (int frame = 0; frame < 30; ++frame) {
            flea.object().setPosition(hall({0, 0, -0.8f}));
            crew.frame();
        }
    }
    EXPECT_TRUE(bram.the<SnareFlea>().isDead);
}

TEST_F(Armed, TheBoomboxMakesTheBlobDance) {
    hand(bram.lookAt(hall({0, 1, 3})), "Boombox");
    bram.useItem().drop().crew.wait(1);
    spawn<Blob>(templates::blob);
    expectState(&Blob::networkAnimator, "dance", 2);
    // The use before the drop started song one, so these three pass songs two and three and end on
    // the silent step, which lets the blob go idle.
    bram.pickUp("Boombox").useItem().useItem().useItem();
    expectState(&Blob::networkAnimator, "idle", 2);
}

} // namespace
