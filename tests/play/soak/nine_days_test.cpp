#include "content/items/item_list.h"
#include "game/common/constants.h"
#include "game/crew/roster.h"
#include "game/economy/destination_board.h"
#include "game/economy/quota.h"
#include "game/economy/shop.h"
#include "game/enemies/enemy_base.h"
#include "game/items/item.h"
#include "game/player/player_actions.h"
#include "game/player/player_health.h"
#include "game/session/travel.h"
#include "game/world/day_cycle.h"
#include "game/world/facility_generator.h"
#include "game/world/ship_visit.h"
#include "play/soak/monkey.h"

#include <malloc.h>

#include <set>

namespace {
using namespace rig;
using namespace game;

constexpr int kPlayers = 6, kDays = 9;

/// What every phone must agree on.
std::multiset<std::string> ledgerOf(Phone& phone) {
    const auto [collected, owed, daysLeft] = phone.the<quota>().GetQuotaData();
    std::multiset<std::string> lines{fmt::format(
        "money {}, quota {}/{}, days {}", phone.the<TerminalShop>().Money.get(), collected, owed, daysLeft)};
    for (const ClientInfo& entry : phone.mine<ClientsInLobby>().Clients)
        lines.insert(fmt::format("player {} {}", entry.playerId, entry.isSpectator ? "dead" : "alive"));
    for (const InventoryItem* item : phone.findAll<InventoryItem>(Inactive::Include))
        lines.insert(fmt::format("item {} {} {}", item->netId(), item->itemName,
                                 item->carrying ? "carried" : "loose"));
    return lines;
}

/// Sets the stage for each day, and lets mishaps befall the crew. The monkeys do the rest.
class Director {
public:
    explicit Director(std::uint64_t seed) : crew(kPlayers, seed), random_(seed), monkey_(seed + 1) {
        crew.spawnersRun = true;
        crew.beforeFrame = [this] {
            for (Phone* phone : crew.phones())
                if (isWild_ && phone != busy_ && phone->isInGame() && phone->hasFocus())
                    monkey_.fiddle(*phone, phone != &host());
        };
    }

    Crew crew;
    /// The kinds that have appeared.
    std::set<std::string> monsters;

    Phone& host() { return crew[0]; }

    void visit(int scene) {
        isWild_ = true;
        host().the<TerminalShop>().Money += 300;
        const auto templates = content::itemTemplates();
        for (int count = 0; count < 4; ++count)
            if (const auto name = random_.pick(templates).name; name != Constants::BodyItemName)
                crew.spawnItem(std::string(name), flattened(random_.inUnitSphere()));
        romp(4);
        if (isInSpace()) {
            host().the<DisplayLocationDestination>().TargetPlanet = scene;
            host().the<serverChangeTargetScene>().RequestSceneChange();
            crew.waitUntil([&] { return !isInSpace(); }, 5, "the launch");
        }
        // The hours pass quickly, so that every one of them has its turn to bring monsters.
        for (int hour = 0; hour < 15 && !isInSpace(); ++hour) {
            romp(3);
            if (auto* clock = host().find<DayCycle>()) clock->tik += 57;
        }
        if (!isInSpace()) host().the<ShipVisit>().RequestTakeOff();
        crew.waitUntil([&] { return isInSpace(); }, 30, "the return");
    }

    /// Ends the mishaps, and gives everything under way the time to arrive.
    void settle() {
        isWild_ = false;
        for (Phone* phone : crew.phones()) {
            Monkey::letGo(*phone);
            phone->link.stalled = false;
            phone->link.delay = 0;
            phone->setFocus(true);
        }
        crew.wait(kLinkTimeout + quota::kSecondsToReset);
        while (std::ssize(crew.phones()) < kPlayers) crew.addPhone().join();
        crew.wait(2);
    }

private:
    bool isInSpace() { return host().scenes().activeIndex() == scenes::kShip; }

    void romp(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            crew.wait(1);
            for (const EnemyBase* monster : host().findAll<EnemyBase>())
                monsters.insert(monster->object().name);
            for (int index = 1; index < crew.size(); ++index)
                if (crew.isOn(index) && !crew[index].isInGame()) crew.switchOff(index);
            if (const int index = random_.integer(0, crew.size()); crew.isOn(index)) befall(index);
            if (std::ssize(crew.phones()) < kPlayers && random_.chance(0.2f)) {
                busy_ = &crew.addPhone();
                busy_->join();
                busy_ = nullptr;
            }
        }
    }

    void befall(int index) {
        Phone& phone = crew[index];
        const bool isGuest = index != 0;
        phone.link.stalled = isGuest && random_.chance(0.1f);
        phone.link.delay = random_.real(0, 0.12f);
        phone.setFocus(!random_.chance(0.1f));
        auto* facility = host().find<FacilityGenerator>();
        const float fate = random_.real();
        if (fate < 0.04f)
            phone.mine<PlayerHealth>().Kill();
        else if (fate < 0.07f && isGuest)
            crew.switchOff(index);
        else if (fate < 0.1f && isGuest)
            phone.network().stop();
        else if (fate < 0.13f && isGuest)
            host().mine<ClientsInLobby>().kick(host().network().resolve(phone.network().localPlayer()->id()));
        else if (fate < 0.5f && facility && facility->GenerationDone())
            teleportPlayer(phone.body(), facility->GetRandomePoint() + kUp * 1.1f);
        else if (fate < 0.7f && !isInSpace())
            teleportPlayer(phone.body(), {0, 0.5f, -14});
    }

    Random random_;
    Monkey monkey_;
    Phone* busy_ = nullptr;
    bool isWild_ = false;
};

TEST(NineDays, OfRandomControlsAndMishapsLeaveEveryPhoneInAgreement) {
    const char* given = std::getenv("SALVAGE_SEED");
    const std::uint64_t seed = given ? std::strtoull(given, nullptr, 10) : 1;
    fmt::print("SALVAGE_SEED={} replays this run\n", seed);
    Director director(seed);
    std::vector<std::size_t> heap;
    for (int day = 0; day < kDays; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day + 1));
        director.visit(scenes::kFirstMoon + day % 3);
        if (day % 3 == 2) director.visit(scenes::kCompany);
        director.settle();
        const auto expected = ledgerOf(director.host());
        for (Phone* phone : director.crew.phones())
            ASSERT_EQ(phone->isInGame() ? ledgerOf(*phone) : expected, expected) << phone->nickname;
        heap.push_back(mallinfo2().uordblks);
    }
    EXPECT_GE(director.monsters.size(), 4u) << "the days were too short to test much";
    // The first round of moons fills the caches.
    EXPECT_LE(heap.back(), std::max(heap[2], heap[5]) * 115 / 100) << testing::PrintToString(heap);
}

} // namespace
