/*
 * Runs a resource zone on a small layout of its own: a coal pile that feeds a converter, a store
 * that pays, and a farm patch. Start spawns the layout, then builds and initializes the zone; the
 * tests call it themselves, which lets one set the coal balance first. From there they hand in
 * items, unlock the zone or open an area, and read pile counts, labels and area states, running
 * scene time where a process needs it.
 */
#include "game/production/resources/ResourceZone.h"

#include "TruckTownTest.h"
#include "engine/ui/Label.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/resources/FarmResourceArea.h"
#include "game/production/resources/ItemTransformerArea.h"
#include "game/production/resources/WarehouseResourceArea.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/time/CountDownManager.h"

namespace Testing {
namespace {

using namespace Tovak;

// A store room with a heap of four, and a locked converter that makes iron of coal. Its parts have ids of their own, as
// the town has its mine.
constexpr char k_Zone[] = R"(
components:
  AvailabilityHandler: {m_ManageAvailabilityOnAwake: false}
  ResourceZone:
    m_AvailabilityHandler: .
    m_UniqueSubstring: T_
    m_HiddenDisplay: Fence
    m_CoalWarehouseStock: CoalPile
    m_IronWarehouseStock: IronPile
    m_CoalWarehouseZone: /Yard/G1/Warehouse_1
    m_IronWarehouseZone: /Yard/G2/Warehouse_2
    m_UnlockConfigs: [{ResourceZoneComponent: Converter, State: AVAILABLE}]
children:
  - {name: Fence}
  - {each: [CoalPile, IronPile], name: $item, components: {ProceduralStockSystem: }}
  - name: Store
    components:
      ProceduralStockSystem: {rows: 2, cols: 2, height: 1}
      WarehouseBillboardUI:
      WarehouseResourceArea:
        {m_DefaultAvailabilityState: AVAILABLE, m_ResourcesToTrack: [Coal], m_WarehouseBillboardUI: ., m_DisplayStack: .}
    children:
      - each: 2
        components: {WarehouseBilboardResourceEntryUI: {m_ValueTM: ./Count, m_IconImage: ./Icon}}
        children: [{name: Count, text: "0"}, {name: Icon, image: coin}]
  - name: Converter
    components:
      Spline: {points: [[0, 0, 0], [10, 0, 0]]}
      ConveyorBelt: {m_ConveyorBelt: ., m_ConveyorMoveSpeed: 10}
      ItemTransformerArea:
        {m_InputItem: Coal, m_OutputItem: Iron, m_ProcessingTime: 100, m_InputStock: In, m_OutputStock: Out,
         m_ConveyorBelt: ., m_ProgressBlobTM: ., m_ProgressBlobUI: Blob}
    children:
      - {each: [In, Out], name: $item, components: {ProceduralStockSystem: {rows: 1, cols: 2, height: 1}}}
      - name: Blob
        image: coin
        components: {ProgressBlobUI: {m_PickupProgressUI: .}, TovakProgressBar: {m_FillImage: .}}
  - name: Farm
    components:
      ProceduralStockSystem: {rows: 1, cols: 3, height: 1}
      FarmResourceArea: {m_Item: Iron, m_Stock: ., m_GrowthTime: 5}
)";

class ResourceZones : public TruckTownTest {
protected:
    void Start() {
        Zone = Spawn(k_Zone)->GetComponent<ResourceZone>();
        Zone->Build({});
        Zone->Initialize();
    }

    Ref<ResourceZone> Zone;
};

TEST_F(ResourceZones, TheFeedFillsOnlyOpenConvertersWithRoom) {
    Start();
    const Ref<IStock> coal = Zone->Object().Find("CoalPile")->GetComponent<IStock>();
    for (int count = 0; count < 5; ++count)
        coal->AddItemWithoutTween(Pool().Spawn(Item::Type::Coal, {}));
    // The converter is locked at first, so a second of running must move nothing.
    Run(1);
    EXPECT_EQ(coal->OccupiedCapacity(), 5);

    // One is being converted, and two wait.
    Zone->Unlock();
    // Five coal less one in work and two in the input pile (1 row by 2 columns) leaves two.
    // Processing takes 100 seconds, so four seconds free no further room.
    Run(4);
    EXPECT_EQ(coal->OccupiedCapacity(), 2);
    EXPECT_TRUE(Zone->GetTransformerAreaFor(Item::Type::Iron)->InputStock()->IsStockFull());
    EXPECT_FALSE(Zone->GetTransformerAreaFor(Item::Type::Steel));
}

TEST_F(ResourceZones, TheStorePaysForCoalAndItsHeapStopsAtFull) {
    // Set before the zone starts, so the store opens with a balance far larger than its heap can
    // show.
    SetBalance(Bindings::Currency::Coal, 1e6);
    Start();
    const auto store = Zone->Object().GetComponentInChildren<WarehouseResourceArea>();
    for (const Item::Type kind : {Item::Type::Coal, Item::Type::Iron})
        store->AcceptResource(Pool().Spawn(kind, {}).As<IResourceItem>());

    // The heap has 2 rows, 2 columns and 1 layer: four places, however large the balance.
    EXPECT_EQ(Scenes::Get().FindAll<MinedItem>().size(), 4u);
    const auto lines = store->Object().GetComponentsInChildren<Label>();
    // Two entries are laid out but one kind is tracked, so one label is found: the search passes
    // over the inactive spare. Iron, being untracked, gets no line and adds nothing to the coal,
    // which goes from 1000000 to 1000001.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->Text(), "1000001");
}

// A patch opened during play fills its pile once, and is ready when its growth is over.
TEST_F(ResourceZones, AFarmFillsItsPileOnceWhenItOpensAndIsReadyAfterItsGrowth) {
    Start();
    // A closed farm's object is inactive, so a plain search would miss it.
    const Ref<FarmResourceArea> farm = Zone->Object().GetComponentInChildren<FarmResourceArea>(Inactive::Include);
    ASSERT_TRUE(farm);
    EXPECT_FALSE(farm->Object().IsActive());
    EXPECT_TRUE(farm->Stock()->IsStockEmpty());

    farm->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    EXPECT_TRUE(farm->Object().IsActive());
    // The three places are filled within the call, before any scene time has passed.
    EXPECT_EQ(farm->Stock()->OccupiedCapacity(), 3);
    for (const Ref<Item>& item : farm->Stock()->Items())
        EXPECT_EQ(item->ItemType(), Item::Type::Iron);
    const Ref<CountDownManager> countDowns = GameManager::Instance()->GetManager<CountDownManager>();
    EXPECT_TRUE(countDowns->IsCountDownActive(FarmResourceArea::CountDownKey));
    EXPECT_EQ(farm->AreaState, ResourceAreaState::Busy);

    // Taking one out makes a refill visible: the pile would be back at three after the growth time
    // of 5 seconds, which the run of 6 outlasts.
    farm->Stock()->RemoveItemFromStock()->Object().SetActive(false);
    Run(6);
    EXPECT_FALSE(countDowns->IsCountDownActive(FarmResourceArea::CountDownKey));
    EXPECT_EQ(farm->AreaState, ResourceAreaState::Ready);
    EXPECT_EQ(farm->Stock()->OccupiedCapacity(), 2); // it is not refilled
}

} // namespace
} // namespace Testing
