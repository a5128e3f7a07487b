#pragma once

#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/economy/teleporter.h"
#include "game/player/controller.h"
#include "game/player/player_health.h"
#include "play/economy/stage.h"
#include "play/items/stage.h"

namespace rig {

inline float healthOf(Phone& phone) {
    return phone.mine<PlayerHealth>().healthPoints;
}

inline Vec3 groundAt(Phone& phone, float x, float z) {
    return phone.shared<Physics>().raycast({{x, 20, z}, kDown}, 40, layers::kSolid).value().point;
}

/// From the ground before them, wherever they stand.
inline InventoryItem& hand(Phone& phone, const std::string& itemName) {
    InventoryItem& item =
        phone.crew.spawnItem(itemName, phone.position() + phone.body().forward() + kDown * 0.9f);
    phone.crew.wait(0.4f);
    phone.pickUp(itemName);
    return item;
}

inline void buy(Phone& phone, const std::vector<std::string>& wares) {
    phone.crew[0].the<TerminalShop>().Money = 2000;
    openTerminal(phone, "Shop");
    for (const std::string& ware : wares) phone.tap("Buy " + ware);
    phone.tap("Order").tap("leave terminal").crew.wait(0.2f);
}

inline constexpr Vec3 kAtPanel{-1.5f, 0, -4.7f};

/// Steps the teleporter's selector to that player. Each phone steps through the crew in the order in which
/// it met them.
inline void aimTeleporterAt(Phone& worker, std::string_view nickname) {
    worker.placeAt(kAtPanel);
    for (int i = 1;
         i < worker.crew.size() && !worker.the<SelectTargetToTeleport>().targetText->text.ends_with(nickname);
         ++i)
        worker.use("previous target").crew.wait(0.2f);
}

/// They walk as somebody with that load does, and no slope is open to them that should not be.
inline void expectOnFoot(Phone& phone, float load = 0) {
    const auto& walker = phone.mine<FP_Controller>();
    EXPECT_TRUE(walker.isEnabled());
    EXPECT_FLOAT_EQ(walker.GetWeightCoef(), 1 - load / 80);
    EXPECT_EQ(walker.controller->slopeLimit, 50);
}

} // namespace rig
