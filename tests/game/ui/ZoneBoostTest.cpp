/*
 * Checks which upgrades count as profit upgrades, how the income effect animates a label, and when
 * a bought offer moves the camera to its zone. The lookup and the effect are tested alone; the
 * last two tests drive a running game by a script of taps and waits, then read the labels and the
 * current camera. The waits within one test add up, so a changed wait shifts the checks after it.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/dormant/ZoneBoostUI.h"
#include "game/ui/world/income/ProfitUpgrades.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"
#include "support/SdkTest.h"

namespace Testing {
namespace {

using namespace Tovak;
using Bindings::Cameras;

// An empty result is turned into NONE by value_or, so the last four rows mean that no service
// profits. The numbers do not run in step: SERVICE_7 goes with Service_Goods_3, while SERVICE_6
// has no service although it is a profit multiplier.
TEST(ZoneBoost, OnlyTheProfitUpgradesOfTheTableFrameAZone) {
    const struct {
        IBUpgrade upgrade;
        ServiceType service;
    } cases[] = {
        {IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER, ServiceType::Service_Passenger_1},
        {IBUpgrade::SERVICE_2_PROFIT_MULTIPLIER, ServiceType::Service_Goods_1},
        {IBUpgrade::SERVICE_3_PROFIT_MULTIPLIER, ServiceType::Service_Passenger_2},
        {IBUpgrade::SERVICE_4_PROFIT_MULTIPLIER, ServiceType::Service_Goods_2},
        {IBUpgrade::SERVICE_5_PROFIT_MULTIPLIER, ServiceType::Service_Passenger_3},
        {IBUpgrade::SERVICE_7_PROFIT_MULTIPLIER, ServiceType::Service_Goods_3},
        {IBUpgrade::SERVICE_6_PROFIT_MULTIPLIER, ServiceType::NONE},
        {IBUpgrade::SERVICE_1_SPEED, ServiceType::NONE},
        {IBUpgrade::SERVICE_1_CUSTOMER, ServiceType::NONE},
        {IBUpgrade::SERVICE_1_MANAGER, ServiceType::NONE},
    };
    for (const auto& [upgrade, service] : cases)
        EXPECT_EQ(ServiceProfitingFrom(upgrade).value_or(ServiceType::NONE), service) << EnumName(upgrade);
}

using IncomeBoostEffect = SdkTest;

// The host wires up m_IncomeText and no popup, and the effect has to cope with that. At 0.2 s the
// label is enlarged and tinted; at 0.5 s it must be back at scale 1 and white.
TEST_F(IncomeBoostEffect, WithoutAPopupOnlyTheLabelPunchesAndComesBack) {
    const Ref<GameObject> host = Spawn(R"(
components: {IncomeBoostEffectUI: {m_IncomeText: Income}}
children: [{name: Income, text: {text: "0", color: "#ffffff"}}])");
    const Ref<Label> label = host->Find("Income")->GetComponent<Label>();
    host->GetComponent<IncomeBoostEffectUI>()->PlayBoostEffect("100", 3);
    Run(0.2);
    EXPECT_EQ(label->Text(), "100");
    EXPECT_GT(label->Object().LocalScale().x, 1.2f);
    EXPECT_EQ(label->GetColor(), (Color{1, 235.f / 255.f, 4.f / 255.f, 1}));
    Run(0.3);
    EXPECT_FLOAT_EQ(label->Object().LocalScale().x, 1);
    EXPECT_EQ(label->GetColor(), (Color{1, 1, 1, 1}));
}

// The developer scene's town, grown, with coins for the cheap offers.
class ZoneBoostTest : public PlayedGame {
protected:
    ZoneBoostTest() {
        Options.Scene = "older-panels";
        Play("grow\nwait 3\ntap \"Upgrades\"\nwait 1");
    }

    static std::string Income() {
        return Scenes::Get().Find("/Boost/SafeArea/Plate/Income")->GetComponent<Label>()->Text();
    }
    static Ref<GameObject> Popup() { return Scenes::Get().Find("/Boost/SafeArea/Plate/Popup"); }
};

TEST_F(ZoneBoostTest, AProfitOfferFramesItsZoneForAMomentWhileTheIncomePunches) {
    Play("tap \"170.00\"\nwait 0.2");
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Cameras::ZoneCam);
    EXPECT_EQ(Income(), "0") << "the effect waits half a second";

    // 0.2 s and 0.4 s put these checks 0.6 s after the tap, just past the half-second delay.
    Play("wait 0.4");
    EXPECT_EQ(Income(), "100");
    EXPECT_TRUE(Popup()->IsActive());
    EXPECT_TRUE(Playtest::IsTextVisible("+3%"));
    const float labelY = Scenes::Get().Find("/Boost/SafeArea/Plate/Income")->Position().y;
    EXPECT_GT(Popup()->Position().y, labelY + 50);

    // The popup is gone 1.6 s after it appeared, and the shot hands the camera back by itself after 3 s.
    Play("wait 1.7");
    EXPECT_FALSE(Popup()->IsActive());
    // 0.6 + 1.7 + 1.2 makes 3.5 s since the tap, past the end of the shot.
    Play("wait 1.2");
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Cameras::Default);
}

TEST_F(ZoneBoostTest, SpeedAndCustomerOffersPlayNothing) {
    // Each wait of 1 s outlasts the half-second delay, so an effect started by either tap would
    // already have changed the label.
    Play("tap \"55.00\"\nwait 1\ntap \"5.00\"\nwait 1");
    EXPECT_EQ(Income(), "0");
    EXPECT_FALSE(Popup()->IsActive());
    EXPECT_NE(TovakSDK::Cam->CurrentCamera(), Cameras::ZoneCam);
}

} // namespace
} // namespace Testing
