/*
 * Settles a value for each experiment and keeps it in one payload. Init loads the payload, drops
 * what cannot be read and stores what the local provider resolves. Locking then fills the gaps
 * with defaults, publishes the treatments, sets the vault flag and raises an event. Assignments go
 * through SetABTestValue, which keeps a value that is already settled, and readings go through
 * ToNumber or ToTreatment.
 */
#include "game/services/abtest/ABTestManager.h"

#include "engine/data/Strings.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/abtest/LocalABTestProvider.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/Stats.h"
#include "platform/Json.h"

namespace Tovak {

REGISTER_CLASS(ABTestManager);

namespace {

// Besides numbers, it takes a bool as 1 or 0 and a text that parses, so true gives 1 and the text
// "2" gives 2. Anything else gives no value.
std::optional<double> ToNumber(const Value& stored) {
    if (stored.IsNumber())
        return stored.AsReal();
    if (stored.IsBool())
        return stored.AsBool();
    return stored.IsText() ? Strings::ParseDouble(stored.AsText()) : std::nullopt;
}

std::optional<int> ToTreatment(const Value& stored) {
    const std::optional<double> number = ToNumber(stored);
    // The size is tested before rounding, because a number such as 3e9 does not fit an int.
    if (!number || std::abs(*number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return RoundToInt(*number);
}

std::string TextOf(const Value& stored) {
    return stored.IsText() ? stored.AsText() : Platform::WriteJson(stored);
}

void SetUserProperty(std::string_view name, std::string_view value) {
    if (TovakSDK::CloudDB)
        TovakSDK::CloudDB->SetFirebaseUserProperty(name, value);
}

} // namespace

// Names are gathered along the way so that a failed search can list them all in its exception. A
// new flag can be found only once it is in this list.
const ABFlag& ABTestManager::FlagNamed(std::string_view name) {
    std::vector<std::string> names;
    for (const ABFlag* flag :
         {&IS_AUTOMATION_ONBOARDING_AB_T1, &IS_AUTOMATION_ONBOARDING_AB_T2, &IS_INTERSTITIALS_AB_T1,
          &IS_ECONOMY_ITERATION_AB_T1, &IS_NO_ADS_ROYAL_ITERATION_AB_T1, &IS_ERA1_ECONOMY_ITERATION_AB_T1,
          &IS_ACTIVE_FTUE_AB_T1, &IS_FUNNEL_FIX_AB_T1, &IS_VAULT_AB_T1}) {
        if (flag->Name() == name)
            return *flag;
        names.emplace_back(flag->Name());
    }
    throw std::invalid_argument(
        fmt::format("there is no flag \"{}\"; the flags are {}", name, Strings::Join(names, ", ")));
}

const OrderedMap<int, std::string>& ABTestManager::ABTestTreatmentToStringLiteral() {
    static const OrderedMap<int, std::string> k_Texts{
        {0, "C"}, {1, "T1"}, {2, "T2"}, {3, "T3"}, {k_UnsetTreatment, "unset"}};
    return k_Texts;
}

namespace {

// The only tunable counts the seconds between two interstitials, and no pacing of ads waits a day.
constexpr double k_LongestTunable = 24 * 3600;

// A feature holds one of its treatments, as a whole number, and a tunable a number of its own; the game writes
// nothing else there. Another key holds a number, as the features of earlier versions did.
bool IsSoundExperimentValue(const std::string& name, const Value& stored) {
    if (ABTunables::GetDefaults().Contains(name))
        return stored.IsNumber() && stored.AsReal() >= 0 && stored.AsReal() <= k_LongestTunable;
    if (!ABFeatures::GetDefaults().Contains(name))
        return ToNumber(stored).has_value();
    // The comparison with trunc refuses 1.5, and also NaN, which does not equal itself. An
    // infinity passes it but fails the bounds below.
    if (!stored.IsNumber() || stored.AsReal() != std::trunc(stored.AsReal()))
        return false;
    const double treatment = stored.AsReal();
    return treatment >= k_UnsetTreatment && treatment <= k_LastTreatment;
}

} // namespace

void ABTestManager::Payload::Describe(Fields& fields) {
    // Stored once, a value is never replaced, unless it is an unset treatment.
    using Map = decltype(ABTestData);
    fields.Entries("ABTestData", ABTestData, Fields::EntryTest<Map>(IsSoundExperimentValue),
                   fmt::format("a treatment from {} to {} for a feature, or a number from 0 to {} for a tunable",
                               k_UnsetTreatment, k_LastTreatment, k_LongestTunable),
                   Fields::SuccessionTest<Map>([](const std::string&, const Value& older, const Value& stored) {
                       // The same rule as in SetABTestValue, so the two have to change together:
                       // -1 may become 2, but 1 may not.
                       return stored == older || ToTreatment(older) == k_UnsetTreatment;
                   }));
}

void ABTestManager::Describe(Fields& fields) {
    fields("m_LocalProvider", m_LocalProvider);
}

void ABTestManager::Init() {
    // The lock is not part of the payload, so each start opens it and the defaults are gone
    // through again. Values stored earlier survive that, as SetABTestValue keeps them.
    m_IsLocked = false;
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    // Done before the provider is asked, so that it can assign a dropped feature again in the same
    // start.
    DropUnusableValues();
    if (!m_LocalProvider) {
        Log::Error("[ABTest] LocalABTestProvider not assigned! Drag it onto the Inspector. AB experiments will not "
                   "resolve.");
        return;
    }
    m_LocalProvider->Init();
    ResolveLocalProviders();
}

// A stored value that is no number, or no treatment, would be refused at every reading and never assigned again. It
// goes at the start, and the lock assigns it afresh.
void ABTestManager::DropUnusableValues() {
    const int dropped = m_Payload.ABTestData.RemoveIf([this](const std::string& name, const Value& stored) {
        // A key that is not among the features, such as a tunable, only has to be a number, as it
        // need not fit an int.
        const bool isUsable =
            m_ABFeatures.Contains(name) ? ToTreatment(stored).has_value() : ToNumber(stored).has_value();
        if (!isUsable)
            Log::Error("[ABTest] The stored value '{}' of '{}' in {} cannot be used, and is assigned again",
                       TextOf(stored), name, DBManager::DB_FILE_NAME);
        return !isUsable;
    });
    if (dropped == 0)
        return;
    // The copy is asked for before the payload without the dropped values is handed to the
    // database.
    TovakSDK::DB->KeepDamagedCopy("an experiment's stored value cannot be used");
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
}

void ABTestManager::ResolveLocalProviders() {
    // An unset answer is not stored, which leaves the feature to the lock. Treatment 0 is stored,
    // as it puts the player in the control group.
    for (const std::string& feature : m_ABFeatures)
        if (const int treatment = m_LocalProvider->Resolve(feature); treatment != k_UnsetTreatment)
            SetABTestValue(feature, treatment);
}

void ABTestManager::SetABTestValue(std::string_view abTestName, const Value& treatmentValue) {
    const Value* stored = m_Payload.ABTestData.Find(abTestName);
    // An empty optional also differs from k_UnsetTreatment, so a value that cannot be read would
    // be kept here for good. DropUnusableValues therefore has to run first.
    if (stored && ToTreatment(*stored) != k_UnsetTreatment)
        return;
    m_Payload.ABTestData.Set(abTestName, treatmentValue);
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
    Log::Info("[ABTest] Set AB test '{0}' to '{1}'.", abTestName, TextOf(treatmentValue));
}

// Falls back to k_UnsetTreatment and not to the feature's default. Until the lock has stored the
// defaults, a feature whose default is 1 can still read as -1.
int ABTestManager::GetFeatureTreatmentValue(std::string_view abFeature) const {
    const Value stored = m_Payload.ABTestData.GetOr(abFeature, k_UnsetTreatment);
    const std::optional<int> treatment = ToTreatment(stored);
    if (!treatment)
        Log::Error("[ABTest] Could not convert feature '{0}' with value '{1}' to int.", abFeature, TextOf(stored));
    return treatment.value_or(k_UnsetTreatment);
}

double ABTestManager::ReadTunable(std::string_view tunableName, const std::type_info& wanted) const {
    // A tunable that is not stored yet reads as its default, so the interstitial cooldown gives
    // 300 even before the lock. The wanted type only serves the error message.
    const Value stored = m_Payload.ABTestData.GetOr(tunableName, ABTunables::GetDefaults().GetOr(tunableName));
    const std::optional<double> number = ToNumber(stored);
    if (!number)
        Log::Error("[Tunables] Could not convert tunable '{0}' with value '{1}' to type '{2}'.", tunableName,
                   TextOf(stored), TypeName(wanted));
    return number.value_or(0);
}

void ABTestManager::SetAndLockDefaultABTestValuesIfNotYetLocked() {
    if (m_IsLocked)
        return;
    for (const std::string& tunable : m_ABTunables)
        SetABTestValue(tunable, ABTunables::GetDefaults().At(tunable));
    // Storing an unset default does not settle the feature: a later start may still replace -1
    // with a real treatment.
    for (const std::string& feature : m_ABFeatures)
        SetABTestValue(feature, ABFeatures::GetDefaults().GetOr(feature, k_UnsetTreatment));
    LockRemoteConfigs();
}

void ABTestManager::LockRemoteConfigs() {
    // Set before the event goes out, so that a listener which asks for the lock again returns at
    // once.
    m_IsLocked = true;
    PublishTreatments();
    // Assigned before the event, so that its listeners already read the final flag.
    IS_VAULT_AB_T1.Assign(GetFeatureTreatmentValue(ABFeatures::Vault) == 1);
    TovakSDK::Events->TriggerEvent(TovakEvent::ABTest::ABTestValuesLocked);
}

void ABTestManager::PublishTreatments() const {
    for (const std::string& feature : m_ABFeatures) {
        const int treatment = GetFeatureTreatmentValue(feature);
        const std::string* text = ABTestTreatmentToStringLiteral().Find(treatment);
        // A number outside the table has no text and is not published. Treatment 1 goes out as
        // "T1" here, but as "1" for the main feature below.
        if (text && treatment != k_UnsetTreatment)
            SetUserProperty("ab_" + feature, *text);
    }

    const int mainTreatment = GetFeatureTreatmentValue(c_MainABFeature);
    if (mainTreatment == k_UnsetTreatment)
        return;
    SetUserProperty(UserProperty_Key_AB_Treatment, std::to_string(mainTreatment));
    if (TovakSDK::Stats)
        TovakSDK::Stats->SetABTestCustomDimension(mainTreatment);
}

} // namespace Tovak
