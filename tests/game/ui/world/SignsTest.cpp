/*
 * Tests the small signs of the world: stock counters, customer blobs, resource billboards, and
 * features that appear at a game state. Most tests change the thing a sign stands for and then
 * check which of its parts are active, as one string built by ActiveParts. Blobs and counters are
 * reused, so the tests also make sure that nothing of the previous use remains.
 */
#include "engine/ui/Label.h"
#include "game/production/items/CounterStock.h"
#include "game/services/ads/RVButton.h"
#include "game/ui/world/customers/CustomerBlobManager.h"
#include "game/ui/world/dormant/GameStateBasedFeatureEnabler.h"
#include "game/ui/world/stock/CounterUIManager.h"
#include "game/ui/world/stock/ResourceBillboardUI.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Tovak;
using SignsTest = TownTest;

// Those of the parts, given by their paths below the sign, that are active.
std::string ActiveParts(const Component& widget, std::initializer_list<std::string> parts) {
    // The active parts are joined by spaces in the order given, so the expected strings have to
    // keep that order. A part below an inactive parent does not count, even if it is active
    // itself.
    std::string active;
    for (const std::string& part : parts)
        if (widget.Object().Find("Sign/" + part)->IsActiveInHierarchy())
            active += (active.empty() ? "" : " ") + part;
    return active;
}

TEST_F(SignsTest, ACounterFollowsItsParentAndOnlyItsPresentStock) {
    const Ref<GameObject> truck = GameObject::Create("Truck");
    const Ref<CounterStock> stock = truck->AddComponent<CounterStock>();
    stock->SetTotalCapacity(12);
    const Ref<CounterUI> counter =
        TovakSDK::CounterUI->GetCounterUI({.ParentTM = truck, .Position = {0, 15, 0}, .Stock = stock});
    // The counter starts hidden because the stock is empty, so the label has to be looked up with
    // inactive objects included.
    const Ref<Label> label = counter->Object().GetComponentInChildren<Label>(Inactive::Include);
    EXPECT_FALSE(counter->Object().IsActive());

    // The truck moves while the counter is hidden. When the first item brings the counter up, it
    // must already stand at the new place plus its offset of 15.
    truck->SetPosition({100, 0, 0});
    stock->AddAmount(1);
    EXPECT_EQ(counter->Object().Position(), Vec3(100, 15, 0));
    EXPECT_EQ(label->Text(), "1 / 12");

    // Sets the same counter up for another stock. The old stock must be left without a listener,
    // or its changes would still reach this sign.
    counter->Setup(*TovakSDK::CounterUI, {.Stock = truck->AddComponent<CounterStock>(), .ShowTotalCapacity = false});
    EXPECT_EQ(label->Text(), "0");
    EXPECT_FALSE(stock->OnStockCapacityChange.HasListeners());
}

TEST_F(SignsTest, ABlobBoardsAndSmilesAndStartsOverWhenItsTurnComesAgain) {
    const Ref<CustomerBlobManager> manager = Manager<CustomerBlobManager>();
    // The blob is hidden until its first turn, so the search includes inactive ones.
    const Ref<CustomerBlobUI> blob = manager->Object().GetComponentInChildren<CustomerBlobUI>(Inactive::Include);
    const auto look = [blob] { return ActiveParts(*blob, {"Boarding", "Happy", "Angry"}); };

    manager->ShowCustomer(0.8f, {}, CustomerBlobUI::State::Happy);
    EXPECT_EQ(look(), "Boarding");
    Run(2);
    EXPECT_EQ(look(), "Happy");

    // Blobs take turns, and as many calls as there are children bring the turn back to the one
    // being watched. It still shows Happy by then and has to start over as Angry.
    for (int i = 0; i < manager->Object().ChildCount(); ++i)
        manager->ShowCustomer(0.8f, {}, CustomerBlobUI::State::Angry);
    // Counted from the new start, the angry face is still up at 1.4 s and gone at 1.6 s.
    Run(1.4);
    EXPECT_EQ(look(), "Angry");
    Run(0.2);
    EXPECT_EQ(look(), "");
}

// A field whose state the test sets by hand through its public members. The billboard only sees it
// through the interface, and the full stock is 36.
struct Field : Component, IResourceBillboardUser {
    float Remaining = 0;
    int Stock = 0;
    bool IsAuto = false;
    bool IsLucky = false;
    int Skips = 0;

    bool IsAutoCollectionEnabled() const override { return IsAuto; }
    float RemainingTime() const override { return Remaining; }
    float ActionTimeInSeconds() const override { return 120; }
    int ResourceAvailableAtWarehouse() const override { return Stock; }
    int TotalWarehouseCapacity() const override { return 36; }
    void OnSkipClicked(bool) override {}
    // Only this way of skipping is counted; OnSkipClicked does nothing, so a skip that came
    // through it would leave Skips at 0.
    void OnSkipButtonTrigerredWithBypass() override { ++Skips; }
    bool IsInstantLuckActive() const override { return IsLucky; }
    std::string GetInstantBadgeText() const override { return "2x"; }
};

TEST_F(SignsTest, ABillboardShowsTheStateOfItsField) {
    const Ref<GameObject> object =
        Spawn("{template: ui/world/resource-billboard, with: {icon: coin, placement: SkipTime_Wheat}}");
    const Ref<ResourceBillboardUI> billboard = object->GetComponent<ResourceBillboardUI>();
    const Ref<Field> field = object->AddComponent<Field>();
    const auto look = [billboard] {
        return ActiveParts(*billboard, {"Empty", "Stocked", "Growing", "Growing/Skip", "Ready", "Instant"});
    };
    billboard->Initialize(field);

    struct Case {
        float Remaining;
        int Stock;
        bool IsAuto, IsLucky;
        std::string_view Look;
    };
    // Empty or Stocked depends on the stock alone. With no time left the sign asks for collection,
    // by Instant if luck is active and by Ready if not, but it stays silent when collection is
    // automatic or the stock is at its 36. While time remains it shows Growing; Skip is offered at
    // 60 s and not at 5 s.
    for (const Case& state : {Case{0, 0, false, false, "Empty Ready"},
                              {0, 5, false, true, "Stocked Instant"},
                              {0, 5, true, true, "Stocked"},
                              {0, 36, false, false, "Stocked"},
                              {5, 0, false, false, "Empty Growing"},
                              {60, 5, false, false, "Stocked Growing Growing/Skip"}}) {
        // Copies the case into the field member by member, so both lists must name the members in
        // the same order.
        std::tie(field->Remaining, field->Stock, field->IsAuto, field->IsLucky) =
            std::tie(state.Remaining, state.Stock, state.IsAuto, state.IsLucky);
        billboard->Show();
        EXPECT_EQ(look(), state.Look);
    }

    // The last case left 60 s to go, so the skip button is on show.
    object->GetComponentInChildren<RVButton>()->HandleBtnClick();
    EXPECT_EQ(field->Skips, 1);

    // Show is not called again: the billboard has to notice the end of the time by itself within
    // 1.1 s.
    field->Remaining = 0;
    Run(1.1);
    EXPECT_EQ(look(), "Stocked Ready");

    billboard->Hide();
    field->Stock = 0;
    // After Hide the stock part still follows the field, but the prompts stay away: with no time
    // left, Ready would otherwise be shown.
    field->OnWarehouseCapacityChanged();
    EXPECT_EQ(look(), "Empty");
}

TEST_F(SignsTest, AFeatureAppearsAtItsErasMilestone) {
    const Ref<GameObject> object = Spawn(
        "components: {GameStateBasedFeatureEnabler: {m_AvailabilityDict: {1: FreeCashAvailable, 2: FirstChestGiven}}}");
    object->GetComponent<GameStateBasedFeatureEnabler>()->Initialize();
    // This state is listed for era 2 and the town is in era 1, so reaching it must change nothing.
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstChestGiven);
    EXPECT_FALSE(object->IsActive());
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FreeCashAvailable);
    EXPECT_TRUE(object->IsActive());
}

} // namespace
} // namespace Testing
