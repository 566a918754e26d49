/*
 * Opens features as the player progresses and remembers which are open. Events arrive in OnEvent,
 * which updates the picture of the town and has the closed features of the era's table tested; one
 * whose conditions hold is recorded, switched on by its handler and reported by an event. A loaded
 * scene starts afresh, taking the saved unlocks, new handlers, the era's table and a survey of the
 * town before its first test. Between an unload and the next load there is no table, so nothing
 * opens by conditions.
 */
#include "game/progression/features/FeatureUnlocker.h"

#include "engine/core/Scenes.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/online/CloudDBManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/hud/MenuBar.h"

namespace Tovak {

REGISTER_CLASS(FeatureUnlocker);

namespace {

// Reads from the town itself what OnEvent then keeps current zone by zone. Without a train system
// the maps stay empty and zone conditions fail, while the others can still be met.
FeatureUnlocker::Context SurveyTown() {
    FeatureUnlocker::Context context{.MenuBar = MenuBar::Current()};
    const Ref<TownTrainSystem> trains = TownTrainSystem::Current();
    if (!trains)
        return context;
    for (const ServiceType service : trains->ActiveServices()) {
        ZoneUpgradeHandler& levels = *trains->GetStationZoneFor(service)->ZoneUpgradeHandler;
        context.ZoneLevels.Set(service, levels.CurrentLevel(UpgradeProperty::Income));
        // Stations run one ahead of milestones: 0 milestones make 1 station, 2 make 3. That puts
        // the survey in the same unit as the TotalActiveStations stored by OnEvent.
        context.ZoneMilestones.Set(service, levels.MilestonesAchievedFor(UpgradeProperty::Income) + 1);
    }
    return context;
}

} // namespace

void FeatureData::Describe(Fields& fields) {
    fields.Required("FeatureSO", FeatureSO);
}

void FeatureUnlocker::Payload::Describe(Fields& fields) {
    fields("UnlockedFeatures", UnlockedFeatures);
}

void FeatureUnlocker::Describe(Fields& fields) {
    fields("m_LevelBasedFeaturesDict", m_LevelBasedFeaturesDict);
    fields("m_DebugFeature", m_DebugFeature);
}

// Unlocks are loaded and handlers made right away, so IsUnlocked and ManualUnlock have what they
// need before a scene has loaded. Evaluators hold no state and are made only here, whereas each
// loaded scene gets new handlers.
void FeatureUnlocker::Init() {
    TovakSDK::Events->AddListener(this, {TovakEvent::Core::GameSceneLoaded, TovakEvent::IStationZone::ZoneUpgrade,
                                         TovakEvent::IStationZone::StationAddedToZone, TovakEvent::Mission::Claimed});
    Load();
    CreateHandlers();
    for (const FeatureConditionType type : EnumValues<FeatureConditionType>())
        m_ConditionEvaluatorsDict[type] = FeatureFactory::CreateConditionEvaluator(type);

    // A town that is still waking must not be judged by the unlocks or the table of the one before.
    TovakSDK::DB->OnWiped.Connect(this, &FeatureUnlocker::Load);
    // With the table gone CheckAllUnlocks returns at once. OnEvent may still write to m_Context,
    // but the survey at the next load replaces it.
    Scenes::Get().OnUnloading.Connect(this, [this] { m_FeaturesSO = nullptr; });
}

void FeatureUnlocker::Load() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(KEY_UNLOCKED_FEATURES);
}

void FeatureUnlocker::Save() const {
    TovakSDK::DB->SetPayload(KEY_UNLOCKED_FEATURES, m_Payload);
}

// Assigning destroys the handlers made before. NONE gets none, so RunHandler returns false for it.
void FeatureUnlocker::CreateHandlers() {
    for (const FeatureID feature : EnumValues<FeatureID>())
        if (feature != FeatureID::NONE)
            m_FeaturesDict[feature] = FeatureFactory::CreateFeature(feature);
}

void FeatureUnlocker::OnEvent(TovakEvent event, const IEventData& data) {
    if (event == TovakEvent::Core::GameSceneLoaded) {
        OnGameSceneLoaded();
        return;
    }
    // The context has to change before the check, because the evaluators read it. A claimed
    // mission needs no entry here, as the count comes from the mission manager during the check.
    if (const auto* upgrade = data.As<ZoneUpgradeEventData>())
        m_Context.ZoneLevels.Set(upgrade->ServiceType, upgrade->CurrentLevel);
    else if (const auto* station = data.As<StationAddedToZoneEventData>())
        m_Context.ZoneMilestones.Set(station->ServiceType, station->TotalActiveStations);
    CheckAllUnlocks(false);
}

void FeatureUnlocker::OnGameSceneLoaded() {
    Load();
    CreateHandlers(); // what they remember announcing went with the last scene
    // An era without an entry gives an empty FeatureData, hence a null table and no unlocks by
    // conditions.
    m_FeaturesSO = m_LevelBasedFeaturesDict.GetOr(TovakSDK::GameLevel->CurrentLevelNumber()).FeatureSO;
    // Must come before the check, whose zone tests read m_Context through GetContext.
    m_Context = SurveyTown();
    CheckAllUnlocks(true);
}

// Only the silent pass runs the handlers of features that are already open, since a new scene
// needs them applied again; later checks pass over them. An open feature that this era's table
// does not list is not applied.
void FeatureUnlocker::CheckAllUnlocks(bool silent) {
    if (!m_FeaturesSO)
        return;
    for (const auto& [feature, group] : m_FeaturesSO->FeatureConditions) {
        if (!IsUnlocked(feature) && EvaluateGroup(group))
            HandleFeatureUnlock(feature, silent);
        else if (IsUnlocked(feature) && silent)
            RunHandler(feature, true);
    }
    Save();
}

// Treatments are a gate that must hold whatever the Logic. Behind it, a zone level of 10 and 3
// missions are both needed under All, while either is enough under Any.
bool FeatureUnlocker::EvaluateGroup(const UnlockConditionGroup& group) const {
    const auto isMet = [this](const UnlockCondition& condition) { return IsConditionMet(condition); };
    if (!std::ranges::all_of(group.ABTestConditions, isMet))
        return false;
    // any_of is false for an empty list and would keep the feature closed, so an empty list goes
    // on to all_of, which is true for it.
    if (group.Logic == LogicType::Any && !group.Conditions.empty())
        return std::ranges::any_of(group.Conditions, isMet);
    return std::ranges::all_of(group.Conditions, isMet);
}

// A type without an entry counts as not met: its feature stays closed under All, but another
// condition can still open it under Any.
bool FeatureUnlocker::IsConditionMet(const UnlockCondition& condition) const {
    const auto evaluator = m_ConditionEvaluatorsDict.find(condition.Type);
    return evaluator != m_ConditionEvaluatorsDict.end() && evaluator->second->IsConditionMet(condition);
}

// For an open feature the silent argument is ignored, and neither an event nor a save follows. A
// new unlock is saved here because HandleFeatureUnlock changes only the payload in memory.
void FeatureUnlocker::ManualUnlock(FeatureID feature, bool silent) {
    if (IsUnlocked(feature)) {
        RunHandler(feature, true);
        return;
    }
    HandleFeatureUnlock(feature, silent);
    Save();
}

void FeatureUnlocker::HandleFeatureUnlock(FeatureID feature, bool silent) {
    // Recorded before the handler runs, so that the handler and the listeners of FeatureUnlocked
    // already get true from IsUnlocked.
    m_Payload.UnlockedFeatures.Add(feature);
    if (!RunHandler(feature, silent)) {
        Log::Warning("[FeatureUnlocker] Feature '{0}' (id={1}) has unlock conditions in the FeaturesSO but no code "
                     "handler — it was likely removed. Skipping unlock.",
                     EnumName(feature), static_cast<int>(feature));
        return;
    }
    FeatureUnlockedEventData unlocked;
    unlocked.FeatureID = feature;
    unlocked.WasSilentUnlock = silent;
    TovakSDK::Events->TriggerEvent(TovakEvent::Features::FeatureUnlocked, unlocked);
    TovakSDK::CloudDB->LogFirebaseFeatureUnlockEvent(EnumName(feature));
}

// False for a feature without a handler. One that fails keeps no other feature from opening.
bool FeatureUnlocker::RunHandler(FeatureID feature, bool silent) {
    const auto found = m_FeaturesDict.find(feature);
    if (found == m_FeaturesDict.end())
        return false;
    IFeature& handler = *found->second;
    // A handler that fails still counts as found, so the result is true and the unlock is reported
    // all the same.
    Guarded("a feature's handler", [&] { silent ? handler.OnSilentEnable() : handler.OnUnlock(); });
    return true;
}

} // namespace Tovak
