#include "engine/ui/UiAudit.h"
#include "game/progression/investor/InvestorManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "playtest/GrownTown.h"
#include "playtest/View.h"
#include "support/Eras.h"
#include "support/PlayedGame.h"
#include "support/TownLooks.h"

namespace Testing {
namespace {

using namespace Tovak;
using testing::IsEmpty;

std::vector<std::string> Crowded() {
    std::vector<std::string> faults;
    for (const Engine::UiFault& fault : Engine::UiAudit::Take().Overlaps)
        faults.push_back(fault.Where + " " + fault.Why);
    return faults;
}

// With every side button up at once, the investor's among them, each has a place of its own: in a new town and a
// grown one of every era, at every size, and while a zone's panel has moved the investor's button up.
class RailButtons : public PlayedGame, public testing::WithParamInterface<TownLook> {
protected:
    RailButtons() {
        const auto& [era, isGrown, size] = GetParam();
        Options.Era = era;
        size.ApplyTo(Options);
        isGrown ? EnterGrownTown() : EnterTown();
        Play("follow 20");
        Playtest::SkipTutorials();
        ShowEverySideButton();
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

INSTANTIATE_TEST_SUITE_P(Eras, RailButtons,
                         testing::Combine(testing::ValuesIn(ListedEras()), testing::Bool(),
                                          testing::ValuesIn(k_ScreenSizes)),
                         NameOf);

} // namespace
} // namespace Testing
