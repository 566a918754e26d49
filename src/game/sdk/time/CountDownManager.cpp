/*
 * Each countdown is an entry under its key that holds a start time and a length, so the time left
 * is computed afresh at every tick and nothing accumulates. One endless routine ticks the entries,
 * tells their users, and then removes those that have ended. Widgets are borrowed from a pool when
 * a countdown with a widget starts, and TerminateCountdown is where they go back, so entries
 * should leave the table through it.
 */
#include "game/sdk/time/CountDownManager.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/time/CountDownUI.h"

namespace Tovak {

REGISTER_CLASS(CountDownManager);

namespace {

constexpr std::string_view k_PoolId = "CountDown";
constexpr int k_PoolSize = 3;
constexpr double k_TickSeconds = 0.5;
constexpr float k_WidgetLift = 4;

} // namespace

void CountDownManager::Describe(Fields& fields) {
    fields("m_MainCam", m_MainCam);
    fields.Required("m_CountDownUIPrefab", m_CountDownUIPrefab);
    fields.Required("m_Pool", m_Pool);
}

void CountDownManager::OnAwake() {
    // The pool is registered under its id before any countdown can ask it for a widget.
    m_Pool->SetupPool(k_PoolId, {m_CountDownUIPrefab, k_PoolSize});
    StartRoutine(TickForEver());
}

Ref<CountDownUI> CountDownManager::PlayCountDownWithUI(std::string_view uniqueKey,
                                                       const CountDownSettingWithUI& settings) {
    // This comes first for two reasons: it hands a replaced countdown's widget back before another
    // is taken, and it creates the entry that the new widget is stored in.
    PlayCountDownWithoutUI(uniqueKey, {settings.CountDownForSeconds, settings.CountDownUser});
    const Ref<CountDownUI> widget = m_Pool->GetFromPool<CountDownUI>(k_PoolId);
    m_CountDownSettingsDict.At(uniqueKey).CountDownUI = widget;

    widget->Object().SetPosition(settings.Position + Axis::Up * k_WidgetLift);
    widget->Object().SetLocalScale(settings.Scale);
    // Turns the widget to look the way the camera looks. With no camera it keeps the rotation it
    // has.
    if (const Ref<Camera> camera = m_MainCam ? m_MainCam : Camera::Main())
        widget->Object().SetRotation(LookRotation(camera->Object().Forward()));
    widget->Initialize(TimeSpan::FromSeconds(settings.CountDownForSeconds));
    widget->SetIcon(settings.IconSprite);
    return widget;
}

void CountDownManager::PlayCountDownWithoutUI(std::string_view uniqueKey, const CountDownSettingWithoutUI& settings) {
    TerminateCountdown(uniqueKey);
    m_CountDownSettingsDict.Add(uniqueKey, {settings, Time::Now()});
}

void CountDownManager::PlayCountDownByCreateOrUpdate(std::string_view uniqueKey,
                                                     const CountDownSettingWithoutUI& settings) {
    InternalCountDownSettings* countDown = m_CountDownSettingsDict.Find(uniqueKey);
    // An entry without a user is replaced outright, and so takes the user from the new settings.
    // Otherwise the user in the settings is ignored.
    if (!countDown || !countDown->CountDownUser)
        return PlayCountDownWithoutUI(uniqueKey, settings);
    countDown->CountDownForSeconds = settings.CountDownForSeconds;
    countDown->StartTime = Time::Now();
    // Needed when a user restarts its key from OnCountDownEnd: the flag is already set by then,
    // and the entry would be removed right after the tick.
    countDown->HasEnded = false;
}

void CountDownManager::PauseCountDown(std::string_view uniqueKey) {
    if (InternalCountDownSettings* countDown = m_CountDownSettingsDict.Find(uniqueKey))
        countDown->IsPaused = true;
}

void CountDownManager::TerminateCountdown(std::string_view uniqueKey) {
    m_Pool->ReturnToPool(m_CountDownSettingsDict.GetOr(uniqueKey).CountDownUI);
    m_CountDownSettingsDict.Remove(uniqueKey);
}

Routine CountDownManager::TickForEver() {
    for (;; co_await Seconds(k_TickSeconds)) {
        // Users may add or remove countdowns while they are called, so the loop walks a copy of
        // the keys and looks each one up again. The copy also keeps the key that a user receives
        // alive if its entry goes.
        const std::vector<std::string> keys = m_CountDownSettingsDict.Keys();
        for (const std::string& key : keys)
            if (InternalCountDownSettings* countDown = m_CountDownSettingsDict.Find(key))
                Guarded(key, [&] { Tick(key, *countDown); });
        // The flag is read anew after all the ticks, so a key that was restarted in the meantime
        // is left running.
        for (const std::string& key : keys)
            if (m_CountDownSettingsDict.GetOr(key).HasEnded)
                TerminateCountdown(key);
    }
}

// The user is called last, as it may remove the countdown.
void CountDownManager::Tick(const std::string& key, InternalCountDownSettings& countDown) {
    if (countDown.IsPaused)
        return;
    const TimeSpan remaining =
        TimeSpan::FromSeconds(countDown.CountDownForSeconds - (Time::Now() - countDown.StartTime));
    // Set before the user is called, so that a restart from the callback has the last word. A 5
    // second countdown started at 100.2 has 0.2 left at a tick at 105.0, and ends at the next one,
    // at 105.5.
    countDown.HasEnded = remaining <= TimeSpan();
    if (countDown.CountDownUI && !countDown.HasEnded)
        countDown.CountDownUI->UpdateRemainingTime(remaining);

    if (!countDown.CountDownUser)
        return;
    if (countDown.HasEnded)
        countDown.CountDownUser->OnCountDownEnd(key);
    else
        countDown.CountDownUser->OnCountDownTimeUpdate(key, remaining);
}

} // namespace Tovak
