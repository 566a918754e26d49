/*
 * Flies pooled icons between two points and reports their arrivals to a flight object that carries
 * the amount and the completion. Collect and Spend go through Launch to SpawnIcons, which sends
 * one icon after another; FlyIcon moves an icon, lands it and returns it to the pool. StreamIcons
 * sends the same icons without a flight, for decoration. Open flights are kept in m_Flights, so
 * that SettleFlights can finish them early. Init has to run first, as it sets up the pool.
 */
#include "game/sdk/wallet/CurrencyCollector.h"

#include "engine/core/Scenes.h"
#include "engine/data/Random.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTransition.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/wallet/CurrencyItemUI.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(CurrencyCollector);

using Bindings::Currency;

namespace {

constexpr std::string_view k_PoolKey = "CurrencyItemPoolKey";
constexpr int k_PoolSize = 10;
// With the default settings of 0.2 and 0.4 seconds, the tenth icon of a flight leaves after about
// 1.0 second and lands at about 1.6.
constexpr double k_SecondsBetweenIcons = 0.1;
constexpr float k_SwellDelay = 0.3f;

// So that a completion which always starts another flight cannot hang a quit.
constexpr int k_LongestChain = 100;

// Collected icons first drop a little, and spent ones hop.
Vec2 BurstOffset(FlightKind kind) {
    const int rise = Random::Range(50, 75);
    const int aside = Random::Range(-50, 50);
    return {aside, kind == FlightKind::Collect ? -rise : rise};
}

void AddFlourishes(GameObject& icon, const UICollectEffectSettings& settings) {
    if (settings.ScaleAtDisburse != 1) {
        Tween::Scale(icon, settings.ScaleAtDisburse, settings.DisbuseTime).Delay(k_SwellDelay);
        Tween::Scale(icon, 1.0f, settings.CollectTime).Delay(settings.DisbuseTime - k_SwellDelay);
    }
    // The speed is in turns a minute, so 30 gives 2 seconds a turn. Zero means no turning and must
    // not reach the division. The loop has no end of its own; the kill in FlyIcon stops it.
    if (settings.RotationSpeed > 0)
        Tween::LocalRotate(icon, {0, 0, -360}, 60 / settings.RotationSpeed, RotateMode::LocalAdd)
            .Ease(Ease::Linear)
            .Loops(Tween::k_Forever, LoopType::Incremental);
}

} // namespace

void UICollectEffectSettings::Describe(Fields& fields) {
    fields("DisbuseTime", DisbuseTime);
    fields("CollectTime", CollectTime);
    fields("ScaleAtDisburse", ScaleAtDisburse);
    fields("RotationSpeed", RotationSpeed);
}

void CurrencyCollectorConfig::Describe(Fields& fields) {
    fields.Required("CurrencySprite", CurrencySprite);
}

void CurrencyCollector::Describe(Fields& fields) {
    fields("CurrencyCollectorConfigDict", CurrencyCollectorConfigDict);
    fields("m_UICollectEffectSettingsDict", m_UICollectEffectSettingsDict);
    fields.Required("m_TovakPool", m_TovakPool);
    fields.Required("m_CurrencyItemPrefab", m_CurrencyItemPrefab);
}

void CurrencyCollector::Init() {
    m_TovakPool->SetupPool(k_PoolKey, {m_CurrencyItemPrefab, k_PoolSize});
    TovakSDK::DB->OnBeforeWipe.Connect(this, &CurrencyCollector::SettleFlights);
    // The icons would outlast the scene, but not the completions that belong to it.
    Scenes::Get().OnUnloading.Connect(this, &CurrencyCollector::SettleFlights);
}

void CurrencyCollector::Collect(Currency currency, FlightPath path, const CollectionData& collectionData, bool isSilent,
                                Action onAnimComplete) {
    Launch({currency, collectionData, FlightKind::Collect, isSilent, std::move(onAnimComplete)},
           LookOf(currency, std::move(path), FlightKind::Collect, collectionData.UICollectEffect));
}

void CurrencyCollector::Spend(Currency currency, FlightPath path, double count, bool isSilent, Action onAnimComplete) {
    // A count of 3 flies three icons worth 1, and 25 flies ten worth 2.5.
    Launch({currency, CollectionData::InPieces(count), FlightKind::Spend, isSilent, std::move(onAnimComplete)},
           LookOf(currency, std::move(path), FlightKind::Spend, UICollectEffect::DefaultEffect));
}

void CurrencyCollector::SettleFlights() {
    // A round walks a copy of the list, as a completion may launch new flights into m_Flights. The
    // next round picks those up, until none are left or 100 rounds have passed.
    for (int round = 0; round < k_LongestChain && !m_Flights.empty(); ++round)
        for (const std::shared_ptr<CurrencyFlight>& flight : std::vector(m_Flights)) {
            flight->Settle();
            std::erase(m_Flights, flight);
        }
}

void CurrencyCollector::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        SettleFlights();
}

void CurrencyCollector::StartUIEffect(Currency currency, FlightPath path, bool isCollect) {
    const FlightKind kind = isCollect ? FlightKind::Collect : FlightKind::Spend;
    // While a stream runs, further calls change nothing, even for another currency or path.
    // EndUIEffect has to come first.
    if (!m_UIEffectRoutine)
        m_UIEffectRoutine =
            StartRoutine(StreamIcons(LookOf(currency, std::move(path), kind, UICollectEffect::DefaultEffect)));
}

Ref<Sprite> CurrencyCollector::GetSpriteForCurrency(Currency currency) const {
    return CurrencyCollectorConfigDict.GetOr(currency).CurrencySprite;
}

CurrencyCollector::Look CurrencyCollector::LookOf(Currency currency, FlightPath path, FlightKind kind,
                                                  UICollectEffect effect) const {
    // Flights take their picture from TovakSDK::Currency; the sprites in
    // CurrencyCollectorConfigDict serve GetSpriteForCurrency.
    return {TovakSDK::Currency->GetCurrencySprite(currency), std::move(path), kind,
            m_UICollectEffectSettingsDict.GetOr(effect)};
}

void CurrencyCollector::Launch(CurrencyFlight flight, const Look& look) {
    // Flights that have closed since are dropped here, at the next launch. The routine and the
    // landing actions share ownership, so a flight can outlive its place in the list.
    std::erase_if(m_Flights, [](const std::shared_ptr<CurrencyFlight>& earlier) { return !earlier->IsOpen(); });
    StartRoutine(SpawnIcons(m_Flights.emplace_back(std::make_shared<CurrencyFlight>(std::move(flight))), look));
}

Routine CurrencyCollector::SpawnIcons(std::shared_ptr<CurrencyFlight> flight, Look look) {
    co_await Seconds(k_SecondsBetweenIcons);
    // No icon will land to finish such a flight, as when Spend gets a count of 0.
    if (flight->IconCount() == 0)
        flight->Settle();
    // The flight may be settled during a wait; it then sends no more icons.
    for (int icon = 0; icon < flight->IconCount() && flight->IsOpen(); ++icon) {
        FlyIcon(look, {this, [flight] { flight->Land(); }});
        co_await Seconds(k_SecondsBetweenIcons);
    }
}

Routine CurrencyCollector::StreamIcons(Look look) {
    for (;;) {
        co_await Seconds(k_SecondsBetweenIcons);
        FlyIcon(look, {});
    }
}

Ref<CurrencyItemUI> CurrencyCollector::ShowIcon(const Look& look) {
    const Ref<CurrencyItemUI> icon = m_TovakPool->GetFromPool<CurrencyItemUI>(k_PoolKey);
    icon->CurrencyImage->SetSprite(look.Picture);
    icon->ScaleTransition->In.Ease = look.Settings.ScaleAtDisburse == 1 ? Ease::OutBack : Ease::Linear;
    // A pooled icon may still have the scale and angle of its last flight, so both are reset
    // before it is shown.
    icon->Object().SetPositionAndRotation({look.Path.From, 0}, Euler({}));
    icon->Object().SetLocalScale(Vec3(1));
    icon->Object().SetAsLastSibling();
    icon->Object().SetActive(true);
    return icon;
}

void CurrencyCollector::FlyIcon(const Look& look, Action onArrival) {
    const Ref<CurrencyItemUI> icon = ShowIcon(look);
    GameObject& object = icon->Object();
    AddFlourishes(object, look.Settings);
    // Landing sits in OnKill, so that a sequence cut short still calls onArrival and gives its
    // icon back.
    TweenSequence(icon)
        .Append(Tween::Move(object, {look.Path.From + BurstOffset(look.Kind), 0}, look.Settings.DisbuseTime))
        .Append(Tween::Move(object, {look.Path.To, 0}, look.Settings.CollectTime).Ease(Ease::InSine))
        .OnKill(this, [this, icon, onArrival = std::move(onArrival)] {
            onArrival();
            TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
            // Stops the flourishes before the icon goes back; the endless turn would otherwise
            // carry on into its next flight.
            Tween::Kill(icon->Object());
            m_TovakPool->ReturnToPool(icon);
        });
}

} // namespace Tovak
