/*
 * Selects a zone through its door and checks that panel, camera and map input change together:
 * with the panel open, the zone camera is current and `Track` is off, and otherwise the reverse.
 * The callback handed over with each selection raises a counter, which tells a finished selection
 * from one that was merely dropped.
 */
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/progress/GameData.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/MapInputManager.h"
#include "game/town/zones/StationZoneSingularPanelUIUser.h"
#include "game/ui/panels/UIPanelManager.h"
#include "support/TestZone.h"

using namespace Tovak;

namespace {

class ZoneSelectionTest : public Testing::ZoneTest {
protected:
    ZoneSelectionTest() { OpenZone(0); }

    ITouchReceiver& Door() const { return *Zone->Object().Find("Door")->GetComponent<ITouchReceiver>(); }
    void Select() {
        Door().OnSelect({Zone, [this] { ++SelectionsDone; }});
    }

    void ExpectEntered(bool isEntered) {
        Run(1);
        EXPECT_EQ(TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular), isEntered);
        EXPECT_EQ(TovakSDK::Cam->CurrentCamera() == Bindings::Cameras::ZoneCam, isEntered);
        EXPECT_EQ(Manager<MapInputManager>()->Track, !isEntered);
    }

    int SelectionsDone = 0;
};

TEST_F(ZoneSelectionTest, OpensOnlyAfterTheFirstLineAndTheGuidedRide) {
    Select();
    ExpectEntered(false);

    // This state alone opens the zone in the next test; with the experiment forced on, it must
    // wait for `SecondIncomeCollected`.
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstRailLineStationBuilt);
    ABTestManager::IS_ACTIVE_FTUE_AB_T1.Force(true);
    Select();
    ExpectEntered(false);

    TovakSDK::GameData->SetGameStateSilent(GameStates::SecondIncomeCollected);
    Select();
    ExpectEntered(true);
}

TEST_F(ZoneSelectionTest, OnlyClosingThePanelReportsTheSelectionAsDone) {
    TovakSDK::GameData->SetGameStateSilent(GameStates::FirstRailLineStationBuilt);
    Select();
    ExpectEntered(true);
    Door().ForceDeselect();
    ExpectEntered(false);
    EXPECT_EQ(SelectionsDone, 0);

    Select();
    Zone->PanelUIUser()->OnPanelClose();
    // Nothing runs between the close and these checks, so both effects must happen within the
    // call.
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Bindings::Cameras::Default);
    EXPECT_EQ(SelectionsDone, 1);
}

} // namespace
