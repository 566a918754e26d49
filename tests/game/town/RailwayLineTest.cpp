/*
 * Checks how railway lines are bought, grow and open their substations, and which substation a
 * service is given next. Most tests open the first zone, buy offers through the panel, let time
 * run and then read the track, the camera and the open substations. The booking test skips the
 * shop and opens substations directly, so that only the choice is tested.
 */
#include "RailwayTest.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/town/TrainDocument.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RailwayLines : public RailwayTest {
protected:
    // How much of the first line's track shows.
    static double Laid() {
        const SplineMesh& track = *Line(1).GetComponent<SplineMesh>();
        // The clipped range of the mesh is what grows while the line is laid; 0 means that no
        // track shows.
        return track.ClipTo() - track.ClipFrom();
    }

    static int NextSubstation(ServiceType service, int trains) {
        const Ref<TrainSubStation> found = Line(1).GetNextPossibleSubstationForService(service, trains).Substation;
        return found ? found->SubstationIndex : -1;
    }
};

TEST_F(RailwayLines, ABookingLiesNoFurtherBeforeTheFarthestThanTheServiceHasTrains) {
    EXPECT_EQ(NextSubstation(k_First, 1), -1);
    Line(1).OpenAtOnce({0, 1, 2, 3});
    const auto request = std::make_shared<TrainDocument>();
    request->ServiceInfo.ServiceType = k_First;
    request->TrainSubstation = Line(1).GetSubStations()[2];
    Line(1).AssignService(request, {});

    EXPECT_EQ(Line(1).GetFreeSubstationCount(), 3);
    // With substation 2 booked, the answer is the lowest free index above 2 minus the number of
    // trains: one train gives 3, two give 1 and three give 0. The second service has no booking,
    // so it starts at 0.
    EXPECT_EQ(NextSubstation(k_First, 1), 3);
    EXPECT_EQ(NextSubstation(k_First, 2), 1);
    EXPECT_EQ(NextSubstation(k_First, 3), 0);
    EXPECT_EQ(NextSubstation(k_Second, 1), 0);

    Line(1).EndService(request, {});
    Line(1).GetSubStations()[0]->ExcludedServiceTypes = {k_First};
    EXPECT_EQ(NextSubstation(k_First, 1), 1);
}

TEST_F(RailwayLines, AnOfferGrowsItsLineUnderTheCameraAndThenOpensItsSubstationsInTurn) {
    Open(k_First);
    Run(5);
    EXPECT_EQ(Laid(), 0);
    // The line takes four seconds for each 1350 units of its length, so the waits below follow the
    // spline.
    const double seconds = Line(1).GetSpline()->Length() / 1350 * 4;

    Panel().Show();
    Buy("SERVICE_1_CUSTOMER_3");
    EXPECT_FALSE(Panel().IsPanelActive());
    EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstRailLineStationBuilt));
    Run(seconds / 2);
    // Kept to be compared with the finished track, so the test needs no fixed value for a full
    // line.
    const double half = Laid();
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::TrainStationZoomCam);

    Run(seconds / 2 + 0.25);
    EXPECT_NEAR(half / Laid(), 0.5, 0.1);
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::Default);
    EXPECT_THAT(OpenSubstations(1), IsEmpty());
    Run(3);
    EXPECT_THAT(OpenSubstations(1), ElementsAre(2));
    Run(0.5);
    EXPECT_THAT(OpenSubstations(1), ElementsAre(2, 3));
}

TEST_F(RailwayLines, QuittingWhileALineOpensLosesNothing) {
    Open(k_First);
    Buy("SERVICE_1_CUSTOMER_1");
    Buy("SERVICE_1_CUSTOMER_6");
    // Too short for the lines to finish opening. What is open after the restart must therefore
    // come from the saved purchases, without the growth or the camera move being played again.
    Run(0.5);
    RestartGame();

    EXPECT_THAT(OpenSubstations(1), ElementsAre(0));
    EXPECT_THAT(OpenSubstations(2), ElementsAre(2, 3));
    EXPECT_GT(Laid(), 0.5);
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::Default);
    EXPECT_TRUE(RunUntil([] { return Line(1).GetSubStations()[0]->HasPickupBeenInitiated; }, 30));
}

TEST_F(RailwayLines, TheCustomersOffersOpenEverySubstationAndNeverFewerThanThereAreCustomers) {
    Open(k_First);
    int open = 0;
    for (const auto& entry : TovakSDK::Secondary->IBSecondaryUpgradeListSO()->SortedSecondaryUpgradeEntries()) {
        if (entry.IBUpgrade != IBUpgrade::SERVICE_1_CUSTOMER)
            continue;
        Buy(entry.UniqueKey());
        Run(15);
        // Keeps the last count and starts the new one from zero, so each offer must add at least
        // one substation to the sum over the six lines.
        const int before = std::exchange(open, 0);
        for (int line = 1; line <= 6; ++line)
            open += static_cast<int>(OpenSubstations(line).size());
        EXPECT_GT(open, before) << entry.UniqueKey();
        EXPECT_GE(open, entry.UpgradeValue) << entry.UniqueKey();
    }
    EXPECT_EQ(open, 24);
}

} // namespace
} // namespace Testing
