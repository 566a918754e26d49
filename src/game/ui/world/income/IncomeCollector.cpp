/*
 * Turns earned income into coins, either through a bubble that waits to be collected or directly.
 * The bubble paths share Open, which places the bubble and wraps the caller's callback so that
 * collecting credits the coins first. Ordinary bubbles come from a set of free ones that grows on
 * demand, while purple income has one bubble of its own. The silent and automatic paths skip the
 * bubble and credit at once. All of them end in Credit, which hands the amount to the income UI
 * manager.
 */
#include "game/ui/world/income/IncomeCollector.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/world/FacesCamera.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "game/ui/world/income/IncomeUIManager.h"

namespace Tovak {

namespace {

constexpr float k_CreditHeight = 7;
constexpr float k_ScalePerDistance = 0.02f / 60;

} // namespace

REGISTER_CLASS(IncomeCollector);

void IncomeCollector::Describe(Fields& fields) {
    fields.Required("m_IncomeUIManager", m_IncomeUIManager);
    fields.Required("m_TouchManager", m_TouchManager);
    fields.Required("m_MainCamera", m_MainCamera);
    fields("m_CollectionOffset", m_CollectionOffset);
    fields.Required("m_PurplerCollectionUI", m_PurplerCollectionUI);
    fields("m_MinScale", m_MinScale);
    fields.Required("m_BubbleTemplate", m_BubbleTemplate);
    fields("m_StartPoolCount", m_StartPoolCount);
}

void IncomeCollector::OnAwake() {
    // On level 2 these replace whatever offset content has set.
    if (TovakSDK::GameLevel->CurrentLevelNumber() == 2) {
        m_ScaleMultiplier = 1.2f;
        m_CollectionOffset = {0, 10, 0};
    }
    // Taken once, so that a bubble's size depends on where it stands and not on where the player
    // has since moved the camera.
    m_MainCameraStartingPosition = m_MainCamera->Object().Position();
    // Only a head start. With a count of 0, bubbles are created as they are asked for.
    for (int i = 0; i < m_StartPoolCount; ++i)
        m_AvailableIncomeCollectionUIs.Add(CreateBubble());
    m_PurplerCollectionUI->SetIconSprite(TovakSDK::Currency->GetCoinIconForLevel());
    TovakSDK::RegisterGameManagerComponent(this);
}

void IncomeCollector::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

// The returned bubble is the caller's until it is collected, for instance to raise its amount.
// After that it may be lent out for another place.
Ref<IncomeCollectionUI> IncomeCollector::CollectIncomeAt(Vec3 position, double value, Callback<double> onCollectionDone,
                                                         bool isBoostActive) {
    const Ref<IncomeCollectionUI> bubble = GetIncomeCollectionUIFromPool();
    const auto onCredited = [this, bubble, onCollectionDone = std::move(onCollectionDone)](double amount) {
        onCollectionDone(amount);
        // Freed only after the caller's callback, so income that the callback opens straight away
        // gets a different bubble.
        m_AvailableIncomeCollectionUIs.Add(bubble);
    };
    Open(*bubble, position, value, isBoostActive, {this, onCredited});
    return bubble;
}

// There is a single purple bubble, so only one such amount can wait at a time. It is switched off
// again when collected, unlike pooled bubbles, which only disable their canvas.
void IncomeCollector::CollectPurpleIncomeAt(Vec3 position, double value, Action onCollectionDone, bool isBoostActive) {
    const auto onCredited = [this, onCollectionDone = std::move(onCollectionDone)](double) {
        m_PurplerCollectionUI->Object().SetActive(false);
        onCollectionDone();
    };
    m_PurplerCollectionUI->Object().SetActive(true);
    Open(*m_PurplerCollectionUI, position, value, isBoostActive, {this, onCredited});
}

void IncomeCollector::SilentCollectIncomeAt(Vec3 position, double value, const Callback<double>& onCollectionDone,
                                            bool isBoostActive) {
    // This is the one path that asks for the text effect; bubbles and automatic collection pass
    // false.
    Credit(position, value, isBoostActive, true);
    onCollectionDone(value);
}

void IncomeCollector::AutoCollectIncomeAt(Vec3 position, double value, const Callback<double>& onCollectionDone,
                                          bool isBoostAvailable) {
    Credit(position, value, isBoostAvailable, false);
    // As on the bubble paths, the coins are credited before the caller hears of it.
    onCollectionDone(value);
}

Ref<IncomeCollectionUI> IncomeCollector::GetIncomeCollectionUIFromPool() {
    if (m_AvailableIncomeCollectionUIs.IsEmpty())
        return CreateBubble();
    const Ref<IncomeCollectionUI> bubble = *m_AvailableIncomeCollectionUIs.begin();
    // Taken out of the free set while on loan, or the next request could be given the same bubble.
    m_AvailableIncomeCollectionUIs.Remove(bubble);
    return bubble;
}

Ref<IncomeCollectionUI> IncomeCollector::CreateBubble() {
    const Ref<IncomeCollectionUI> bubble = Instantiate(m_BubbleTemplate, Object());
    bubble->SetIconSprite(TovakSDK::Currency->GetCoinIconForLevel());
    // A new bubble may wait in the free set for some time, so it starts closed.
    bubble->Hide();
    return bubble;
}

void IncomeCollector::Open(IncomeCollectionUI& bubble, Vec3 anchor, double value, bool isBoostActive,
                           Callback<double> onCredited) {
    // The amount arrives at collection, so a bubble opened with 100 and raised to 150 credits 150.
    // The boost flag, in contrast, stays as it was on opening.
    const auto onCollected = [this, anchor, isBoostActive, onCredited = std::move(onCredited)](double amount,
                                                                                               bool forceDeselect) {
        Credit(anchor, amount, isBoostActive, false);
        onCredited(amount);
        // Comes last, after the coins and the caller's callback are settled. Only the player's tap
        // asks for it, as the zone's own collection passes false.
        if (forceDeselect)
            m_TouchManager->ForceDeselectIfPossible();
    };
    bubble.Collect(value, {this, onCollected});
    Place(bubble.Object(), anchor);
}

// A bubble far from where the camera started is larger.
void IncomeCollector::Place(GameObject& bubble, Vec3 anchor) const {
    const float scale = glm::distance(anchor, m_MainCameraStartingPosition) * m_ScaleMultiplier * k_ScalePerDistance;
    bubble.SetPosition(anchor + m_CollectionOffset);
    // The minimum applies to each axis by itself: a computed 0.02 against a minimum of 0.03
    // becomes 0.03 on that axis.
    bubble.SetLocalScale(glm::max(Vec3(scale), m_MinScale));
    FaceCamera(bubble);
}

void IncomeCollector::Credit(Vec3 anchor, double value, bool isBoostActive, bool withTextEffect) const {
    // The effect rises from the anchor and not from the bubble, so the collection offset does not
    // move it.
    m_IncomeUIManager->AcquireIncomeWithUIEffect(value, anchor + Axis::Up * k_CreditHeight, isBoostActive,
                                                 withTextEffect);
}

} // namespace Tovak
