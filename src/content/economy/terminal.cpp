/*
 * Builds the ship's terminal: a desk whose monitor shows an idle sign, an "In use" sign or the
 * opened screen. Using the idle sign takes the player's controls and marks the terminal busy, and
 * one exit event releases it again, so each way out has to go through that event. The screen is a
 * canvas of three tabbed pages with a camera of its own. The shop component sits on the desk and
 * is shared by the Shop page and the money readout. The exit event has to exist before the screen,
 * because the close button and the camera set-up are wired to it.
 */
#include "game/economy/terminal.h"

#include "content/economy/parts.h"
#include "content/kit/fixtures.h"
#include "content/kit/synth.h"
#include "content/kit/widgets.h"
#include "content/kit/wires.h"
#include "content/ship/hull.h"
#include "content/ship/ship.h"
#include "game/crew/spectator.h"
#include "game/economy/counter.h"
#include "game/economy/shop.h"
#include "game/player/pointer_capture.h"
#include "game/shell/menu.h"
#include "game/sync/late_join.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;
using namespace widgets;

constexpr Vec2 kGlass{0.96f, 0.54f};
constexpr float kTabHeight = 76;

// The two dots in the melody hold the chime back for two steps of 0.08 s, so E5 enters at 0.16 s,
// while the 0.25 s sweep is still rising.
Samples powerUp() {
    return (sine(0.25f, {300, 1400}).fade(0.01f, 0.1f).level(0.4f) + melody(". . E5 B5", 0.08f, chime))
        .level(0.3f);
}

Samples powerDown() {
    return (sine(0.3f, {1100, 120}).decay(0.3f) + thud(0.08f, 160)).level(0.25f);
}

Samples counting() {
    return square(0.025f, 1500).lowPass(3000).decay(0.03f).repeated(7, 0.05f).level(0.15f);
}

/// Returns the monitor, with its origin in the middle of the glass.
Builder addDesk(Builder desk) {
    constexpr Material kCase = painted(rgb(0xc9bf9f));
    desk.solid(slab({-0.8f, 0.84f, -0.8f}, {0.8f, 0.91f, 0}), darkSteel);
    desk.solid(slab({-0.72f, 0, -0.62f}, {0.72f, 0.84f, 0}).openTowards(kDown), panelled(rgb(0x3d666b)));
    desk.shape(slab({-0.2f, 0.91f, -0.38f}, {0.2f, 1.2f, -0.1f}), rubber);
    const auto onKeyboard = [](const Shape& shape) {
        return shape.turned({-10, 0, 0}).at({0, 0.95f, -0.62f});
    };
    desk.shape(onKeyboard(box({0.76f, 0.05f, 0.26f})), kCase);
    // Ten keys at a pitch of 0.068 span 0.612 between the outer centres, hence the start at
    // -0.306, and three rows at 0.066 start at -0.066. Change a count or a pitch and the start
    // must follow, or the keys sit off centre. At 0.028 they lie just above the keyboard's top at
    // 0.025.
    const Shape keys =
        plate({0.052f, 0.048f}).turned({90, 0, 0}).row(10, kRight * 0.068f).row(3, kForward * 0.066f);
    desk.shape(onKeyboard(keys.at({-0.306f, 0.028f, -0.066f})), rubber);

    const Builder monitor = desk.child("monitor", {0, 1.5f, -0.46f}, {6, 0, 0}).onLayer(layers::kTerminal);
    // The case is 0.4 deep and centred 0.21 back, so its face is at 0.01. The glowing plate lies
    // before it at 0.006, and the origin stays free for the canvas. Bringing these depths together
    // would make the surfaces flicker through each other.
    monitor.shape(bevelledBox({kGlass + 0.18f, 0.4f}, 0.04f).at(kForward * 0.21f), kCase);
    monitor.shape(plate(kGlass + 0.04f).at(kForward * 0.006f), glowing(theme::sunken));
    return monitor;
}

// Makes one line for each note and numbers the lines by scene, so the notes must be in the order
// of the scene indices, starting at the company and without gaps. Lines are 116 high at a stride
// of 134, which leaves 18 between them.
void addDestinationsPage(Object& page) {
    constexpr float kHeight = 116, kStride = 134, kButtonWidth = 470;
    constexpr const char* kNotes[] = {
        "Sell your salvage here. Buying today at:",
        "Salt flats. A small facility with light salvage. A good place to start.",
        "A red canyon. A larger facility, better finds, more danger.",
        "A misty marsh. The richest finds, and the worst company."};
    auto& computer = page.add<Computer>();
    computer._selected = theme::amber;
    computer._diselected = theme::raised;
    for (int scene = scenes::kCompany; const char* note : kNotes) {
        Object& line =
            group(page, "destination", row(kStride * float(scene - scenes::kCompany), kHeight)).object();
        Button& choice = button(line, std::string(Constants::MoonsNameBySceneIndex(scene)),
                                at(align::left, {}, {kButtonWidth, kHeight}));
        choice.object().getInChildren<Text>()->size = theme::headingText;
        // The scene is captured by value because the loop goes on to change it. The computer and
        // the button are captured by reference, so both must live as long as the click can fire.
        choice.clicked.connect(computer, [&computer, &choice, scene] {
            computer.SelectMoon(scene);
            computer.SelectButton(choice.object());
        });
        computer.buttons.emplace_back(choice.object());

        // Only the company's line shows a take rate. Its note ends 170 short of the right edge to
        // make room, while the moons' notes run the full width.
        const float rateWidth = scene == scenes::kCompany ? 170 : 0;
        label(line, note, stretch(kButtonWidth + theme::padding, 4, rateWidth, 4),
              {.size = 28, .color = theme::paper, .alignment = align::left});
        if (rateWidth > 0)
            line.add<CompanyTakeRateTag>().comanyTakeRate =
                text(line, "take rate", at(align::right, {}, {rateWidth, kHeight}), {},
                     {.size = 56, .color = theme::good, .typeface = Typeface::Bold});
        ++scene;
    }
}

// Both sums belong to one TerminalScan, so a single button serves them. The component keeps
// references to the texts that addSum returns, which is why addSum hands back the number and not
// its panel.
void addValuePage(Builder page) {
    const auto addSum = [&](Vec2 side, const std::string& key, std::string name, Color color) -> Text& {
        Object& box = panel(page, "sum", at(side, {0, 40}, {590, 340})).object();
        label(box, key, row(40, 60, theme::padding), {.size = theme::headingText, .color = theme::paper});
        return text(box, std::move(name), row(120, 160, theme::padding), {},
                    {.size = 120, .color = color, .typeface = Typeface::Bold});
    };
    auto& scan = page.add<TerminalScan>();
    scan.insideAmountText = addSum(align::left, "Inside the ship", "value inside", theme::good);
    scan.outsideAmountText = addSum(align::right, "Outside the ship", "value outside", theme::amber);
    scan.scanEvent = page.event(playSound(counting, {.range = 0}));
    button(page, "Count again", at(align::bottom, {}, {400, kTabHeight}))
        .clicked.connect(scan, &TerminalScan::Scan);
}

/// Returns the pages, of which the first is shown.
std::vector<Builder> addTabs(Builder screen, const std::vector<std::string>& keys) {
    constexpr float kWidth = 270, kTop = 2 * theme::padding + kTabHeight + theme::gap;
    auto& tabs = screen.add<SelectEffect>();
    tabs._selected = theme::amber;
    tabs._diselected = theme::raised;
    image(screen, "rule", row(kTop - theme::padding, 2, theme::padding), nullptr, theme::dimAmber);
    Object& holder =
        group(screen, "pages", stretch(theme::padding, theme::padding, theme::padding, kTop)).object();

    std::vector<Builder> pages;
    for (const std::string& key : keys) {
        // The number of pages made so far is also the index of the tab, so the third tab starts
        // two widths and two gaps right of the padding.
        const float x = theme::padding + (kWidth + theme::gap) * float(pages.size());
        Button& tab = button(screen, key, at(align::topLeft, {x, -theme::padding}, {kWidth, kTabHeight}));
        tab.object().getInChildren<Text>()->size = 30;
        Object& page = group(holder, "page").object();
        // Only the first page starts active, and its tab is the one marked as selected, so that
        // the highlight and the visible page agree from the start.
        page.setActive(pages.empty());
        if (pages.empty()) tabs._firstButtonToSelect = tab.object();
        // Walks all children of the holder and leaves just this tab's page active. Anything else
        // put into the holder would therefore be switched off by every click on a tab.
        tab.clicked.connect(tabs, [&tabs, &tab, &holder, &page] {
            tabs.SelectButton(tab.object());
            for (Object* each : holder.children()) each->setActive(each == &page);
        });
        pages.push_back(screen.on(page));
    }
    return pages;
}

// Fills the opened screen and connects it to the shop and the exit event. The pages are taken by
// index, so the order of the tab names and the three calls below must change together.
void addScreen(Builder open, const ShipParts& ship, TerminalShop& shop, Event& exit) {
    Canvas& canvas = worldScreen(open, "terminal screen", kGlass);
    const Builder screen = open.on(canvas.object()).onLayer(layers::kTerminal);
    image(screen, "tube", stretch(), nullptr, theme::ink);
    const std::vector<Builder> pages = addTabs(screen, {"Destinations", "Shop", "Cargo value"});
    addDestinationsPage(pages[0]);
    addShopPage(pages[1], shop, catalogue(ship));
    addValuePage(pages[2]);

    // The money is placed on the screen itself and not on a page, so it stays in view whichever
    // tab is chosen.
    shop.moneyAmount =
        text(screen, "money", at(align::topRight, {-130, -theme::padding}, {260, kTabHeight}), {},
             {.size = 48, .color = theme::good, .alignment = align::right, .typeface = Typeface::Bold});
    Button& close = iconButton(screen, "leave terminal",
                               at(align::topRight, Vec2(-theme::padding), Vec2(kTabHeight)), icons::close);
    // Escape is bound to the close button, so the key and the click share one way out and run the
    // same exit event.
    close.object().add<KeyBinding>(Key::Escape);
    close.clicked.connect(exit, &Event::CallActions);

    // This camera stands 0.9 before the glass and is given the terminal layer alone. Whatever
    // should appear on the opened screen must be on that layer, and the signs on the default layer
    // stay out of its picture.
    auto& camera = open.child("terminal camera", kForward * -0.9f).add<Camera>();
    camera.order = 5;
    camera.clear = Camera::Clear::Color;
    auto& view = open.add<SetUpWorldCanvasCamera>();
    view.computerCanvas = canvas;
    view.canvasCamera = camera;
    view.targetLayerMask = LayerMask{layers::kTerminal};
    view.usePcEvent = exit;
    view.delay = 0.2f;
}

// Guards the return of the controls on exit: a player who needs revival may leave the terminal
// too, but must not be able to move again by doing so.
bool isAlive(Runtime& runtime) {
    return !needsRevival(runtime);
}

} // namespace

TerminalShop& addTerminal(const ShipParts& ship) {
    // The desk's back edge is at its local z = 0, so placing the origin on the hull's side and
    // turning it by -90 degrees puts its back to the wall.
    const Builder desk = ship.root.child("terminal desk", {-hull::kHalfWidth, 0, 3.2f}, {0, -90, 0});
    const Builder monitor = addDesk(desk.surface(surfaces::metal));
    const auto addStatus = [&](std::string name, const std::string& key, Color color) {
        // The signs go back to the default layer because the monitor's own layer is the terminal
        // camera's. The offset of 0.004 lifts the lettering off the glass.
        const Builder status = monitor.child(std::move(name), kForward * -0.004f).onLayer(layers::kDefault);
        fixtures::lettering(status, key, {0.86f, 0.2f}, color);
        return status;
    };
    // From the top of the screen down over the keyboard, short of the desk's front edge.
    const Builder idle =
        addStatus("terminal", "Terminal", theme::amber).handle({1.3f, 1.0f, 0.5f}, {0, -0.1f, -0.14f});
    const Builder taken = addStatus("terminal in use", "In use", theme::danger).hidden();

    // The two signs are always swapped as a pair. The handle for using the terminal is on the idle
    // sign, so hiding that sign while the terminal is busy also takes away the means to use it.
    auto& busy = desk.add<SyncEventStateOnConnection>();
    busy.localActive = desk.event(hide(idle), show(taken));
    busy.localInactive = desk.event(show(idle), hide(taken));
    const auto setBusy = [&](bool state) {
        return inHostOrder({call(busy, &SyncEventStateOnConnection::SyncState, state)});
    };
    auto& check = desk.add<computerEventTag>();
    check.ActivateEvent = desk.actions({setBusy(false)}).front();

    const Builder open = monitor.child("open terminal").hidden();
    // Closes the screen, gives the controls back if the player is alive, and frees the terminal.
    // Freeing it does not depend on being alive, or a player who died at the screen would keep it
    // busy for the others.
    Event& exit = desk.event(hide(open), when(isAlive, {setControls(true, true)}), setBusy(false),
                             playSound(powerDown, {.range = 0}));
    open.add<NeedsPointerTag>();
    open.add<ComputerTag>().ExitComputer = exit;
    // The confirmation stops a check that began before this player came.
    idle.usable("Use terminal",
                {action<ActionUseComputer>(), setControls(false, false), setBusy(true),
                 call(check, &computerEventTag::CmdConfirmUsingPC), playSound(powerUp, {.range = 0})});

    auto& shop = desk.add<TerminalShop>();
    addScreen(open, ship, shop, exit);
    return shop;
}

} // namespace content
