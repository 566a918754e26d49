/*
 * Enters the town of one era per parameter and checks its authored content against the rules that
 * the code relies on. The fixture's constructor picks the era and opens the town, and each test
 * then reads zones, offers, coins and feature tables through the shared TovakSDK and GameManager
 * objects. Nothing is bought or upgraded, so the values read are those of a town just entered.
 * Checks inside loops name the zone, service or feature, so that one run points at each faulty
 * entry.
 */
#include "engine/content/Content.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Sprite.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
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

#include <gmock/gmock.h>

#include <set>

namespace Testing {
namespace {

using namespace Tovak;

// What the code asks of every era's town, its zones and its offers.
class TownContent : public PlayedGame, public ::testing::WithParamInterface<int> {
protected:
    // The era has to be set before EnterTown, because the test bodies expect to stand in the town
    // of their own parameter.
    TownContent() {
        Options.Era = GetParam();
        EnterTown();
    }

    static const IBSecondaryUpgradeListSO& Offers() { return *TovakSDK::Secondary->IBSecondaryUpgradeListSO(); }

    // The cheapest offer of that upgrade.
    static const IBSecondaryUpgradeEntry& FirstOffer(IBUpgrade upgrade) {
        // The sorted view runs from cheap to dear, so the first match is the cheapest and the
        // search can stop there. The result refers into the list itself and is not a copy.
        for (const IBSecondaryUpgradeEntry& entry : Offers().SortedSecondaryUpgradeEntries())
            if (entry.IBUpgrade == upgrade)
                return entry;
        // An upgrade without an offer ends the test with its name, as there is no entry that a
        // reference could be bound to.
        throw std::out_of_range("no offer of " + EnumName(upgrade));
    }

    static float DefaultValue(IBUpgrade upgrade) {
        return TovakSDK::Secondary->IBUpgradeDataSO()->UpgradeDataDict.At(upgrade).DefaultValue;
    }
};

// With a default of 0 customers and a first offer that raises the value to 1, the line stays
// hidden until that offer is bought. The rest checks that a new player can afford this start.
TEST_P(TownContent, TheTownStartsWithAHiddenLineThatOnlyTheFirstCustomersOfferBuilds) {
    const Ref<IStation> line = GameManager::Instance()->GetManager<StationManager>()->GetStationFromID("RS_1");
    EXPECT_EQ(line->DefaulAvailabilitytState(), IBAvailabilityState::HIDDEN);
    EXPECT_EQ(DefaultValue(IBUpgrade::SERVICE_1_CUSTOMER), 0);
    const IBSecondaryUpgradeEntry& lineOffer = FirstOffer(IBUpgrade::SERVICE_1_CUSTOMER);
    EXPECT_EQ(lineOffer.UpgradeValue, 1);

    const Ref<IStationZone> first =
        TovakSDK::Town->GetTownSystem<TownTrainSystem>()->GetStationZoneFor(ServiceType::Service_Passenger_1);
    const double unlock = first->ZoneUpgradeHandler->UnlockCost();
    // The first era begins with nothing to spend, so its first zone must be free and the offer may
    // cost 5 at most. Later eras begin with an investment, which has to cover both.
    if (GetParam() == 1) {
        EXPECT_EQ(first->GetFirstStation()->UniqueId(), "TS_1_1");
        EXPECT_EQ(unlock, 0);
        EXPECT_LE(lineOffer.Cost, 5);
    } else {
        // The era configs count from zero: era 3 reads entry 2.
        const double investment = TovakSDK::SagaMap->EraConfigs()->At(GetParam() - 1).EraInvestmentValue;
        // The comparison is strict, so an investment that equals the zone's unlock cost plus the
        // offer's cost still fails.
        EXPECT_GT(investment, unlock + lineOffer.Cost);
        EXPECT_EQ(first->GetZoneUI()->PreReqServiceType, ServiceType::Service_Passenger_1);
    }
}

TEST_P(TownContent, OffersRiseDistinctlyAndTheSpeedsStayNearTheirDefault) {
    // Offers of equal cost leave the sorted view shorter than the plain list, so equal sizes prove
    // that the costs are distinct.
    EXPECT_EQ(Offers().SortedSecondaryUpgradeEntries().size(), Offers().SecondaryUpgradeEntries.size())
        << "two offers share a cost";
    // Collects the highest customer value among all offers, whatever their order in the unsorted
    // list.
    float customers = 0;
    for (const IBSecondaryUpgradeEntry& entry : Offers().SecondaryUpgradeEntries) {
        // No era may sell an income collector upgrade or the managers of services 6 and 7. The key
        // names the offending entry.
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
        // Speeds from 60 to 100 pass, both ends included.
        EXPECT_NEAR(speed, 80, 20) << EnumName(service);
    }
}

TEST_P(TownContent, EveryZoneGrowsGentlyHasARealCardAndWritesMoney) {
    // Inactive objects are included, so zones that are not open yet are checked as well.
    for (const Ref<ZoneUpgradeHandler>& handler :
         GameManager::Instance()->Object().GetComponentsInChildren<ZoneUpgradeHandler>(Inactive::Include)) {
        const ZoneSO& zone = *handler->ZoneSO();
        SCOPED_TRACE(zone.ZoneTitle);
        EXPECT_NE(zone.GachaCard, GachaCard::NONE);
        // The card's value multiplies a zone's income, so a card that has not been raised must
        // stand at exactly 1 and change nothing.
        EXPECT_EQ(TovakSDK::Gacha->GetCardDetails(zone.GachaCard).CurrentValue(), 1);
        for (const auto& [property, config] : zone.UpgradePropertiesDict) {
            EXPECT_LT(config.CostGrowth, 1.55) << EnumName(property);
            EXPECT_EQ(config.ValueFormatter, "{0:0.00}{1}") << EnumName(property);
        }
    }
}

// Each era's zones and the first of its run of milestone tables: the tables of an era follow one another.
struct EraPlan {
    // How many services of the common opening order the era uses, counted from the first.
    int Zones = 0;
    // The later tables are found by adding 1, 2 and so on to this enum value, so the enumerators
    // of an era must stay adjacent and in one run.
    MultiplierConfig FirstTable = MultiplierConfig::None;
};

// Each era that ListedEras returns needs a row here, or the zone test stops at its first
// assertion.
const std::map<int, EraPlan> k_EraPlans{
    {1, {5, MultiplierConfig::L1_Passenger}},           {2, {5, MultiplierConfig::Level2_L1_Passenger}},
    {3, {6, MultiplierConfig::L3_Z1_EconomyIteration}}, {4, {5, MultiplierConfig::L4_Z1_EconomyIteration}},
    {5, {6, MultiplierConfig::L5_Z1_EconomyIteration}}, {6, {5, MultiplierConfig::L6_Z1_EconomyIteration}},
};

TEST_P(TownContent, ZonesOpenInTheirOrderWithAStationForEachMilestoneAndTheErasOwnTables) {
    ASSERT_TRUE(k_EraPlans.contains(GetParam())) << "a listed era without a plan";
    const EraPlan& plan = k_EraPlans.at(GetParam());
    // Passenger and goods services alternate. An era with 5 zones takes the first five and so
    // lacks Service_Goods_3, while one with 6 takes them all.
    const std::vector<ServiceType> order{ServiceType::Service_Passenger_1, ServiceType::Service_Goods_1,
                                         ServiceType::Service_Passenger_2, ServiceType::Service_Goods_2,
                                         ServiceType::Service_Passenger_3, ServiceType::Service_Goods_3};
    const TownTrainSystem& town = *TovakSDK::Town->GetTownSystem<TownTrainSystem>();
    EXPECT_EQ(town.AllServices(), std::vector<ServiceType>(order.begin(), order.begin() + plan.Zones));

    // A set drops repeats, so two zones that share a table leave it smaller than expected and the
    // last check fails.
    std::set<int> tables;
    for (const ServiceType service : town.AllServices()) {
        SCOPED_TRACE(EnumName(service));
        const Ref<IStationZone> zone = town.GetStationZoneFor(service);
        const UpgradePropertyConfig& income =
            zone->ZoneUpgradeHandler->ZoneSO()->GetUpgradePropertyConfig(UpgradeProperty::Income);
        tables.insert(static_cast<int>(income.MultiplierConfig));
        const MilestoneTable& milestones = income.SortedMultipliers();
        // The next check reads the last milestone, which an empty table does not have, so the test
        // has to stop here.
        ASSERT_FALSE(milestones.empty());
        EXPECT_LE(milestones.rbegin()->first, income.MaxLevel) << "a station that never opens";
        // One station needs no milestone and each milestone adds another: four milestones give a
        // passenger zone its 5 stations, two give a goods zone its 3.
        EXPECT_EQ(zone->Stations().size(), milestones.size() + 1);
        EXPECT_EQ(zone->Stations().size(), IsPassengerService(service) ? 5u : 3u);
    }
    // Era 3 has 6 zones, so its set runs from L3_Z1_EconomyIteration up to that value plus 5.
    std::set<int> expected;
    for (int table = 0; table < plan.Zones; ++table)
        expected.insert(static_cast<int>(plan.FirstTable) + table);
    EXPECT_EQ(tables, expected);
}

// Every text that the town's zones and offers show is in the English table, which the other languages follow.
TEST_P(TownContent, EveryZoneAndOfferTextIsInTheLanguageTables) {
    for (const Ref<ZoneUpgradeHandler>& handler :
         GameManager::Instance()->Object().GetComponentsInChildren<ZoneUpgradeHandler>(Inactive::Include)) {
        const ZoneSO& zone = *handler->ZoneSO();
        // The returned text is not needed. The lookup is made because a key that is not found is
        // noted in MissingKeys, which is read once at the end and so reports all gaps together.
        TovakSDK::Localization->GetText(zone.ZoneTitle);
        for (const auto& [property, config] : zone.UpgradePropertiesDict) {
            TovakSDK::Localization->GetText(config.Name);
            TovakSDK::Localization->GetText(config.Description);
        }
    }
    // An offer takes its title from its own entry, but its subtitle from the data of the upgrade
    // it raises, so both sources are visited.
    for (const IBSecondaryUpgradeEntry& entry : Offers().SecondaryUpgradeEntries) {
        TovakSDK::Localization->GetText(entry.TitleTM);
        TovakSDK::Localization->GetText(
            TovakSDK::Secondary->IBUpgradeDataSO()->UpgradeDataDict.At(entry.IBUpgrade).SubTitle);
    }
    EXPECT_THAT(TovakSDK::Localization->MissingKeys(), ::testing::IsEmpty());
}

// The default sheet holds the gem, the whistle and then the eras' coins, and no two eras pay in coins that look alike.
TEST_P(TownContent, TheErasCoinIsItsOwnAndOnTheDefaultSheet) {
    const Ref<Sprite> coin = TovakSDK::Currency->GetCoinIconForLevel(GetParam());
    // The sprite is painted further down, so a missing coin has to end the test here.
    ASSERT_TRUE(coin);
    // Gem and whistle take places 0 and 1, so the coin of era 1 is at 2 and that of era 4 at 5.
    EXPECT_EQ(Content::Get().Load<SpriteSheet>(SpriteSheet::k_DefaultName)->At(GetParam() + 1), coin);

    // Compares what is painted and not which sprite it is, so two separate sprites with the same
    // picture are still caught.
    const auto pixels = [](const Sprite& sprite) {
        const Bitmap picture = sprite.Paint(48);
        std::vector<Vec4> all;
        for (int y = 0; y < picture.Size().y; ++y)
            for (int x = 0; x < picture.Size().x; ++x)
                all.push_back(picture.At(x, y));
        return all;
    };
    const std::vector<Vec4> own = pixels(*coin);
    // Runs over the whole range of eras, not just the listed ones.
    for (int era = GameLevelManagerV2::k_FirstEra; era <= GameLevelManagerV2::k_LastEra; ++era)
        if (era != GetParam())
            EXPECT_FALSE(pixels(*TovakSDK::Currency->GetCoinIconForLevel(era)) == own) << "the coin of era " << era;
}

// Travel locks every feature again, so each era's table names every feature that any era opens (the time traveller
// only from the second era, which has a past to travel to), the interstitials that the royal offer needs among them.
TEST_P(TownContent, TheErasFeatureTableListsEveryFeatureAgain) {
    const Ref<FeaturesSO> own = TovakSDK::Features->FeaturesOfEra(GetParam());
    ASSERT_TRUE(own) << "an era without a feature table";
    // The union of the features in all listed eras' tables. A feature added to one era is thereby
    // demanded of the others without a change here.
    std::set<FeatureID> named;
    for (const int era : ListedEras())
        if (const Ref<FeaturesSO> table = TovakSDK::Features->FeaturesOfEra(era))
            for (const auto& [feature, group] : table->FeatureConditions)
                named.insert(feature);
    // The loop below only asks for features that some table names, so one dropped from every table
    // would go unnoticed. This line prevents that for the interstitials.
    EXPECT_TRUE(named.contains(FeatureID::Interstitials));
    for (const FeatureID feature : named) {
        if (feature == FeatureID::TimeTraveller && GetParam() == GameLevelManagerV2::k_FirstEra)
            continue;
        EXPECT_TRUE(own->FeatureConditions.Contains(feature)) << EnumName(feature) << " is missing";
    }
}

// The era number becomes the end of the test's name, which lets a single era be run by a filter.
INSTANTIATE_TEST_SUITE_P(Eras, TownContent, ::testing::ValuesIn(ListedEras()), ::testing::PrintToStringParamName());

} // namespace
} // namespace Testing
