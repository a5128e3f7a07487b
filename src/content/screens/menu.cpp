#include "content/screens/menu.h"

#include "content/avatar/player.h"
#include "content/economy/economy.h"
#include "content/kit/icons.h"
#include "content/kit/sounds.h"
#include "content/kit/wires.h"
#include "content/online/online.h"
#include "content/screens/local_play.h"
#include "content/screens/pop_up.h"
#include "content/screens/settings.h"
#include "content/ship/hull.h"
#include "content/ship/space.h"
#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "engine/ui/key_binding.h"
#include "game/common/constants.h"
#include "game/common/funnel.h"
#include "game/common/localization.h"
#include "game/common/markers.h"
#include "game/common/object_actions.h"
#include "game/session/greeting.h"
#include "game/session/loading_screen.h"
#include "game/session/managers.h"
#include "game/shell/menu.h"

namespace content {
using namespace widgets;
namespace {

constexpr float kMargin = 72;
/// The game has no store page; this address is reserved for examples.
constexpr const char* kRatingLink = "https://example.org/salvage-crew";

void addBackdrop(Builder scene) {
    addOuterSpace(scene);
    Builder ship = scene.child("ship model");
    buildHull(ship);
    buildCabin(ship);
    ship.add<Animator>().addState(
        "adrift", Clip().looping().turn(ship, {{0, {0, 0, -2}}, {9, {1.5f, 4, 2}}, {18, {0, 0, -2}}}));

    Builder camera = scene.child("camera", {-10, 4.5f, -25}, {6, 4, -5});
    auto& view = camera.add<Camera>();
    view.isMain = true;
    view.fieldOfView = 46;
    camera.add<PostProcessing>();
    camera.add<Listener>();
    camera.soundLoop(sounds::menuMusicLoop, {.range = 0, .volume = 0.5f});
}

void addTitle(Object& home) {
    constexpr TextStyle kTitle{
        .size = 84, .alignment = align::left, .typeface = Typeface::Bold, .shadow = true};
    text(home, "title", at(align::topLeft, {kMargin - 4, -44}, {760, 110}), "SALVAGE CREW", kTitle);
    image(home, "title stripes", at(align::topLeft, {kMargin, -156}, {160, 20}), theme::stripes);
    label(home, "Bring it back. Meet the quota.", at(align::topLeft, {kMargin + 176, -148}, {460, 36}),
          {.color = theme::paper, .alignment = align::left, .shadow = true});

    Text& version =
        text(home, "version", at(align::bottomRight, {-24, 16}, {240, 30}), {},
             {.size = theme::smallText, .color = theme::dimAmber, .alignment = align::right, .shadow = true});
    version.object().add<VersionText>().versionText = version;

    image(home, "language sign", at(align::topRight, {-314, -36}, Vec2(36)), icons::globe);
    Dropdown& languages =
        dropdown(home, "language", at(align::topRight, {-24, -24}, {280, theme::touchSize}));
    languages.object().add<LanguageSelectDropdown>().dropdown = languages;
}

Object& addLoadingScreen(Builder scene) {
    constexpr int kAboveMenu = 10;
    Builder holder = scene.child("loading");
    Object& screen = overlay(holder, "loading screen", kAboveMenu).object();
    screen.setActive(false);
    holder.add<loadingScreenTag>().loadingScreen = screen;
    image(screen, "cover", stretch(), nullptr, theme::ink).blocksPointers = true;
    label(screen, "Connecting...", at(align::center, {0, -40}, {700, 50}), {.size = theme::headingText});

    Image& wheel = image(screen, "wheel", at(align::center, {0, 60}, Vec2(90)), icons::gear);
    screen.add<Animator>().addState(
        "turning", Clip().looping().rotation(wheel.object(), {{0, {}}, {2.5f, {0, 0, -360}}}, Ease::Linear));

    auto& loading = screen.add<LoadingScreen>();
    loading.popUpPrefab = templates::popUp;
    Button& cancel = button(screen, "Cancel", at(align::center, {0, -140}, {280, theme::touchSize}));
    cancel.clicked.connect(loading, &LoadingScreen::StopLoading);
    cancel.object().setActive(false);
    loading.closeButton = cancel.object();
    return screen;
}

void addPopUps(MenuParts& menu, MainMenu& mainMenu) {
    const Notice welcome =
        addNotice(menu.popUps, "welcome", "Welcome aboard",
                  "Fly to a moon, carry salvage back to the ship, and sell it at the company building. "
                  "You have three days to meet each quota. Stay close to your crew.");
    welcome.addAnswer("OK").object().add<KeyBinding>(Key::Enter);
    menu.scene.child("first run").add<FirstTimeLoadUI>().showPopUp.connect([&root = welcome.dialog.root] {
        root.setActive(true);
    });

    const Notice rating = addNotice(menu.popUps, "rate us", "Enjoying the job?",
                                    "A rating helps other crews to find the game.");
    auto& asker = menu.scene.child("rating").add<RateUsPopUp>();
    asker.popUp = rating.dialog.root;
    rating.addAnswer("Rate", 0, 3).clicked.connect([&mainMenu] { mainMenu.OpenLink(kRatingLink); });
    rating.addAnswer("Later", 1, 3).clicked.connect(asker, &RateUsPopUp::ShowLater);
    rating.addAnswer("No, thanks", 2, 3);
}

} // namespace

Button& MenuParts::addHomeButton(const std::string& key, Emphasis emphasis) {
    constexpr float kHeight = 68, kStride = 84, kFirst = 250;
    return button(home, key,
                  at(align::topLeft, {kMargin, -kFirst - kStride * float(homeButtons++)}, {360, kHeight}),
                  emphasis);
}

Dialog MenuParts::addPage(const std::string& name, const std::string& titleKey, Vec2 size) const {
    const Dialog page = dialog(pages, name, titleKey, size);
    page.root.setActive(false);
    Button& back =
        iconButton(*page.body.parent(), "back", at(align::topRight, {-14, -12}, Vec2(52)), icons::close);
    back.object().add<KeyBinding>(Key::Escape);
    back.clicked.connect([&root = page.root] { root.setActive(false); });
    return page;
}

void MenuParts::equip(CrewManager& manager) const {
    Builder holder = scene.on(manager.object());
    manager.playerPrefab = templates::player;
    manager.onlineScene = Constants::SpaceVoidSceneName;
    manager.offlineScene = "menu";
    manager.spawnPoint = holder.child("spawn point", {0, 1.05f, 0});
    manager.popUpPrefab = templates::popUp;
}

void buildBoot(Builder& scene) {
    scene.child("funnel").add<FunnelMarkManager>();
    Builder greeter = scene.child("greeter");
    greeter.add<ServerMsgHandler>().PopUpPrefab = templates::popUp;
    addOnlineServices(scene);
    Builder start = scene.child("start");
    start.add<AutoLanguageSelect>();
    start.event(action<ActionLoadScene>([](auto& load) { load.sceneIndexToLoad = scenes::kMenu; }))
        .actionOnStart = true;
}

void buildMenu(Builder& scene) {
    addBackdrop(scene);
    Object& canvas = overlay(scene, "menu").object();
    Object& home = group(canvas, "home").object();
    Object& pages = group(canvas, "pages").object();
    MenuParts menu{scene, pages, group(canvas, "pop-ups").object(), home, addLoadingScreen(scene)};
    auto& mainMenu = canvas.add<MainMenu>();
    addTitle(home);

    addLocalPlay(menu);
    addSaveSlots(menu);
    addOnlinePlay(menu);
    addSettings(menu);
    button(home, "Quit", at(align::bottomLeft, {kMargin, 48}, {200, theme::touchSize}))
        .clicked.connect(mainMenu, &MainMenu::Quit);
    addPopUps(menu, mainMenu);

    auto& milestone = canvas.add<ActionTrackFunnel>();
    milestone.trigerOnEnable = true;
    milestone.step = 1;
    milestone.eventName = "opened the menu";
}

} // namespace content
