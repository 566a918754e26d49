/*
 * Pays out coins as a burst of flying pictures, and moves a world pickup to its target. When the
 * reward screen is enabled, it rolls an amount and passes it to the burst, which splits it into
 * shares; each picture scatters, flies to the target and credits its share on landing. The world
 * pickup works apart from this: a tween scatters it, then its per-frame update takes over and
 * speeds it up until it arrives.
 */
#include "game/templates/effects/CoinCollectEffect.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(CoinCollectEffect);
REGISTER_CLASS(AutoCoinCollectUI);
REGISTER_CLASS(CollectEffect);

namespace {

constexpr double k_CoinsPerPicture = 30;
constexpr double k_FewestPictures = 2;
constexpr double k_MostPictures = 6;
constexpr float k_SpawnDelay = 0.25f;

// The vector holds a range, with x as its lower and y as its upper end.
float RandomIn(Vec2 range) {
    return Random::Range(range.x, range.y);
}

float RandomSign() {
    return Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
}

} // namespace

void CoinCollectEffect::Describe(Fields& fields) {
    fields.Required("m_CoinPrefab", m_CoinPrefab);
    fields.Required("m_SourceTarget", m_SourceTarget);
    fields.Required("m_TargetUI", m_TargetUI);
    fields("m_EffectXRange", m_EffectXRange);
    fields("m_EffectYRange", m_EffectYRange);
    fields("m_DispurseTweenMinMaxTime", m_DispurseTweenMinMaxTime);
    fields("m_ReachTargetTweenMinMaxTime", m_ReachTargetTweenMinMaxTime);
    fields("m_CoinsToBeCollected", m_CoinsToBeCollected);
}

// One picture stands for 30 coins, within 2 to 6 pictures, and fractions are cut off. So 100 coins
// give 3 pictures of about 33.3 each, 30 give 2 of 15, and 600 give 6 of 100. The lower limit also
// keeps the division below from meeting zero.
void CoinCollectEffect::PickCoins(double totalCoins) {
    if (!m_HapticManager)
        m_HapticManager = TovakSDK::Haptic.Get();
    if (!m_CurrencyManager)
        m_CurrencyManager = TovakSDK::Currency.Get();
    const double pictures = std::clamp(totalCoins / k_CoinsPerPicture, k_FewestPictures, k_MostPictures);
    m_CoinsToBeCollected = static_cast<int>(pictures);
    // Each picture that flies brings the same share, so that together they bring the whole amount.
    m_CoinRecieveAmtPerCoin = totalCoins / m_CoinsToBeCollected;
    if (m_HapticManager)
        m_HapticManager->PlayHaptic(HapticPreset::HeavyImpact);
    After(k_SpawnDelay, [this, totalCoins] { SpawnCoins(totalCoins); });
}

void CoinCollectEffect::SpawnCoins(double totalCoins) {
    const int count = m_CoinsToBeCollected;
    const double share = m_CoinRecieveAmtPerCoin;
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> coin = Instantiate(m_CoinPrefab, m_SourceTarget);
        const Ref<RectTransform> rect = coin->GetComponent<RectTransform>();
        // The range gives a distance and the sign picks the side. With 100 to 300 a coin ends up
        // at least 100 from the centre on each axis, so the burst leaves its middle empty.
        const float x = RandomIn(m_EffectXRange) * RandomSign();
        const float y = RandomIn(m_EffectYRange) * RandomSign();
        // The last share is the rest, so that rounding loses nothing.
        const double credit = i == count - 1 ? totalCoins - share * (count - 1) : share;
        // Every other picture buzzes, starting with the first: six pictures give three light
        // buzzes.
        const bool buzzes = i % 2 == 0;
        // The two axes have their own random times, so the pictures do not all scatter in straight
        // lines. The flight to the target hangs on the y move alone, so it starts once per coin.
        UiTween::AnchoredMoveX(rect, x, RandomIn(m_DispurseTweenMinMaxTime)).Ease(Ease::OutSine);
        UiTween::AnchoredMoveY(rect, y, RandomIn(m_DispurseTweenMinMaxTime))
            .Ease(Ease::OutSine)
            .OnComplete(this, [this, coin, credit, buzzes] {
                if (!coin)
                    return;
                // The target's position is read when the flight starts, so a target that moves
                // later is not followed.
                Tween::Move(coin, m_TargetUI->Position(), RandomIn(m_ReachTargetTweenMinMaxTime))
                    .Ease(Ease::InBack)
                    .OnComplete(this, [this, coin, credit, buzzes] {
                        // The payment does not depend on the picture still being there; the check
                        // further down guards only its removal.
                        if (m_CurrencyManager)
                            m_CurrencyManager->IncrementCurrencyCountBy(Bindings::Currency::Coin, credit);
                        if (buzzes && m_HapticManager)
                            m_HapticManager->PlayHaptic(HapticPreset::LightImpact);
                        if (coin)
                            coin->Destroy();
                    });
            });
    }
}

void AutoCoinCollectUI::Describe(Fields& fields) {
    fields.Required("m_CoinCollectEffect", m_CoinCollectEffect);
    fields("m_CoinCountMinMax", m_CoinCountMinMax);
    fields("m_UpdateCurrencyAfter", m_UpdateCurrencyAfter);
    fields("m_CoinText", m_CoinText);
}

// Each time the object is enabled, a new amount is rolled and paid. The fraction is cut off before
// the label and the burst use it, so both have the same whole number: a roll of 45.7 shows and
// pays 45.
void AutoCoinCollectUI::OnEnable() {
    m_CurrencyManager = TovakSDK::Currency.Get();
    m_CoinsGainedInLevel = static_cast<int>(Random::Range(m_CoinCountMinMax.x, m_CoinCountMinMax.y));
    if (m_CoinText)
        m_CoinText->SetText(std::to_string(m_CoinsGainedInLevel));
    // The burst pays the coins as they land; paying them again after a while would count the reward twice.
    m_CoinCollectEffect->PickCoins(m_CoinsGainedInLevel);
}

// Relies on OnEnable for both the manager and the amount; without a manager it credits nothing.
void AutoCoinCollectUI::UpdateCurrency() {
    if (m_CurrencyManager)
        m_CurrencyManager->IncrementCurrencyCountBy(Bindings::Currency::Coin, m_CoinsGainedInLevel);
}

void CollectEffect::Describe(Fields& fields) {
    fields("m_RandomPosExtentsMin", m_RandomPosExtentsMin);
    fields("m_RandomPosExtentsMax", m_RandomPosExtentsMax);
    fields("m_Effect1TweenTime", m_Effect1TweenTime);
    fields("m_Acceleration", m_Acceleration);
    fields("m_MoveSpeed", m_MoveSpeed);
    fields("m_Target", m_Target);
    fields("m_DisableObjectAfter", m_DisableObjectAfter);
}

// While the state is Dispurse, Update leaves the object alone, so the tween is the one that moves
// it. With the default extents the pickup lands up to 5 units away on x and z and never below its
// starting height.
void CollectEffect::Collect() {
    m_CurrentState = State::Dispurse;
    const Vec3 scatter(Random::Range(m_RandomPosExtentsMin.x, m_RandomPosExtentsMax.x),
                       Random::Range(m_RandomPosExtentsMin.y, m_RandomPosExtentsMax.y),
                       Random::Range(m_RandomPosExtentsMin.z, m_RandomPosExtentsMax.z));
    Tween::Move(Object(), Object().Position() + scatter, m_Effect1TweenTime).OnComplete(this, [this] {
        m_CurrentState = State::MoveTowardsTarget;
        // Each chase starts from the base speed, not from the speed that the last one reached.
        m_CurrentSpeed = m_MoveSpeed;
    });
}

void CollectEffect::Update() {
    if (m_CurrentState != State::MoveTowardsTarget || !m_Target)
        return;
    const float delta = static_cast<float>(Time::Delta());
    m_CurrentSpeed += m_Acceleration * delta;
    const Vec3 position = Object().Position();
    const Vec3 gap = m_Target->Position() - position;
    const float distance = glm::length(gap);
    const float step = m_CurrentSpeed * delta;
    // A step that would reach or pass the target lands on it instead, so the pickup does not swing
    // back and forth. At a distance of 0 this branch also avoids the division.
    Object().SetPosition(distance <= step ? m_Target->Position() : position + gap / distance * step);
    const Vec3 left = m_Target->Position() - Object().Position();
    // Compares the squared distance, so 0.2 means about 0.45 units. The state does not change on
    // arrival, so a pickup that is not disabled keeps following its target.
    if (glm::dot(left, left) < 0.2f && m_DisableObjectAfter)
        Object().SetActive(false);
}

} // namespace Tovak
