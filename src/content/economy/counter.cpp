/*
 * Builds the company's selling counter in the wall opening: the hatch, the shelf for goods, a
 * bell, a shutter with a receipt, and the beast behind it. addCounter creates one ActionSellItem
 * and passes it to the bell, payout and attack builders, which call its methods or fill in its
 * event and text fields, so it has to exist before they run. In counter coordinates z = 0 is the
 * wall face, negative z is the customer's side and positive z is the shelf. Sounds, clips and
 * delayed wires are matched only by their numbers, so a change to one timing usually needs a
 * change to the others.
 */
#include "game/economy/counter.h"

#include "content/economy/parts.h"
#include "content/kit/fixtures.h"
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "content/kit/widgets.h"
#include "content/kit/wires.h"
#include "game/common/markers.h"
#include "game/player/interaction.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;
using namespace widgets;

// Opposite corners of the opening: x from -2.2 to 2.2 and y from 1 to 3. The hatch, the shutter
// and the drop points take their positions or sizes from these, so most of the counter follows
// when the opening changes.
constexpr Vec3 kLow = kCounterOpening.min, kHigh = kCounterOpening.max;
// The ledge reaches 1 out from the wall towards the customer. The visible shelf ends at z = 1.6,
// well short of the opening's full depth of 3.
constexpr float kLedge = -1, kBackOfShelf = 1.6f;

Samples deskBell() {
    return (chime(1.4f, 2093) + metal(0.08f, 3100).level(0.3f)).room(0.6f).level(0.5f);
}

Samples scrape() {
    return (thud(0.15f, 130) +
            noise(0.9f, 6).bandPass({500, 300}, 2).tremolo(18, 0.5f).fade(0.1f, 0.5f).level(0.4f))
        .level(0.5f);
}

Samples payout() {
    // The slam starts at 0.28 s, just before the shutter in addPayout is fully down at 0.3 s. The
    // closing notes start at 1.6 s, shortly before it begins to rise at 1.8 s.
    const Wave slam = (thud(0.5f, 60) + metal(0.8f, 140, 5).level(0.5f)).after(0.28f);
    const Wave printer = crackle(0.7f, 140).level(0.3f).after(0.9f);
    return (crackle(0.3f, 200, 2).level(0.4f) + slam + printer +
            melody("C6 G6", 0.1f, chime, 0.8f).level(0.4f).after(1.6f))
        .room(0.8f)
        .level(0.75f);
}

Samples roar() {
    const Wave warning =
        growl(1.3f, {32, 48}, 0.9f).mouth(Vowel::Oo, Vowel::Oh, 2.5f).fade(0.3f, 0.1f).level(0.6f);
    const Wave bellow =
        growl(1.8f, {70, 110, 45}, 1, 3).mouth(Vowel::Ah, Vowel::Oh, 2).distorted(4).fade(0.03f, 0.9f);
    // The bellow comes in at 1.2 s, just ahead of the moment the arms are fully out (kStrikes, 1.3
    // s, in addAttack); what sounds before it is the players' warning.
    return (warning + bellow.level(1).after(1.2f) + thud(0.5f, 50).after(1.4f)).room(1.2f, 0.35f).level(0.9f);
}

void addHatch(Builder counter) {
    const Shape recess = slab(kLow, kHigh).openTowards(-kForward);
    // Both ends along z are opened and the faces turned inwards, so the side walls, floor and
    // ceiling are seen from within. The nearly black plate below then closes the view at z = 1.6.
    counter.shape(recess.openTowards(kForward).insideOut(), panelled(rgb(0x6a6e70)));
    counter.shape(plate({kHigh.x - kLow.x, kHigh.y - kLow.y}).at({0, 2, kBackOfShelf}),
                  glowing(rgb(0x020203)));
    // Covers the full width and height of the opening but only from z = 0 to 0.1, in front of both
    // rows of drop points.
    counter.blocker(slab(kLow, {kHigh.x, kHigh.y, 0.1f}));
    // The top of the ledge is at kLow.y, level with the shelf; the bell and the tray's trigger box
    // start from the same height.
    counter.solid(slab({-2.6f, 0.88f, kLedge}, {2.6f, kLow.y, 0}), darkSteel);
    counter.solid(slab({-2.4f, 0, kLedge + 0.2f}, {2.4f, 0.88f, 0}), ribbed(rgb(0x8a3a2c)));
    counter.shape(slab({kHigh.x, kLow.y, -0.14f}, {kHigh.x + 0.3f, kHigh.y, 0}).andMirrored(), hazardStripes);
    counter.shape(slab({-2.7f, kHigh.y, -1.3f}, {2.7f, kHigh.y + 0.45f, 0}), darkSteel);
    counter.shape(slab({-2, kHigh.y - 0.04f, -0.95f}, {2, kHigh.y, -0.75f}), warmGlow);
    counter.lamp({0, 2.6f, -1.4f}, rgb(0xffd9a0), 7, 0.9f);
    counter.lamp({0, 2.4f, 0.4f}, rgb(0xffd9a0), 3.5f, 0.6f);
    fixtures::lettering(counter.child("instructions", {0, kHigh.y + 0.22f, -1.32f}),
                        "Hand in your goods. Ring once and wait.", {5.1f, 0.36f}, theme::amber);
}

void addBell(Builder counter, ActionSellItem& sales) {
    const Builder stand = counter.child("bell stand", {2.05f, kLow.y, -0.65f});
    stand.shape(cylinder(0.17f, 0.05f).at(kUp * 0.025f), rubber);
    const Builder dome = stand.child("dome", kUp * 0.06f);
    dome.shape(
        lathe({{0.15f, 0}, {0.13f, 0.08f}, {0.07f, 0.135f}, {0.015f, 0.15f}, {0.03f, 0.2f}, {0, 0.21f}}),
        brass);
    auto& animator = stand.add<Animator>();
    animator.addState("still");
    // The dome tips 9 degrees at 0.05 s, swings back to -6 at 0.15 s and rests at 0.3 s.
    animator
        .addState("rung", Clip().turn(dome, {{0, {}}, {0.05f, {0, 0, 9}}, {0.15f, {0, 0, -6}}, {0.3f, {}}}))
        .onTrigger("ring", 0);
    // The handle is on a child of its own and is 0.6 wide, against 0.34 for the stand, which makes
    // a small bell easier to aim at.
    stand.child("bell")
        .handle({0.6f, 0.55f, 0.6f}, kUp * 0.2f)
        .usable("Ring the bell",
                {onEveryPeer({playSound(deskBell, {.range = 35}), trigger(animator, "ring")}),
                 onHost(call(sales, &ActionSellItem::RingBell))});
}

// Builds the slip, points the sale's text fields at its figures and returns it hidden; addPayout
// decides when it is seen.
Object& addReceipt(Builder counter, ActionSellItem& sales) {
    constexpr float kSide = 20, kNumbers = 80;
    Object& slip = image(overlay(counter, "receipt", 2).object(), "slip",
                         at(align::topRight, {-24, -96}, {320, 350}), nullptr, theme::paper)
                       .object();
    constexpr TextStyle kWords{.size = 20, .color = theme::ink, .alignment = align::topLeft};
    constexpr TextStyle kFigures{.size = 20, .color = theme::ink, .alignment = align::topRight};
    label(slip, "Receipt", row(6, 40, kSide), {.size = 28, .color = theme::ink, .typeface = Typeface::Bold});
    // The two rules frame the goods: the first is at 48, the goods fill 56 to 242, and the second
    // is at 244, just above the totals that start at 252.
    for (const float fromTop : {48.0f, 244.0f})
        image(slip, "rule", row(fromTop, 2, kSide), nullptr, theme::ink);
    Object& goods = group(slip, "goods", row(56, 186, kSide)).object();
    sales.soldItemsNamesText = text(goods, "sold names", stretch(0, 0, kNumbers - 30, 0), {}, kWords);
    // Names and prices are two separate text blocks that match line by line. A wrapped name would
    // push the names below it out of step with their prices.
    sales.soldItemsNamesText->wraps = false;
    sales.soldItemsPricesText = text(goods, "sold prices", stretch(), {}, kFigures);

    float fromTop = 252;
    const auto addLine = [&](const std::string& key, std::string name) -> Text& {
        // std::exchange returns the current offset and moves fromTop on by 29, so the three totals
        // start at 252, 281 and 310 and end at 339, inside the slip's height of 350.
        Object& line = group(slip, "line", row(std::exchange(fromTop, fromTop + 29), 29, kSide)).object();
        label(line, key, stretch(0, 0, kNumbers, 0), kWords);
        return text(line, std::move(name), stretch(), {}, kFigures);
    };
    sales.totalValueText = addLine("Total value", "receipt total");
    sales.companyRate = addLine("Company rate", "receipt rate");
    sales.companyCheckout = addLine("Paid", "receipt payout");
    sales.companyCheckout->typeface = Typeface::Bold;
    sales.companyCheckout->object().add<PayCheckTextTag>();
    slip.setActive(false);
    return slip;
}

/// The shutter slams, and when it goes up again the shelf is bare.
void addPayout(Builder counter, ActionSellItem& sales) {
    constexpr float kShut = 0.3f, kReceiptSeconds = 9;
    // The shutter is as high as the opening, 2 units. It rests centred at y = 4, covering 3 to 5,
    // and a move down by its own height centres it at 2, covering exactly 1 to 3.
    const Vec3 size{kHigh.x - kLow.x, kHigh.y - kLow.y, 0.08f}, down = kDown * size.y;
    // The animator is on the runner while the clip moves the shutter below it, relative to where
    // the shutter was placed.
    const Builder runner = counter.child("shutter runner");
    const Builder shutter = runner.child("shutter", {0, kHigh.y + size.y / 2, 0.1f});
    shutter.shape(box(size), ribbed(rgb(0x8d9296)));
    auto& animator = runner.add<Animator>();
    animator.addState("up");
    // Closed from 0.3 s to 1.8 s, then up again by 3 s. The goods have to vanish within the closed
    // span.
    animator.addState("taking", Clip().offset(shutter, {{0, {}}, {kShut, down}, {1.8f, down}, {3, {}}}))
        .onTrigger("take", 0);

    Object& receipt = addReceipt(counter, sales);
    // Passes 0.6 as the delay for removing the items, twice the closing time, so they go while the
    // shutter hides the shelf. The receipt appears at once and stays for 9 s.
    sales.takeItem = counter.event(call(sales, &ActionSellItem::removeItemsAfter, 2 * kShut),
                                   inHostOrder({trigger(animator, "take"), playSound(payout, {.range = 45}),
                                                show(receipt), after(kReceiptSeconds, {hide(receipt)})}));
}

/// A chain of tapering joints along -z that writhes for as long as the clip lasts.
void addTentacle(Builder root, Clip& writhing, float phase) {
    // Six joints of 0.95 give an arm 5.7 long, enough to reach from the back of the shelf at z =
    // 1.6 to about z = -4. The last beat is at 14 * 0.22 = 3.08 s, just before the beast is hidden
    // at 3.2 s.
    constexpr int kJoints = 6;
    constexpr float kLength = 0.95f, kBeat = 0.22f;
    Builder joint = root;
    for (int i = 0; i < kJoints; ++i) {
        // Runs from 0.285 at the root through 0.15 halfway to 0.015 at the tip. Each rod ends with
        // the radius the next one starts with, so the joints meet without a step.
        const auto radius = [](int at) { return 0.27f * (1 - float(at) / kJoints) + 0.015f; };
        // Each joint is a child of the one before, so bends add up along the arm. The first has no
        // offset because the root already stands in the right place.
        joint = joint.child("joint", kForward * (i == 0 ? 0 : -kLength));
        joint.shape(rod(kForward * 0.1f, kForward * -kLength, radius(i), 6, radius(i + 1)),
                    fabric(rgb(0x6e2f48)));
        joint.shape(cone(0.06f, 0, 0.16f, 3).at({0, radius(i) + 0.02f, -0.2f}).row(2, kForward * -0.45f),
                    fabric(rgb(0xe8d8b8)));
        Keys<Vec3> keys;
        for (int beat = 0; beat <= 14; ++beat) {
            // Each joint lags the one before by 0.9 radians, which makes the bend travel outwards.
            // The swing grows by 5 degrees a joint, so joint 0 keeps still and joint 5 turns up to
            // 25 degrees.
            const float wave = phase + 1.3f * float(beat) - 0.9f * float(i), reach = 5.0f * float(i);
            keys.push_back(
                {kBeat * float(beat), {reach * 0.7f * std::cos(wave), reach * std::sin(1.2f * wave), 0}});
        }
        writhing.turn(joint, std::move(keys));
    }
}

/// What lives behind the counter gives a moment's warning, in which a player can run.
void addAttack(Builder counter, ActionSellItem& sales) {
    // Seconds from the start of the attack, except kReach, which is a distance. The eyes and the
    // roar come at 0, the arms are out at 1.3, touch kills from 1.5 to 2.6, and everything is gone
    // at 3.2.
    constexpr float kStrikes = 1.3f, kWithdraws = 2.6f, kOver = 3.2f, kReach = 4;
    const Builder beast = counter.child("beast", {0, 2, kBackOfShelf}).hidden();
    const Shape eye = sphere(0.13f, 5).scaled({1.5f, 0.6f, 0.4f}).turned({0, 0, 20});
    beast.shape((eye.at({0.4f, 0.5f, -0.05f}) + eye.at({1, 0.7f, -0.05f})).andMirrored(), redGlow);
    beast.lamp({0, 0, -2}, rgb(0xff3018), 8, 1).baked = false;

    // One clip collects the tracks of all four arms, so they run on a single clock; the phase of
    // 2.3 * x keeps them from moving alike.
    Clip lashing;
    const Builder arms = beast.child("arms");
    for (const float x : {-1.4f, -0.5f, 0.5f, 1.4f})
        addTentacle(arms.child("tentacle", {x, std::abs(x) > 1 ? 0.15f : -0.3f, 0}, {0, -8 * x, 0}), lashing,
                    2.3f * x);
    // The arms lie along -z, so squeezing z to 0.02 folds them flat against the back of the shelf.
    // Scaling back to 1 within 0.25 s is the strike.
    const Vec3 coiled{1, 1, 0.02f};
    lashing.scale(arms,
                  {{kStrikes - 0.25f, coiled}, {kStrikes, Vec3(1)}, {kWithdraws, Vec3(1)}, {kOver, coiled}});
    // Keeps the flattened arms out of sight until 1.05 s, so that only the eyes and their light
    // show during the warning.
    lashing.activity(arms, {{0, false}, {kStrikes - 0.25f, true}});
    // The clip is moved away here, so every track has to be added before this line.
    beast.add<Animator>().addState("lashing", std::move(lashing));

    const Builder reach = counter.child("reach of the beast").hidden();
    // Covers z from 0 to -4 in front of the wall, about as far as the arms stretch. It starts
    // hidden, and the event below shows it only while the arms are out.
    reach.triggerBox({6, 4, kReach}, {0, 2, -kReach / 2});
    reach.extend(reach.add<OnTriggerEnterEvent>(), {killPlayer()});
    sales.krakenAtack =
        counter.event(inHostOrder({show(beast), playSound(roar, {.range = 70}),
                                   after(kStrikes + 0.2f, {show(reach), shakeCamera(1, 0.05f)}),
                                   after(kWithdraws, {hide(reach)}), after(kOver, {hide(beast)})}));
}

} // namespace

void addCounter(Builder counter) {
    addHatch(counter);
    // The front, the opening and the ledge, but not the air above the ledge, through which the bell is seen.
    const Builder desk = counter.child("counter", kUp * kLow.y)
                             .handle({4.4f, 1.6f, 0.3f}, {0, 0.8f, -0.15f})
                             .handle({5.2f, 0.06f, -kLedge}, kForward * (kLedge / 2))
                             .handle({5.2f, kLow.y, 0.3f}, {0, -kLow.y / 2, kLedge + 0.05f});
    auto& sales = desk.add<ActionSellItem>();
    desk.usable("Sell item", {call(sales, &ActionSellItem::StartAction)});
    sales.seconds = 1.5f;
    sales.emptyHands = desk.sound(sounds::error, {.range = 0, .volume = 0.6f});
    sales.putItem = desk.sound(scrape);
    // Ten places in two rows, both between the barrier at 0.1 and the back at 1.6. Each row lists
    // its ends and middle first and the gaps between them last.
    for (const float z : {0.5f, 1.15f})
        for (const float x : {-1.7f, 0.0f, 1.7f, -0.85f, 0.85f})
            sales.targets.emplace_back(counter.child("drop point", {x, kLow.y, z}));
    sales.companyRateTMPR =
        addDisplay(counter.child("rate sign", {-3.7f, 2.3f, -0.1f}), {1.8f, 1.3f}, "Buying at", theme::good);

    const Builder tray = counter.child("tray");
    // A box over the ledge from y = 1 to 1.5 and z = -0.775 to -0.025, so goods laid on the ledge
    // are noticed without reaching into the opening.
    tray.triggerBox({5, 0.5f, 0.75f}, {0, kLow.y + 0.25f, -0.4f});
    tray.add<SellItemOnTrigger>().actionSellItem = sales;

    addBell(counter, sales);
    addPayout(counter, sales);
    addAttack(counter, sales);
}

} // namespace content
