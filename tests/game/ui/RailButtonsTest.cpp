#include "engine/ui/UiAudit.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/investor/InvestorManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "playtest/GrownTown.h"
#include "playtest/View.h"
#include "support/Eras.h"
#include "support/PlayedGame.h"
#include "support/ScreenSizes.h"

namespace Testing {
namespace {

using namespace Tovak;
using testing::IsEmpty;

// Every button that the features hang at the sides of the town and in the bar.
constexpr FeatureID k_Features[] = {FeatureID::ProfitBoost,   FeatureID::Missions, FeatureID::SpeedBoost,
                                    FeatureID::SagaMap,       FeatureID::Shop,     FeatureID::Investor,
                                    FeatureID::StarterBundle, FeatureID::Piggy,    FeatureID::RoyalAdsFirstTimeIngress,
                                    FeatureID::Vault};

std::vector<std::string> Crowded() {
    std::vector<std::string> faults;
    for (const Engine::UiFault& fault : Engine::UiAudit::Take().Overlaps)
        faults.push_back(fault.Where + " " + fault.Why);
    return faults;
}

// With every side button up at once, the investor's among them, each has a place of its own: in a new town and a
// grown one of every era, at every size, and while a zone's panel has moved the investor's button up.
class RailButtons : public PlayedGame, public testing::WithParamInterface<std::tuple<int, bool, ScreenSize>> {
protected:
    RailButtons() {
        const auto& [era, isGrown, size] = GetParam();
        Options.Era = era;
        size.ApplyTo(Options);
        isGrown ? EnterGrownTown() : EnterTown();
        Play("follow 20");
        Playtest::SkipTutorials();
        for (const FeatureID feature : k_Features)
            TovakSDK::Features->ManualUnlock(feature, true);
        GameManager::Instance()->GetManager<InvestorManager>()->ChangeState<InvestorOffering>();
        Game().Wait(2);
    }
};

TEST_P(RailButtons, EachHasAPlaceOfItsOwn) {
    ASSERT_NO_THROW(Playtest::FindTarget("InvestorOffer"));
    EXPECT_THAT(Crowded(), IsEmpty());
    TovakSDK::Events->TriggerEvent(TovakEvent::SingularPanel::Open);
    Game().Wait(0.5);
    EXPECT_THAT(Crowded(), IsEmpty());
}

std::string NameOf(const testing::TestParamInfo<std::tuple<int, bool, ScreenSize>>& info) {
    const auto& [era, isGrown, size] = info.param;
    return fmt::format("Era{}{}{}", era, isGrown ? "Grown" : "New", size.Name);
}

INSTANTIATE_TEST_SUITE_P(Eras, RailButtons,
                         testing::Combine(testing::ValuesIn(ListedEras()), testing::Bool(),
                                          testing::ValuesIn(k_ScreenSizes)),
                         NameOf);

} // namespace
} // namespace Testing
