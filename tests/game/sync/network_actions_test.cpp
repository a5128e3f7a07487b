/*
 * Plays one set of networked actions on a host and two clients together and counts what ran on
 * which phone. The host spawns a single object that carries two events and two host-only actions,
 * and each phone works on its own copy of it. A test starts a copy on a chosen phone, lets the
 * messages travel, and then compares the counters of the three phones or the number of ship scenes
 * the host loaded.
 */
#include "content/kit/wires.h"
#include "game/common/constants.h"
#include "game/session/travel.h"
#include "game/sync/network_actions.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace content;

/// How often the effect has run on one phone.
struct Runs {
    int count = 0;
};

void buildSwitchboard(Builder& root) {
    // The counter belongs to the runtime that builds the object, so copies on different phones
    // count apart.
    const Wire count = call([&runs = root->runtime().shared<Runs>()] { ++runs.count; });
    root.add<Identity>();
    root.event(onEveryPeer(count)).object().name = "everywhere";
    root.event(ifHost({count})).object().name = "host only";
    auto& destroy = root.add<ActionDestroyNetworkGameobject>();
    destroy.Target = root;
    destroy.accountAuthority = true;
    auto& travel = root.add<serverChangeTargetScene>();
    travel.predefine = Constants::SpaceVoidSceneName;
    travel.onlyForServer = true;
}

constexpr Template kSwitchboard = templateOf<buildSwitchboard>("switchboard");

struct NetworkActions : testing::Test {
    Crew crew{3};
    int hostLoads = 0;

    NetworkActions() {
        // The template is allowed on the phones before the host spawns it; the wait below then
        // gives the copies time to appear.
        for (Phone* phone : crew.phones()) phone->network().allowSpawning(kSwitchboard);
        crew[0].network().spawn(crew[0].world().instantiate(kSwitchboard)).keepAcrossLoads();
        // The comparison adds 1 for the ship scene and 0 for other scenes.
        crew[0].scenes().loaded.connect([this](int index) { hostLoads += index == scenes::kShip; });
        crew.wait(0.1f);
    }

    template <class T>
    T& on(int phone, std::string_view name = "switchboard") {
        return crew[phone].object(name).require<T>();
    }
    std::vector<int> runs() {
        crew.wait(1);
        return {crew[0].shared<Runs>().count, crew[1].shared<Runs>().count, crew[2].shared<Runs>().count};
    }
};

TEST_F(NetworkActions, EachStartRunsOnceEverywhereEvenOnASlowLink) {
    crew[1].link.delay = 0.15f;
    on<Event>(1, "everywhere").CallActions();
    on<Event>(1, "everywhere").CallActions();
    // No time has passed since the two starts, so the caller must have run both by itself, before
    // a reply could cross its slow link. The final count of 3 then shows that the host's relay
    // does not run them there again.
    EXPECT_EQ(crew[1].shared<Runs>().count, 2);
    on<Event>(0, "everywhere").CallActions();
    EXPECT_THAT(runs(), testing::Each(3));
}

TEST_F(NetworkActions, TheHostChecksWhatOnlyItOrAnOwnerMayDo) {
    // A cheating client has taken the checks out of its own copy.
    on<ActionRunServerEvent>(1, "host only").ignoreClientCalls = false;
    // Only the copy on phone 1 changes. The host's copy keeps its flags, and those must decide.
    on<ActionDestroyNetworkGameobject>(1).accountAuthority = false;
    on<serverChangeTargetScene>(1).onlyForServer = false;
    on<Event>(1, "host only").CallActions();
    on<ActionDestroyNetworkGameobject>(1).StartAction();
    on<serverChangeTargetScene>(1).RequestSceneChange();
    EXPECT_THAT(runs(), testing::Each(0));
    EXPECT_EQ(hostLoads, 0);

    // The same event works from the host, so the zeros above come from a refusal and not from a
    // dead event.
    on<Event>(0, "host only").CallActions();
    EXPECT_THAT(runs(), testing::ElementsAre(1, 0, 0));
}

TEST_F(NetworkActions, RequestsDuringASceneChangeAreIgnored) {
    crew[1].link.delay = 0.15f;
    for (const int phone : {0, 1, 2}) on<serverChangeTargetScene>(phone).onlyForServer = false;
    // The request from phone 1 arrives 0.15 s late, when the change is already under way, and must
    // not load the ship again.
    for (const int phone : {0, 1, 2}) on<serverChangeTargetScene>(phone).RequestSceneChange();
    crew.wait(2);
    EXPECT_EQ(hostLoads, 1);
}

} // namespace
