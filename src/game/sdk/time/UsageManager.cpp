#include "game/sdk/time/UsageManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(UsageManager);

void UsageManager::FeatureConfig::Describe(Fields& fields) {
    fields.Required("MaxUsageCount", MaxUsageCount);
    fields.Required("CoolDownTimeInMinutes", CoolDownTimeInMinutes);
}

void UsageManager::FeatureUsageData::Describe(Fields& fields) {
    fields("UsageCount", UsageCount, AtLeast(0));
    fields("WindowStartTime", WindowStartTime);
}

void UsageManager::Payload::Describe(Fields& fields) {
    fields("FeatureUsageDataDict", FeatureUsageDataDict);
}

void UsageManager::Describe(Fields& fields) {
    fields("m_FeatureConfigs", m_FeatureConfigs);
}

void UsageManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    for (const Feature feature : m_Payload.FeatureUsageDataDict.Keys()) {
        if (!m_FeatureConfigs.Contains(feature))
            continue;
        if (IsWindowExpired(feature))
            Store(feature, {});
        else if (!IsUsageAllowed(feature))
            StartCoolDown(feature);
    }
}

int UsageManager::GetUsageCountLeftFor(Feature feature) const {
    const FeatureConfig* config = m_FeatureConfigs.Find(feature);
    if (!config)
        return 0;
    const int used = IsWindowExpired(feature) ? 0 : m_Payload.FeatureUsageDataDict.At(feature).UsageCount;
    return std::max(config->MaxUsageCount - used, 0);
}

void UsageManager::IncrementUsageCountFor(Feature feature) {
    if (!m_FeatureConfigs.Contains(feature))
        return;
    FeatureUsageData usage = m_Payload.FeatureUsageDataDict.GetOr(feature);
    if (IsWindowExpired(feature) || usage.UsageCount == 0)
        usage = {0, DateTime::Now()};
    ++usage.UsageCount;
    Store(feature, usage);
    if (!IsUsageAllowed(feature))
        StartCoolDown(feature);
}

TimeSpan UsageManager::WindowLeft(Feature feature) const {
    const DateTime start = m_Payload.FeatureUsageDataDict.GetOr(feature).WindowStartTime;
    if (start == DateTime::Min())
        return {};
    const TimeSpan window = TimeSpan::FromMinutes(m_FeatureConfigs.At(feature).CoolDownTimeInMinutes);
    return std::min(start.AddMinutes(m_FeatureConfigs.At(feature).CoolDownTimeInMinutes) - DateTime::Now(), window);
}

void UsageManager::StartCoolDown(Feature feature) {
    TovakSDK::Timer->StartTimer(EnumName(feature), {static_cast<float>(WindowLeft(feature).TotalSeconds()), this});
}

// Timers stood still meanwhile. Left alone, one would show too long a wait, and later end the next window early.
void UsageManager::OnApplicationFocus(bool hasFocus) {
    for (const Feature feature : m_FeatureConfigs.Keys())
        if (hasFocus && TovakSDK::Timer->IsTimerActive(EnumName(feature)))
            StartCoolDown(feature);
}

void UsageManager::Store(Feature feature, const FeatureUsageData& usage) {
    m_Payload.FeatureUsageDataDict.Set(feature, usage);
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
}

void UsageManager::RegisterITimerUserForFeature(Feature feature, Ref<ITimerUser> timerUser) {
    m_TimerUserDicts[feature].Add(timerUser);
}

void UsageManager::UnregisterITimerUserForFeature(Feature feature, Ref<ITimerUser> timerUser) {
    m_TimerUserDicts[feature].Remove(timerUser);
}

std::vector<Ref<ITimerUser>> UsageManager::TimerUsersOf(Feature feature) {
    OrderedSet<Ref<ITimerUser>>& users = m_TimerUserDicts[feature];
    users.RemoveIf([](const Ref<ITimerUser>& user) { return !user; });
    return users.ToVector();
}

// The timers heard here are the ones started above, each under its feature's name.
void UsageManager::OnTimerUpdate(const std::string& key, TimeSpan remaining) {
    for (const Ref<ITimerUser>& user :
         TimerUsersOf(ParseEnum<Feature>(key).value())) // NOLINT(bugprone-unchecked-optional-access)
        user->OnTimerUpdate(key, remaining);
}

// The count is reset first, so that a widget which asks finds its feature free again. The window is judged by the wall
// clock and the timer by game time, and the two can be a moment apart: told first, a widget could find the feature
// still used up, with no timer left to free it.
void UsageManager::OnTimerEnd(const std::string& key) {
    const Feature feature = ParseEnum<Feature>(key).value(); // NOLINT(bugprone-unchecked-optional-access)
    Store(feature, {});
    for (const Ref<ITimerUser>& user : TimerUsersOf(feature))
        user->OnTimerEnd(key);
}

} // namespace Tovak
