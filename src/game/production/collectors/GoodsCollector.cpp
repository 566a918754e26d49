/*
 * Turns the objects a moving collector touches into harvested items, and can send its zone on to
 * the completed state. Trigger entries and forced fish both pass through AddResource, which admits
 * an object once per run, to HarvestResourceIfPossible, which takes the item off the zone's stock
 * and starts the reward routine for its type. SetPosRot places the collector and picks its
 * animation. OnReset clears the counts and the set of seen objects, so it has to come between
 * runs.
 */
#include "game/production/collectors/GoodsCollector.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/production/goods_zones/GoodsZoneStates.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/FixedPositionStockSystem.h"
#include "game/production/items/IStock.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/town/TownManager.h"
#include "game/town/stations/IStation.h"
#include "game/town/stations/StationManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/world/FacesCamera.h"
#include "game/ui/world/stock/CounterUIManager.h"

namespace Tovak {

REGISTER_CLASS(GoodsCollector);

namespace {

constexpr double k_SplashDelaySeconds = 0.35;
constexpr double k_HarvestEffectSeconds = 0.5;
constexpr Vec3 k_CounterPosition{0, 20, 0};
constexpr float k_CounterScale = 7;
constexpr std::string_view k_SwimFlag = "Swim";

// One item in three yields, then one in two, and from the line's second milestone every one.
int YieldIntervalAt(std::string_view stationId) {
    const IStationZone& line = *TovakSDK::Town->StationManager()->GetStationFromID(stationId)->AssociatedZone;
    // No milestones give 3, one gives 2 and two give 1; with five, 3 - 5 is raised to 1, so the
    // interval never reaches 0.
    return std::max(3 - line.ZoneUpgradeHandler->MilestonesAchievedFor(UpgradeProperty::Income), 1);
}

} // namespace

void GoodsCollector::Describe(Fields& fields) {
    fields.Required("m_GoodsZone", m_GoodsZone);
    fields.Required("StockSystem", StockSystem);
    fields("m_DefaultSpeed", m_DefaultSpeed);
    fields.Required("ReturnSpeed", ReturnSpeed);
    fields("m_Animator", m_Animator);
    fields("m_HarvestVFX", m_HarvestVFX);
    fields("m_TreeCutVFX", m_TreeCutVFX);
    fields("m_Level2Onwards", m_Level2Onwards);
    fields("m_ResourceCollectAmountForReward", m_ResourceCollectAmountForReward);
    fields("m_TotalPlacedItems", m_TotalPlacedItems);
    fields("m_IsDiver", m_IsDiver);
    fields("m_DiveParticles", m_DiveParticles);
    fields("m_ShrimpCatchParticles", m_ShrimpCatchParticles);
}

void GoodsCollector::Initialise() {
    NormalSpeed = m_DefaultSpeed;
}

LevelPool& GoodsCollector::Pool() const {
    return *m_GoodsZone->StateDoc.LevelPool;
}

// Moving

// A diver's count rides on it, and would turn with it.
void GoodsCollector::SetPosRot(Vec3 position, Quat rotation, bool isPointWithinResourceArea) {
    Object().SetPositionAndRotation(position, rotation);
    if (m_CounterUI)
        FaceCamera(m_CounterUI->Object());
    // The resource area comes first, so a diver runs there like the others and swims only outside
    // it.
    if (isPointWithinResourceArea)
        ShowGait(Gait::Run);
    else if (m_IsDiver)
        Dive();
    else
        ShowGait(Gait::Move);
}

void GoodsCollector::ShowGait(Gait gait) {
    if (!m_Animator)
        return;
    // All three flags are set from one value, so no two are on at once. The swim flag is separate
    // and stays on until OnReset.
    m_Animator->SetBool("Idle", gait == Gait::Idle);
    m_Animator->SetBool("Move", gait == Gait::Move);
    m_Animator->SetBool("Run", gait == Gait::Run);
}

void GoodsCollector::Dive() {
    // The animator's own flag remembers that the dive has begun. SetPosRot comes here on each move
    // outside the area, and without this test each of those moves would schedule another splash.
    if (!m_Animator || m_Animator->GetBool(k_SwimFlag))
        return;
    m_Animator->SetBool(k_SwimFlag, true);
    if (m_DiveParticles)
        After(k_SplashDelaySeconds, [this] { m_DiveParticles->Play(); });
}

// Harvesting

void GoodsCollector::EnableCollection() {
    m_IsCollectionEnabled = true;
    // The intervals are read at each enabling, so a milestone reached between runs counts from the
    // next one.
    if (m_Level2Onwards) {
        m_CoalCollectAmtForReward = YieldIntervalAt("GS_1_1");
        m_IronCollectAmtForReward = YieldIntervalAt("GS_2_2");
    }
    // A counter that has not been released is kept, so enabling twice does not fetch a second one.
    if (m_IsDiver && !m_CounterUI) {
        m_CounterUI = TovakSDK::CounterUI->GetCounterUI({.ParentTM = StockSystem->Object(),
                                                         .Position = k_CounterPosition,
                                                         .Scale = Vec3(k_CounterScale),
                                                         .Stock = StockSystem,
                                                         .ItemType = m_GoodsZone->ItemToGrow(),
                                                         .ShowTotalCapacity = false});
        // It stays hidden until ShowDiverCounterUIOnFirstItem finds the first item counted.
        m_CounterUI->Hide();
    }
}

void GoodsCollector::DisableCollection() {
    m_IsCollectionEnabled = false;
    ShowGait(Gait::Idle);
}

void GoodsCollector::OnTriggerEnter(Collider& other) {
    if (m_IsCollectionEnabled && other.Layer() == Bindings::LayerNumber(Bindings::Layers::Resource))
        AddResource(other.Object());
}

void GoodsCollector::AddResource(GameObject& resource) {
    // insert tells whether the object is new, so one that enters the trigger twice, or a fish
    // forced after it was touched, is harvested once. Clearing the set in OnReset lets the same
    // objects be harvested again in the next run.
    if (m_CollectedResources.insert(resource).second)
        HarvestResourceIfPossible(resource);
}

// Goes straight to AddResource, so it works even after DisableCollection, which only shuts out
// trigger entries. Empty references are skipped.
void GoodsCollector::ForceCollectRemainingFish(const std::vector<Ref<Item>>& fish) {
    for (const Ref<Item>& item : fish)
        if (item)
            AddResource(item->Object());
}

void GoodsCollector::HarvestResourceIfPossible(GameObject& resource) {
    const Ref<Item> item = resource.GetComponent<Item>();
    // An object without an Item, or with a type that has no harvest entry, gives no reward but
    // still sets off the effect below.
    if (const Harvest* harvest = item ? FindHarvest(item->ItemType()) : nullptr) {
        m_GoodsZone->GetResourceStockSystem()->RemoveItemFromStock(item);
        // Freed from its parent before the reward starts, so that it no longer moves with the
        // field.
        resource.SetParent(nullptr);
        TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
        // The entry holds a pointer to a member routine, so each type brings its own reward and
        // yield.
        StartRoutine((this->*harvest->GiveReward)(item, harvest->Yield));
    }
    // A new harvest restarts the half second. With harvests at 0 and 0.3 seconds, the first
    // routine would otherwise stop the particles at 0.5, where they now last until 0.8.
    m_HarvestParticleRoutine.Stop();
    if (m_HarvestVFX)
        m_HarvestParticleRoutine = StartRoutine(ShowHarvestEffect());
}

Routine GoodsCollector::ShowHarvestEffect() {
    m_HarvestVFX->Play();
    co_await Seconds(k_HarvestEffectSeconds);
    m_HarvestVFX->Stop();
}

bool GoodsCollector::IsCollectionComplete(Item::Type itemType) const {
    using enum Item::Type;
    // clang-format off
    switch (itemType) {
    case Wheat: case Coal: case Iron: case Watermelon: case Cotton:
        return m_TotalItemsCollected >= k_CropsPerRun;
    case Fish: case Shrimp:
        // The limit for fish and shrimp is the zone's, not a constant of the collector.
        return m_TotalItemsCollected >= m_GoodsZone->MaxFishPerRun;
    case Orange:
        return m_TotalItemsCollected >= k_OrangesPerRun;
    case Oats: case OatsPacket: case Strawberry: case StrawberryCollectable: case WeedCrop: case WeedCollectible:
    case CarScrapProduced: case CarScrapCollectible: case OilProduced: case OilCollectible: case WoodProduced:
    case WoodCollectible: case ComputerProduced: case CellphoneProduced: case CellphoneCollectible: case TreeProduced:
    case TreeCollectible:
        // These types need m_TotalPlacedItems above 0, since at 0 the run would count as complete
        // before anything is collected.
        return m_TotalItemsCollected >= m_TotalPlacedItems;
    default:
        // Any other type never completes a run by its count.
        return false;
    }
    // clang-format on
}

// A reward can end long after the one that completed the harvest, and must not send the zone back.
void GoodsCollector::OnCollectionComplete() {
    if (m_GoodsZone->IsCollectionInProgress())
        m_GoodsZone->ChangeState<GoodsZoneCollectionComplete>();
}

// The end of a run

void GoodsCollector::ShowDiverCounterUIOnFirstItem() {
    // The test is for exactly 1, so this has to run after each single increase: a count that went
    // from 0 to 2 would leave the counter hidden.
    if (m_CounterUI && m_TotalItemsCollected == 1)
        m_CounterUI->Show();
}

void GoodsCollector::ReleaseDiverCounterUI() {
    // The member is emptied before the release, so a second call does nothing and the next
    // EnableCollection fetches a new counter.
    if (m_CounterUI)
        TovakSDK::CounterUI->ReleaseCounterUI(std::exchange(m_CounterUI, nullptr));
}

void GoodsCollector::GoingBackToReset() {
    // In other zones the counter stays with the diver on the way back.
    if (m_GoodsZone->IsPartOf3VectorSystem())
        ReleaseDiverCounterUI();
}

void GoodsCollector::OnReset() {
    m_IsPaused = false;
    m_TotalItemsCollected = 0;
    m_CurrentCollectedAmt = 0;
    m_CollectedResources.clear();
    // The member list is emptied first and the loop runs over the old one, so each stump goes back
    // to the pool once.
    for (const Ref<Item>& stump : std::exchange(m_Stumps, {}))
        Pool().ReturnItemToPool(stump);
    ShowGait(Gait::Idle);
    if (m_Animator)
        m_Animator->SetBool(k_SwimFlag, false);
}

} // namespace Tovak
