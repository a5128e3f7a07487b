/*
 * Sets up what the boot scene holds for online play, and the cover that keeps a game scene from
 * being used while the crew is awaited. `addOnlineServices` gives the ads manager a template of
 * the card, and builds the reconnect offer at once. `addStartBlocker` is called for a scene and
 * builds its own canvas there.
 */
#include "content/kit/sounds.h"
#include "content/online/online.h"
#include "content/screens/pop_up.h"
#include "engine/anim/animator.h"
#include "game/common/ads.h"
#include "game/player/pointer_capture.h"
#include "game/session/online_play.h"
#include "game/session/remote_config.h"
#include "game/shell/ad_gates.h"

namespace content {
using namespace widgets;
namespace {

// Layers of the canvases: the card and the reconnect offer at 50 lie over the start blocker at 8.
constexpr int kAboveHud = 8, kAboveMenu = 50;

void buildCompanyCard(Builder& root) {
    constexpr float kSeconds = 3;
    Object& canvas = overlay(root, "company card", kAboveMenu).object();
    canvas.add<BlocksControlsTag>();
    image(canvas, "cover", stretch(), nullptr, theme::ink).blocksPointers = true;
    for (const float y : {190.0f, -190.0f})
        image(canvas, "stripes", at(align::center, {0, y}, {480, 60}), theme::stripes);
    label(canvas, "A message from the company", at(align::center, {0, 100}, {900, 44}),
          {.color = theme::dimAmber});
    label(canvas, "One crew's junk is our next quarter.", at(align::center, {}, {1000, 140}),
          {.size = 54, .color = theme::paper, .typeface = Typeface::Bold});

    // The bar empties evenly from 1 to 0 within `kSeconds`, so it is half full after 1.5 seconds.
    Slider& remaining = bar(canvas, "time left", at(align::center, {0, -115}, {360, 10}));
    root.add<Animator>().addState(
        "counting", Clip().value(makeDial(1, [&remaining](float share) { remaining.show(share); }),
                                 {{0, 1}, {kSeconds, 0}}, Ease::Linear));
    root.sound(sounds::notice, {.range = 0}).playOnEnable = true;
}

} // namespace

void addOnlineServices(Builder bootScene) {
    bootScene.child("configuration").add<ConfigDownLoader>();
    bootScene.child("ads").add<AdsManager>().card = templateOf<buildCompanyCard>("company card");

    Builder holder = bootScene.child("reconnect offer");
    const Notice offer =
        addNotice(overlay(holder, "canvas", kAboveMenu).object(), "reconnect", "Disconnected!",
                  "The connection was lost while the game was in the background.");
    auto& dialog = holder.add<ReconectDialog>();
    dialog.reconectDialog = offer.dialog.root;
    // The two numbers are the answer's place and the count of answers, so both calls must agree on
    // 2.
    offer.addAnswer("Reconnect", 0, 2).clicked.connect(dialog, &ReconectDialog::TryToReconect);
    offer.addAnswer("Cancel", 1, 2);
}

void addStartBlocker(Builder scene) {
    Builder holder = scene.child("start poll");
    holder.add<Identity>();
    Object& cover =
        image(overlay(holder, "canvas", kAboveHud).object(), "start blocker", stretch(), nullptr, kClear)
            .object();
    // The image is clear, so the scene stays visible, yet it still catches the pointers.
    cover.require<Image>().blocksPointers = true;
    cover.add<BlocksControlsTag>();
    label(panel(cover, "plate", at(align::center, {0, -120}, {460, 64})).object(), "Waiting for the crew...",
          stretch(theme::gap));
    // The component is on the holder and not on the cover, so switching the cover off leaves it
    // running.
    holder.add<BlockGameStartForAdPause>().controllBlocker = cover;
}

} // namespace content
