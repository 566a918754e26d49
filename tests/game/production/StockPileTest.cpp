/*
 * Checks how stock piles lay out places, count items and announce changes. The fixture spawns fish
 * and piles; a pile takes its fields as scene text, and empty text leaves the defaults. Items are
 * added at once, in flight or by jump, as a moving item takes up a place before it counts as
 * landed.
 */
#include "game/production/items/FixedPositionStockSystem.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Tovak;

class StockPileTest : public TestWorld {
protected:
    Ref<Item> NewItem() { return Spawn("{at: [50, 0, 0], components: {Fish: }}")->GetComponent<Item>(); }

    template <class Pile = ProceduralStockSystem>
    Ref<Pile> NewPile(const std::string& fields) {
        return Spawn("components: {" + std::string(Classes::NameOf(typeid(Pile))) + ": {" + fields + "}}")
            ->template GetComponent<Pile>();
    }
};

TEST_F(StockPileTest, PlacesFillColumnsThenRowsThenLayersAndOnlyGrow) {
    const Ref<ProceduralStockSystem> pile = NewPile("");
    EXPECT_EQ(pile->TotalCapacity(), 81);
    // With 3 rows, 3 columns and 9 layers, place i has column i % 3 along z, row i / 3 % 3 along x
    // and layer i / 9 upwards, in steps of 0.5.
    EXPECT_EQ(pile->StockPositions()[1].LocalPos, Vec3(-0.5, 0, 0));
    EXPECT_EQ(pile->StockPositions()[3].LocalPos, Vec3(0, 0, -0.5));
    EXPECT_EQ(pile->StockPositions()[9].LocalPos, Vec3(-0.5, 0.5, -0.5));

    std::vector<int> sizes;
    pile->OnStockSizeChange.Connect(pile, [&](auto, int size) { sizes.push_back(size); });
    pile->SetStockSize(5);
    pile->IncreaseStockSizeBy(-3);
    pile->IncreaseStockSizeBy(1);
    // Three calls give two announcements: neither 5 nor -3 shrinks the pile below 81, and the last
    // call adds one place.
    EXPECT_THAT(sizes, testing::ElementsAre(81, 82));
    EXPECT_EQ(pile->StockPositions()[81].LocalPos, Vec3(-0.5, 4.5, -0.5));
}

TEST_F(StockPileTest, AnnouncesInOrderAndRefusesInSilence) {
    const Ref<ProceduralStockSystem> pile = NewPile("placeCount: 1");
    std::string heard;
    pile->OnStockFull.Connect(pile, [&] { heard += "Full "; });
    pile->OnStockEmpty.Connect(pile, [&] { heard += "Empty "; });
    pile->OnStockCapacityChange.Connect(pile, [&](Change change, auto) { heard += EnumName(change) + " "; });

    const Ref<Item> item = NewItem();
    pile->AddItemWithoutTween(item);
    pile->AddItem(NewItem());
    EXPECT_EQ(pile->RemoveItemFromStock(), item);
    EXPECT_FALSE(pile->RemoveItemFromStock());
    pile->RemoveItemFromStock(item);
    pile->AddItemWithoutTweenAndWithoutNotifying(item);
    // Full follows Added, yet Empty comes before Removed. The refused add, the two removals from
    // an empty pile and the last add are silent.
    EXPECT_EQ(heard, "Added Full Empty Removed ");
    EXPECT_EQ(pile->OccupiedCapacityRespectingTweens(), 1);
}

TEST_F(StockPileTest, CountsOnlyWhatHasLandedAndClosesGapsBeneathAFlight) {
    const Ref<ProceduralStockSystem> pile = NewPile("");
    const Ref<Item> flying = NewItem();
    pile->AddItemWithoutTween(NewItem());
    pile->AddItem(flying);
    pile->AddItemWithJump(NewItem());
    EXPECT_EQ(pile->OccupiedCapacity(), 3);
    EXPECT_EQ(pile->OccupiedCapacityRespectingTweens(), 1);

    // Takes the item added last, which is still moving, so the landed count stays.
    pile->RemoveItemFromStock();
    EXPECT_EQ(pile->OccupiedCapacityRespectingTweens(), 1);
    pile->RemoveItemAtIndex(0);
    EXPECT_EQ(pile->OccupiedCapacityRespectingTweens(), 0);
    Run(0.5);
    EXPECT_EQ(pile->OccupiedCapacityRespectingTweens(), 1);
    // The landed item beneath was removed during the flight, so this one comes down on place 0 and
    // not on place 1, where it was bound at first.
    EXPECT_EQ(flying->Object().LocalPosition(), pile->StockPositions()[0].LocalPos);
}

TEST_F(StockPileTest, AFieldHarvestedInAnyOrderFillsAgainFromItsFirstPlace) {
    const auto field = NewPile<FixedPositionStockSystem>("rows: 1, cols: 3, height: 1");
    for (int count = 0; count < 4; ++count)
        field->AddItemWithoutTween(NewItem());
    EXPECT_TRUE(field->IsStockFull());
    field->RemoveItemFromStock(NewItem());
    for (const Ref<Item>& item : field->GetAllItems())
        field->RemoveItemFromStock(item);
    EXPECT_TRUE(field->IsStockEmpty());

    const Ref<Item> crop = NewItem();
    field->AddItemWithoutTween(crop);
    // One row lies at x 0, and three columns start at z -0.5; the earlier harvest has not shifted
    // this first place.
    EXPECT_EQ(crop->Object().LocalPosition(), Vec3(0, 0, -0.5));
}

} // namespace
} // namespace Testing
