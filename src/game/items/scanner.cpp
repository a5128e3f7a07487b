/*
 * Scan picks the nearest marks, tests each for range and sight, adds up the item values of those
 * that pass and makes a label for each. Init fills a label in and sizes it, and from then on
 * follow places it over its target every frame. The label destroys itself when its time is up, or
 * earlier if the target leaves the screen.
 */
#include "game/items/scanner.h"

#include "engine/physics/physics.h"
#include "engine/scene/input.h"
#include "game/common/localization.h"
#include "game/player/controller.h"

#include <algorithm>

namespace game {

void ScanForItems::Scan() {
    constexpr std::size_t kMostMarks = 22;
    constexpr float kNearScale = 1.2f, kSmallestScale = 0.4f;
    // A refused scan leaves lastTimeScan as it was, so trying too early doesn't lengthen the wait.
    // After a scan at 10 s the next is accepted from 11.5 s at the default interval.
    if (now() < lastTimeScan + scanIntervals) return errorScanAudio->play();
    lastTimeScan = now();
    scanEvent->Action();

    const auto distanceTo = [&](const ScanMarkInfoHolder* mark) {
        return distance(mark->position(), startPoint->position());
    };
    auto marks = findAll<ScanMarkInfoHolder>();
    std::ranges::stable_sort(marks, {}, distanceTo);
    // Sorting first makes the cut drop the furthest marks. It comes before the range and sight
    // tests, so a mark that fails those still uses up a place.
    marks.resize(std::min(marks.size(), kMostMarks));
    // The nearest label is made last, and so lies on top.
    std::ranges::reverse(marks);

    int total = 0;
    for (const ScanMarkInfoHolder* mark : marks) {
        // The share of its range at which the mark lies also sets the label's size. At 1 of 2
        // units the share is 0.5 and the scale 0.7; below a share of 0.2 the scale stays at 1, and
        // above 0.8 it stays at 0.4.
        const float share = distanceTo(mark) / (mark->MaxDistance == 0 ? scanDistance : mark->MaxDistance);
        if (share >= 1 || !(mark->IgnoreRaycast || isInSight(*mark))) continue;
        if (mark->IsItem) total += mark->Value;
        instantiate(itemInfoUIPrefab, parentForUIStats->pose(), parentForUIStats.get())
            .require<ItemsStatUI>()
            .Init(*mark, clamp(kNearScale - share, kSmallestScale, 1.0f));
    }
    totalAmount->text = fmt::format("{} {}'", Localize(runtime(), totalText), total);
}

bool ScanForItems::isInSight(const ScanMarkInfoHolder& mark) const {
    // The ray runs from the mark to a point inside the player's capsule, so with a clear view the
    // first thing it hits is the player. A wall between them is hit first, and no hit counts as
    // out of sight. Its length is scanDistance even for a mark with a larger MaxDistance.
    const auto hit = shared<Physics>().raycast({mark.position(), startPoint->position() - mark.position()},
                                               scanDistance, {layerMask, Triggers::Ignore});
    return hit && isLocalPlayerBody(*hit->collider);
}

void ItemsStatUI::Init(const ScanMarkInfoHolder& infoMark, float distanceScale) {
    // In the canvas's units, which grow with the window already.
    const float screenWidth = object().getInParents<Canvas>()->area().size().x;
    // On a canvas 1920 units wide, 0.14 of the width is about 269 units, so a panel built 173 wide
    // is scaled by about 1.55 before the distance scale applies.
    object().setLocalScale(object().localScale() *
                           (screenSpaceSize * screenWidth / panelWidth * distanceScale));
    titleTMP->text = infoMark.Tittle;
    mainTextTMP->text = infoMark.MainText;
    bottomTextTMP->text = infoMark.BottomText;
    mainTextTMP->object().setActive(!infoMark.MainText.empty());
    bottomTextTMP->object().setActive(!infoMark.BottomText.empty());
    if (infoMark.MainText.empty()) titleTMP->object().require<Rect>().anchoredPosition.y += titeleDown;
    backgroundImage->color = infoMark.BackgroundColor;
    // This must be stored before follow runs, since keepCardOnScreen puts the card back here each
    // time.
    cardPlace = backgroundImage->object().require<Rect>().anchoredPosition;
    target = infoMark.object();
    after(timeToDestroy, [this] { object().destroy(); });
    follow();
}

void ItemsStatUI::follow() {
    const Camera* camera = Camera::main(runtime());
    const auto point =
        camera && target && target->isActive() ? camera->toScreen(target->position()) : std::nullopt;
    if (point && Area{{}, shared<Input>().screenSize}.contains(*point)) {
        object().require<Rect>().moveToScreen(*point);
        return keepCardOnScreen();
    }
    // Destruction comes after the frame is drawn.
    object().setActive(false);
    object().destroy();
}

/// The spot stays on its target; the card above it moves aside rather than run off either side of the screen,
/// and down rather than into the band at the top where the clock and the total are.
void ItemsStatUI::keepCardOnScreen() {
    constexpr float kTopBand = 0.2f;
    Rect& card = backgroundImage->object().require<Rect>();
    // Starting from the built place each frame keeps earlier shifts from adding up.
    card.anchoredPosition = cardPlace;
    const Area area = card.area();
    const auto low = card.toScreen(area.min), high = card.toScreen(area.max);
    // A card with no width on the screen would make the division below fail.
    if (!low || !high || high->x <= low->x) return;
    const Vec2 screen = shared<Input>().screenSize, unitsPerPixel = area.size() / abs(*high - *low);
    // A left edge at -30 moves the card 30 pixels right; a right edge at 1950 on a 1920 screen
    // moves it 30 left.
    const float across = low->x < 0 ? -low->x : std::min(screen.x - high->x, 0.0f);
    // On a screen 1080 high the band starts at 864, so a top edge at 900 gives -36. A card below
    // the band gives 0.
    const float down = std::min(screen.y * (1 - kTopBand) - std::max(low->y, high->y), 0.0f);
    card.anchoredPosition += Vec2(across, down) * unitsPerPixel;
}

} // namespace game
