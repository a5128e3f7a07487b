#include "content/screens/local_play.h"

#include "content/screens/pop_up.h"
#include "game/session/local_play.h"

namespace content {
using namespace widgets;

void addLocalPlay(MenuParts& menu) {
    const Dialog page = menu.addPage("local play page", "Local play", {760, 340});
    menu.addHomeButton("Local play", Emphasis::Primary).clicked.connect([&root = page.root] {
        root.setActive(true);
    });

    Builder holder = menu.scene.child("local game");
    auto& manager = holder.add<NetworkManagerLan>();
    menu.equip(manager);
    manager.connectUI = page.root;
    auto& lan = holder.add<NetworkDiscoveryHUD>();
    lan.networkDiscovery = holder.add<Discovery>();
    lan.crossScenePopUpPrefab = templates::popUp;

    label(page.body, "One player hosts. The others join from the same network.", row(0, 90),
          {.color = theme::paper});
    constexpr Vec2 kButton{344, 84};
    button(page.body, "Host", at(align::bottomLeft, {}, kButton), Emphasis::Primary)
        .clicked.connect(lan, &NetworkDiscoveryHUD::Host);
    Button& join = button(page.body, "Join", at(align::bottomRight, {}, kButton));
    // The search has no end of its own; the loading screen's time-out gives it one.
    join.clicked.connect([&screen = menu.loadingScreen] { screen.setActive(true); });
    join.clicked.connect(lan, &NetworkDiscoveryHUD::Join);
}

} // namespace content
