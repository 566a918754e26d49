#include "game/cards/gacha/GachaManager.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/TownManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/stations/IStation.h"
#include "game/town/stations/StationManager.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBUpgradeDataSO.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/world/zones/ZoneUI.h"
#include "support/Eras.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;

// What the code asks of every era's town, its zones and its offers.
class TownContent : public PlayedGame, public ::testing::WithParamInterface<int> {
protected:
    TownContent() {
        Options.Era = GetParam();
        EnterTown();
    }

    static const IBSecondaryUpgradeListSO& Offers() { return *TovakSDK::Secondary->IBSecondaryUpgradeListSO(); }

    // The cheapest offer of that upgrade.
    static const IBSecondaryUpgradeEntry& FirstOffer(IBUpgrade upgrade) {
        for (const IBSecondaryUpgradeEntry& entry : Offers().SortedSecondaryUpgradeEntries())
            if (entry.IBUpgrade == upgrade)
                return entry;
        throw std::out_of_range("no offer of " + EnumName(upgrade));
    }

    static float DefaultValue(IBUpgrade upgrade) {
        return TovakSDK::Secondary->IBUpgradeDataSO()->UpgradeDataDict.At(upgrade).DefaultValue;
    }
};

TEST_P(TownContent, TheTownStartsWithAHiddenLineThatOnlyTheFirstCustomersOfferBuilds) {
    const Ref<IStation> line = GameManager::Instance()->GetManager<StationManager>()->GetStationFromID("RS_1");
    EXPECT_EQ(line->DefaulAvailabilitytState(), IBAvailabilityState::HIDDEN);
    EXPECT_EQ(DefaultValue(IBUpgrade::SERVICE_1_CUSTOMER), 0);
    const IBSecondaryUpgradeEntry& lineOffer = FirstOffer(IBUpgrade::SERVICE_1_CUSTOMER);
    EXPECT_EQ(lineOffer.UpgradeValue, 1);

    const Ref<IStationZone> first =
        TovakSDK::Town->GetTownSystem<TownTrainSystem>()->GetStationZoneFor(ServiceType::Service_Passenger_1);
    const double unlock = first->ZoneUpgradeHandler->UnlockCost();
    if (GetParam() == 1) {
        EXPECT_EQ(first->GetFirstStation()->UniqueId(), "TS_1_1");
        EXPECT_EQ(unlock, 0);
        EXPECT_LE(lineOffer.Cost, 5);
    } else {
        const double investment = TovakSDK::SagaMap->EraConfigs()->At(GetParam() - 1).EraInvestmentValue;
        EXPECT_GT(investment, unlock + lineOffer.Cost);
        EXPECT_EQ(first->GetZoneUI()->PreReqServiceType, ServiceType::Service_Passenger_1);
    }
}

TEST_P(TownContent, OffersRiseDistinctlyAndTheSpeedsStayNearTheirDefault) {
    EXPECT_EQ(Offers().SortedSecondaryUpgradeEntries().size(), Offers().SecondaryUpgradeEntries.size())
        << "two offers share a cost";
    float customers = 0;
    for (const IBSecondaryUpgradeEntry& entry : Offers().SecondaryUpgradeEntries) {
        EXPECT_FALSE(IBConstants::IsIncomeCollectorUpgrade(entry.IBUpgrade) ||
                     entry.IBUpgrade == IBUpgrade::SERVICE_6_MANAGER || entry.IBUpgrade == IBUpgrade::SERVICE_7_MANAGER)
            << entry.UniqueKey();
        if (entry.IBUpgrade == IBUpgrade::SERVICE_1_CUSTOMER)
            customers = std::max(customers, entry.UpgradeValue);
    }
    EXPECT_EQ(customers, 21) << "the last customers offer is the final burst";

    for (const ServiceType service : TovakSDK::Town->GetTownSystem<TownTrainSystem>()->AllServices()) {
        const float speed =
            TovakSDK::Secondary->GetUpgradeValueForServiceCategory(service, UpgradeCategegory::SERVICE_SPEED);
        EXPECT_NEAR(speed, 80, 20) << EnumName(service);
    }
}

TEST_P(TownContent, EveryZoneGrowsGentlyHasARealCardAndWritesMoney) {
    for (const Ref<ZoneUpgradeHandler>& handler :
         GameManager::Instance()->Object().GetComponentsInChildren<ZoneUpgradeHandler>(Inactive::Include)) {
        const ZoneSO& zone = *handler->ZoneSO();
        SCOPED_TRACE(zone.ZoneTitle);
        EXPECT_NE(zone.GachaCard, GachaCard::NONE);
        EXPECT_EQ(TovakSDK::Gacha->GetCardDetails(zone.GachaCard).CurrentValue(), 1);
        for (const auto& [property, config] : zone.UpgradePropertiesDict) {
            EXPECT_LT(config.CostGrowth, 1.55) << EnumName(property);
            EXPECT_EQ(config.ValueFormatter, "{0:0.00}{1}") << EnumName(property);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Eras, TownContent, ::testing::ValuesIn(ListedEras()), ::testing::PrintToStringParamName());

} // namespace
} // namespace Testing
