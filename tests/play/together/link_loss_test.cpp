#include "game/common/constants.h"
#include "game/crew/roster.h"
#include "game/world/ship_visit.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;

TEST(LinkLoss, AGuestWhoseLinkDiesAtAnyMomentOfALandingIsDroppedAndToldAndTheOthersLand) {
    // Seconds from when the host sets off for the lever until the guest's link gives out: while the lever is
    // held, as the scene changes, while the facility is made, and as the ship touches down.
    for (const float end : {0.5f, 2.7f, 3.5f, 8.8f}) {
        Crew crew(3);
        Phone &host = crew[0], &bram = crew[1], &cleo = crew[2];
        bram.link.stalled = true;
        crew.wait(kLinkTimeout - end);
        crew.launch();
        crew.waitForLanding();
        EXPECT_TRUE(cleo.the<ShipVisit>().isLanded()) << end;
        EXPECT_FALSE(bram.isInGame()) << end;
        EXPECT_EQ(bram.scenes().activeIndex(), scenes::kMenu) << end;
        EXPECT_TRUE(bram.shows("The connection to the host was lost.")) << end;
        EXPECT_FALSE(cleo.shows("The connection to the host was lost.")) << end;
        EXPECT_EQ(host.mine<ClientsInLobby>().Clients.size(), 2u) << end;
        EXPECT_EQ(cleo.mine<ClientsInLobby>().Clients.size(), 2u) << end;
    }
}

} // namespace
