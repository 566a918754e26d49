/*
 * Keeps the player's vault cards, with their fragments, levels and guaranteed rolls, and answers
 * what a card is worth now. The state lives in m_Payload, which the changing methods alter, save
 * and announce; the assets come from the collection, and GetItemDetails joins the two. Init must
 * run first, as it loads the record and fits it to the collection. The static ValueOf,
 * MultiplierOf and Roll can be asked at any time and fall back to neutral answers while the vault
 * is inactive.
 */
#include "game/cards/vault/VaultManager.h"

#include "engine/core/World.h"
#include "engine/data/Random.h"
#include "game/cards/vault/VaultConsts.h"
#include "game/cards/vault/data/VaultCollectionSO.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"

namespace Tovak {

REGISTER_CLASS(VaultManager);

// The manager's colours, for those who ask without a manager or while it is still starting.
struct VaultManager::SharedColors : System {
    // The built-in colours hold until Init puts in the configured ones.
    Color Boost = k_BoostColor;
    OrderedMap<VaultRarity, Color> ByRarity = {
        {VaultRarity::Common, k_CommonColor}, {VaultRarity::Rare, k_RareColor}, {VaultRarity::Epic, k_EpicColor}};

    static SharedColors& Get() { return World::Current().Get<SharedColors>(); }
};

void ChanceRigData::Describe(Fields& fields) {
    fields("Windows", Windows);
}

void VaultManager::Payload::Describe(Fields& fields) {
    fields("ItemsDataDict", ItemsDataDict);
    fields("HasPlayedTutorial", HasPlayedTutorial);
    fields("ChanceRigs", ChanceRigs);
    fields("TotalDraws", TotalDraws, AtLeast(0));
    fields("TotalPulls", TotalPulls, AtLeast(0));
}

bool VaultManager::IsActive() {
    // Needs both the test group and a living manager, so callers may go on to use TovakSDK::Vault
    // once this is true.
    return ABTestManager::IS_VAULT_AB_T1 && TovakSDK::Vault;
}

float VaultManager::ValueOf(VaultItem item) {
    return IsActive() ? TovakSDK::Vault->GetCurrentValue(item) : 0;
}

float VaultManager::MultiplierOf(VaultItem item) {
    const float value = ValueOf(item);
    // A value of 0 becomes 1, so that a missing card leaves a product unchanged instead of wiping
    // it out. A value of 2.5 stays 2.5.
    return value > 0 ? value : 1;
}

bool VaultManager::Roll(VaultItem item) {
    // While the vault is inactive no guaranteed roll is used up.
    return IsActive() && TovakSDK::Vault->RollChance(item);
}

void VaultManager::Describe(Fields& fields) {
    fields.Required("m_VaultCollection", m_VaultCollection);
    fields.Required("m_VaultUI", m_VaultUI);
    fields("m_BoostColor", m_BoostColor);
    fields("m_CommonColor", m_CommonColor);
    fields("m_RareColor", m_RareColor);
    fields("m_EpicColor", m_EpicColor);
}

void VaultManager::Init() {
    SharedColors::Get().Boost = m_BoostColor;
    SharedColors::Get().ByRarity = {
        {VaultRarity::Common, m_CommonColor}, {VaultRarity::Rare, m_RareColor}, {VaultRarity::Epic, m_EpicColor}};
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    // The index has to be built before InitializeItemData, which would otherwise find no assets
    // and remove every record.
    m_VaultCollection->Initialize();
    InitializeItemData();
    m_VaultUI->Initialize(this);
}

// Leaves the record with exactly the cards of the collection.
void VaultManager::InitializeItemData() {
    const auto& assets = m_VaultCollection->VaultItemsDict;
    m_Payload.ItemsDataDict.RemoveIf([&](VaultItem item, const VaultItemData&) { return !assets.Contains(item); });
    for (const auto& [item, asset] : assets) {
        if (GetOrCreateItemData(item).CurrentLevel <= 0)
            continue;
        // Cards that are ready at the start enter the set without an event. AddItemFragments will
        // then not announce them as newly ready.
        if (const std::optional<VaultItemDetails> details = GetItemDetails(item);
            details && details->HasEnoughFragments())
            m_ReadyForUpgradeSet.Add(item);
    }
}

float VaultManager::GetCurrentValue(VaultItem item) const {
    const std::optional<VaultItemDetails> details = GetItemDetails(item);
    return details ? details->ItemSO->GetValueAtLevel(details->ItemData->CurrentLevel) : 0;
}

bool VaultManager::RollChance(VaultItem item) {
    const float percent = GetCurrentValue(item);
    // The value is a percentage: at 25 a random 0.2 succeeds and 0.3 fails. A card at 0 fails
    // before its windows are touched, so its guaranteed rolls wait until it has a chance. A roll
    // that is not guaranteed still counts the windows down and then takes its luck.
    return percent > 0 && (ConsumeRiggedRoll(item) || Random::Value() * 100 < percent);
}

// Counts the card's windows down, and tells whether this roll was one of the guaranteed.
bool VaultManager::ConsumeRiggedRoll(VaultItem item) {
    ChanceRigData* rig = m_Payload.ChanceRigs.Find(item);
    if (!rig || rig->Windows.empty())
        return false;
    // Read before the windows change. From {1, 3} the first roll is guaranteed and leaves {2}, the
    // second is left to chance and leaves {1}, and the third is guaranteed and empties the list.
    // Windows must start at 1 or more; a 0 would be dropped without a success.
    const bool isGuaranteed = std::ranges::count(rig->Windows, 1) > 0;
    std::erase_if(rig->Windows, [](int window) { return window <= 1; });
    for (int& window : rig->Windows)
        --window;
    if (rig->Windows.empty())
        m_Payload.ChanceRigs.Remove(item);
    SavePayload();
    return isGuaranteed;
}

void VaultManager::ArmChanceRig(VaultItem item) {
    const Ref<VaultItemSO> asset = m_VaultCollection->VaultItemsDict.GetOr(item);
    if (!asset || !asset->EnableChanceRigging)
        return;
    // A card may pass its guaranteed rolls to another card; NONE keeps them for itself.
    const VaultItem target = asset->RigTargetChanceCard == VaultItem::NONE ? item : asset->RigTargetChanceCard;
    const auto& rolls = VaultConsts::ReinforcementForcedRolls;
    // Replaces windows that are left over, so two level-ups in a row give two guaranteed rolls and
    // not four.
    m_Payload.ChanceRigs[target].Windows.assign(rolls.begin(), rolls.end());
    SavePayload();
}

void VaultManager::UnlockItem(VaultItem item) {
    // Unlocking leaves the level alone. A card counts as acquired once AddItemFragments has lifted
    // it to level 1.
    GetOrCreateItemData(item).IsUnlocked = true;
    SavePayload();
    Announce(TovakEvent::Vault::ItemUnlocked, item);
    ArmChanceRig(item);
}

void VaultManager::AddItemFragments(VaultItem item, double count) {
    VaultItemData& data = GetOrCreateItemData(item);
    // The first fragments also bring the card to level 1 and are not spent on it: 3 fragments on a
    // new card make level 1 with 3 fragments. Listeners to ItemAcquired see the new level but the
    // count from before.
    if (count > 0 && data.CurrentLevel == 0) {
        data.CurrentLevel = 1;
        Announce(TovakEvent::Vault::ItemAcquired, item);
    }
    data.FragmentCount += count;
    SavePayload();
    Announce(TovakEvent::Vault::ItemFragmentsAdded, item);

    // The record exists by now, so missing details mean that the collection has no asset for the
    // card.
    const std::optional<VaultItemDetails> details = GetItemDetails(item);
    if (!details)
        Log::Error("[Vault] AddItemFragments: '{0}' not in collection (VaultItemsDict) — fragments saved, skipping "
                   "upgrade check.",
                   EnumName(item));
    else if (details->HasEnoughFragments() && m_ReadyForUpgradeSet.Add(item))
        Announce(TovakEvent::Vault::ItemReadyForUpgrade, item);
}

bool VaultManager::CanUpgradeItem(VaultItem item) const {
    // The unlocked flag is not asked for here; a level above 0, room below the maximum and enough
    // fragments decide.
    const std::optional<VaultItemDetails> details = GetItemDetails(item);
    return details && IsItemAcquired(item) && !details->ItemSO->IsAtMaxLevel(details->ItemData->CurrentLevel) &&
           details->HasEnoughFragments();
}

void VaultManager::UpgradeItem(VaultItem item) {
    const std::optional<VaultItemDetails> found = GetItemDetails(item);
    if (!found || !CanUpgradeItem(item))
        return;
    const VaultItemDetails details = *found;
    VaultItemData& data = GetOrCreateItemData(item);
    // The details point to the live record, so the cost is taken off before the level rises. Say
    // level 2 costs 10 and level 3 costs 20: a card with 25 fragments goes to level 3 with 15, and
    // the check below then takes it out of the ready set.
    data.FragmentCount -= details.FragmentsNeeded();
    const int newLevel = ++data.CurrentLevel;
    if (!details.HasEnoughFragments())
        m_ReadyForUpgradeSet.Remove(item);
    SavePayload();
    Announce(TovakEvent::Vault::ItemUpgraded, item);
    ArmChanceRig(item);
    LogVaultBQ("vault_card_levelup", {{"item_id", EnumName(item)},
                                      {"rarity", EnumName(details.ItemSO->Rarity)},
                                      {"new_level", newLevel},
                                      {"is_max", details.ItemSO->IsAtMaxLevel(newLevel)}});
}

std::optional<VaultItemDetails> VaultManager::GetItemDetails(VaultItem item) const {
    const VaultItemData* data = m_Payload.ItemsDataDict.Find(item);
    const Ref<VaultItemSO> asset = m_VaultCollection->VaultItemsDict.GetOr(item);
    if (!data || !asset)
        return std::nullopt;
    // Holds a pointer into m_Payload and no copy, so the details follow later changes and must not
    // outlive the record.
    return VaultItemDetails{item, data, asset};
}

bool VaultManager::IsItemUnlocked(VaultItem item) const {
    const VaultItemData* data = m_Payload.ItemsDataDict.Find(item);
    return data && data->IsUnlocked;
}

bool VaultManager::IsItemAcquired(VaultItem item) const {
    const VaultItemData* data = m_Payload.ItemsDataDict.Find(item);
    return data && data->CurrentLevel > 0;
}

std::vector<VaultItemDetails> VaultManager::GetUnlockedItems() const {
    std::vector<VaultItemDetails> unlocked;
    for (const auto& [item, data] : m_Payload.ItemsDataDict)
        if (const std::optional<VaultItemDetails> details = GetItemDetails(item); details && data.IsUnlocked)
            unlocked.push_back(*details);
    return unlocked;
}

std::vector<VaultItemDetails> VaultManager::GetAcquiredItems() const {
    // Starts from the unlocked cards, so a card that has a level but is still locked is left out,
    // though IsItemAcquired is true for it.
    std::vector<VaultItemDetails> acquired = GetUnlockedItems();
    std::erase_if(acquired, [this](const VaultItemDetails& details) { return !IsItemAcquired(details.Item); });
    return acquired;
}

int VaultManager::CurrentEra() {
    // Counts as the first era while there is no level manager.
    return TovakSDK::GameLevel ? TovakSDK::GameLevel->CurrentLevelNumber() : 1;
}

Color VaultManager::BoostColor() {
    return SharedColors::Get().Boost;
}

std::string VaultManager::BoostColorHex() {
    return VaultHelper::ToRgbHex(BoostColor());
}

Color VaultManager::GetRarityColor(VaultRarity rarity) {
    // White for a rarity without a colour of its own.
    return SharedColors::Get().ByRarity.GetOr(rarity, Color{1, 1, 1, 1});
}

void VaultManager::Announce(TovakEvent event, VaultItem item) const {
    // The details are read at the moment of the event, so change the record before announcing.
    // They are empty for a card outside the collection.
    TovakSDK::Events->TriggerEvent(event, VaultItemEventData(item, GetItemDetails(item)));
}

void VaultManager::LogVaultBQ(std::string_view eventName, const Platform::EventParameters& parameters) {
    if (ABTestManager::IS_VAULT_AB_T1 && TovakSDK::Stats)
        TovakSDK::Stats->LogBQEvent(eventName, parameters);
}

void VaultManager::SavePayload() const {
    // Writes the whole payload, so one call after several changes is enough.
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
}

} // namespace Tovak
