/*
 * Draws the piggy bank in the HUD, on its own screen and beside the missions. These widgets keep
 * no amounts: their Refresh reads the level from PiggyManager and the balance from the wallet.
 * PiggyUIHandler hears PiggyJewel changes and passes them to the widgets whose canvas is enabled,
 * while hidden ones catch up when Show refreshes them. After a paid break the manager calls
 * OnPiggyUpgraded, which plays the upgrade on the open panel and writes the new level after a
 * delay.
 */
#include "game/services/store/piggy/PiggyUIHandler.h"

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/piggy/PiggyManager.h"

namespace Tovak {

REGISTER_CLASS(PiggyIngressUI);
REGISTER_CLASS(PiggyUIPanel);
REGISTER_CLASS(PiggyUIMiniPanel);
REGISTER_CLASS(PiggyInfoUIPanel);
REGISTER_CLASS(PiggyFractured);
REGISTER_CLASS(PiggyUIHandler);

using Bindings::Currency;

namespace {

constexpr float k_PunchSeconds = 0.15f;
constexpr int k_PunchVibrato = 2;
constexpr float k_ShrinkDelaySeconds = 0.1f;
constexpr float k_ShrinkSeconds = 1;
// Has to outlast the shrinking, which ends 0.1 + 1 = 1.1 seconds after the start; a shorter life
// would cut the pieces off in mid-shrink.
constexpr float k_LifeSeconds = 2;

// Piggy amounts are whole numbers.
std::string Whole(double amount) {
    return fmt::format("{}", ToInt(amount));
}

std::string Gems(double amount) {
    return fmt::format("<sprite=0>{0}", Whole(amount));
}

// `level` is the number to show, counted from one, so the caller adds one to the saved level.
std::string LevelText(int level) {
    return TovakSDK::Localization->GetTextFormat("Level {0}", level);
}

float Fullness() {
    const float capacity = TovakSDK::Piggy->CurrentLevelConfig().Milestones.y;
    // 25 gems of 50 give 0.5, and 60 of 50 give 1, so the bar never overfills. A capacity of zero
    // reads as empty instead of being divided by.
    return capacity > 0 ? std::clamp(static_cast<float>(PiggyManager::Content()) / capacity, 0.0f, 1.0f) : 0;
}

} // namespace

void PiggyIngressUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Button", m_Button);
    fields.Required("m_Icon", m_Icon);
    fields.Required("m_CounterText", m_CounterText);
    fields.Required("m_ExclamationMark", m_ExclamationMark);
}

void PiggyIngressUI::Show() {
    m_Canvas->SetEnabled(true);
    Refresh();
}

void PiggyIngressUI::Hide() {
    m_Canvas->SetEnabled(false);
}

// The canvas is the only record of whether the button is shown. Hiding leaves the object itself
// alone, and OnCurrencyUpdated asks here before it refreshes.
bool PiggyIngressUI::IsShown() const {
    return m_Canvas->IsEnabled();
}

void PiggyIngressUI::Refresh() {
    const PiggyLevelConfig& level = TovakSDK::Piggy->CurrentLevelConfig();
    // The counter stops at the capacity: 57 gems in a piggy for 50 read "50 / 50".
    m_CounterText->SetText(Whole(std::clamp(PiggyManager::Content(), 0.0, static_cast<double>(level.Milestones.y))) +
                           " / " + Whole(level.Milestones.y));
    // The sprite is optional in a level's config, and a level without one keeps the picture
    // already there.
    if (level.PiggySprite)
        m_Icon->SetSprite(level.PiggySprite);
    m_ExclamationMark->SetActive(TovakSDK::Piggy->CanBreak());
}

Ref<GameObject> PiggyIngressUI::Target() const {
    return m_Button->Object();
}

void PiggyUIPanel::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    // The price label reads this product, while the purchase uses PiggyManager's own field. Both
    // must name the same product, or the price shown is not the price of what is bought.
    fields("m_IAPProduct", m_IAPProduct);
    fields.Required("m_BreakButton", m_BreakButton);
    fields.Required("m_ProgressFill", m_ProgressFill);
    fields.Required("m_UpgradeEffect", m_UpgradeEffect);
    fields.Required("m_Picture", m_Picture);
    fields.Required("m_LevelTexts", m_LevelTexts);
    fields.Required("m_ContentText", m_ContentText);
    fields.Required("m_MinimumText", m_MinimumText);
    fields.Required("m_CapacityText", m_CapacityText);
    fields.Required("m_PriceText", m_PriceText);
    fields.Required("m_UpgradePreviewText", m_UpgradePreviewText);
}

void PiggyUIPanel::Show() {
    m_Canvas->SetEnabled(true);
    Refresh();
}

void PiggyUIPanel::Hide() {
    m_Canvas->SetEnabled(false);
}

bool PiggyUIPanel::IsOpen() const {
    return m_Canvas->IsEnabled();
}

void PiggyUIPanel::Refresh() {
    const PiggyManager& piggy = *TovakSDK::Piggy;
    const PiggyLevelConfig& level = piggy.CurrentLevelConfig();
    // Undoes OnUpgraded, which swaps the picture for the effect. Any refresh does this, so it also
    // ends an upgrade effect that is still showing.
    m_UpgradeEffect->SetActive(false);
    m_Picture->Object().SetActive(true);
    m_BreakButton->SetInteractable(piggy.CanBreak());
    if (level.PiggySprite)
        m_Picture->SetSprite(level.PiggySprite);
    m_ProgressFill->SetFillAmount(Fullness());
    // The saved level starts at zero, so the first level is shown as 1.
    for (const Ref<Label>& text : m_LevelTexts)
        text->SetText(LevelText(piggy.CurrentLevel() + 1));
    m_ContentText->SetText("<sprite=0> " + Whole(PiggyManager::Content()));
    m_MinimumText->SetText(Gems(level.Milestones.x));
    m_CapacityText->SetText(Gems(level.Milestones.y));
    // The price is written once the store knows the product; until then the label keeps its text.
    if (TovakSDK::IAP->GetProductDetailFor(m_IAPProduct))
        m_PriceText->SetText(TovakSDK::IAP->GetDisplayPrice(m_IAPProduct));
    // NextLevelConfig repeats the current level at the end of the list, so without this the last
    // level would preview an upgrade such as 100 => 100.
    m_UpgradePreviewText->Object().SetActive(!piggy.IsAtMaxLevel());
    if (!piggy.IsAtMaxLevel())
        m_UpgradePreviewText->SetText(fmt::format("<sprite=0> {0} => <sprite=0> {1}", Whole(level.Milestones.y),
                                                  Whole(piggy.NextLevelConfig().Milestones.y)));
}

// Lasts until the next Refresh, which PiggyUIHandler::OnPiggyUpgraded schedules.
void PiggyUIPanel::OnUpgraded() {
    m_UpgradeEffect->SetActive(true);
    m_Picture->Object().SetActive(false);
}

Ref<GameObject> PiggyUIPanel::PiggyPicture() const {
    return m_Picture->Object();
}

void PiggyUIMiniPanel::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Picture", m_Picture);
    fields.Required("m_ProgressFill", m_ProgressFill);
    fields.Required("m_ContentText", m_ContentText);
    fields.Required("m_MinimumText", m_MinimumText);
    fields.Required("m_CapacityText", m_CapacityText);
    fields.Required("m_CollectPoint", m_CollectPoint);
}

void PiggyUIMiniPanel::Show() {
    m_Canvas->SetEnabled(true);
    Refresh();
}

void PiggyUIMiniPanel::Hide() {
    m_Canvas->SetEnabled(false);
}

bool PiggyUIMiniPanel::IsShown() const {
    return m_Canvas->IsEnabled();
}

void PiggyUIMiniPanel::Refresh() {
    const PiggyLevelConfig& level = TovakSDK::Piggy->CurrentLevelConfig();
    if (level.PiggySprite)
        m_Picture->SetSprite(level.PiggySprite);
    m_ContentText->SetText(Gems(PiggyManager::Content()));
    m_ProgressFill->SetFillAmount(Fullness());
    m_MinimumText->SetText(Gems(level.Milestones.x));
    m_CapacityText->SetText(Gems(level.Milestones.y));
}

// Several icons can land within one spring. They share it, but each still reaches Refresh, so the
// numbers are current even when no new spring starts.
void PiggyUIMiniPanel::OnContentChanged() {
    const Ref<GameObject> picture = m_Picture->Object();
    if (!Tween::IsTweening(picture)) {
        // The resting scale is taken once, at the first spring, and kept. Since no tween is
        // running here, it is not a scale caught in mid-spring.
        m_StartingScale = m_StartingScale.value_or(picture->LocalScale());
        picture->SetLocalScale(*m_StartingScale);
        // The punch is half the resting scale, and its end writes the exact resting scale back so
        // that repeated springs cannot make the piggy drift in size.
        Tween::PunchScale(picture, *m_StartingScale * 0.5f, k_PunchSeconds, k_PunchVibrato, 1)
            .OnComplete(this, [this, picture] { picture->SetLocalScale(*m_StartingScale); });
    }
    Refresh();
}

void PiggyInfoUIPanel::Describe(Fields& fields) {
    fields.Required("m_HeaderText", m_HeaderText);
    fields.Required("m_CurrentLevelText", m_CurrentLevelText);
    fields.Required("m_NextLevelText", m_NextLevelText);
    fields.Required("m_CurrentCapacityText", m_CurrentCapacityText);
    fields.Required("m_NextCapacityText", m_NextCapacityText);
}

// Prints `currentLevel` as it is given: 3 yields "Lvl 3" beside "Lvl 4", with "Lvl 4" in the
// header. PiggyManager::CurrentLevel counts from zero, so passed unchanged it would read one lower
// than on the panel.
void PiggyInfoUIPanel::Build(int currentLevel, double currentCapacity, double nextCapacity) {
    m_HeaderText->SetText(fmt::format("Lvl {0}", currentLevel + 1));
    m_CurrentLevelText->SetText(fmt::format("Lvl {0}", currentLevel));
    m_NextLevelText->SetText(fmt::format("Lvl {0}", currentLevel + 1));
    m_CurrentCapacityText->SetText(Whole(currentCapacity));
    m_NextCapacityText->SetText(Whole(nextCapacity));
}

void PiggyFractured::Describe(Fields& fields) {
    fields.Required("m_Pieces", m_Pieces);
    fields.Required("m_DisplayPieces", m_DisplayPieces);
}

void PiggyFractured::Start() {
    for (const Ref<Rigidbody>& piece : m_Pieces) {
        // A kinematic body does not react to forces, so this has to come before the impulse. The
        // blast starts at this object's own position and throws the pieces outwards from there.
        piece->SetKinematic(false);
        piece->AddExplosionImpulse(k_Force, Object().Position(), k_Radius, k_UpwardsModifier);
    }
    // The short wait lets the pieces fly apart at full size first. What shrinks is the separate
    // list of display pieces, not the rigidbodies.
    After(k_ShrinkDelaySeconds, [this] {
        for (const Ref<GameObject>& piece : m_DisplayPieces)
            Tween::Scale(piece, 0, k_ShrinkSeconds).Ease(Ease::InBack);
    });
    After(k_LifeSeconds, [this] { Object().Destroy(); });
}

void PiggyUIHandler::Describe(Fields& fields) {
    fields.Required("m_Ingress", m_Ingress);
    fields.Required("m_Panel", m_Panel);
    fields.Required("m_MiniPanel", m_MiniPanel);
    fields("m_InfoPanel", m_InfoPanel);
    fields.Required("m_OnboardingCanvas", m_OnboardingCanvas);
    fields.Required("m_OnboardingPanel", m_OnboardingPanel);
    fields.Method("HideOnboardingPanel", [this] { HideOnboardingPanel(); });
    fields.Method("ShowPanel", [this] { ShowPanel(); });
    fields.Method("HidePanel", [this] { HidePanel(); });
    // m_Manager is read when the call arrives, not when it is registered, so Initialize must have
    // run by then.
    fields.Method("BreakPiggy", [this] { m_Manager->BreakPiggy(); });
}

void PiggyUIHandler::Initialize(Ref<PiggyManager> manager) {
    m_Manager = manager;
    // A repeated call takes the new manager but does not register a second time, which could
    // deliver each change twice.
    if (!m_IsListening) {
        TovakSDK::Currency->AddCurrencyUpdateListener(this);
        m_IsListening = true;
    }
}

void PiggyUIHandler::OnDestroy() {
    // Undoes the registration only if there was one, and only while the currency manager still
    // exists.
    if (m_IsListening && TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

std::vector<Currency> PiggyUIHandler::CurrencyToListenToForUpdates() const {
    return {Currency::PiggyJewel};
}

// The arguments are not needed: PiggyJewel is the only currency asked for, and the widgets read
// the balance themselves. The missions screen's piggy gets OnContentChanged instead of a plain
// Refresh so that it springs.
void PiggyUIHandler::OnCurrencyUpdated(Currency, double, double) {
    if (m_Ingress->IsShown())
        m_Ingress->Refresh();
    if (m_Panel->IsOpen())
        m_Panel->Refresh();
    if (m_MiniPanel->IsShown())
        m_MiniPanel->OnContentChanged();
}

void PiggyUIHandler::ShowIngress() {
    m_Ingress->Show();
}

void PiggyUIHandler::HideIngress() {
    m_Ingress->Hide();
}

void PiggyUIHandler::ShowPanel() {
    m_Panel->Show();
}

void PiggyUIHandler::HidePanel() {
    m_Panel->Hide();
}

void PiggyUIHandler::ShowMiniPanel() {
    // The manager is null until Initialize has run, and a call before that shows nothing.
    if (m_Manager && m_Manager->IsActive())
        m_MiniPanel->Show();
}

void PiggyUIHandler::HideMiniPanel() {
    m_MiniPanel->Hide();
}

void PiggyUIHandler::ShowOnboardingPanel(Action onClose) {
    m_OnOnboardingClosed = std::move(onClose);
    m_OnboardingCanvas->SetEnabled(true);
    m_OnboardingPanel->SetActive(true);
}

void PiggyUIHandler::HideOnboardingPanel() {
    m_OnboardingCanvas->SetEnabled(false);
    m_OnboardingPanel->SetActive(false);
    // The stored action is emptied before it runs. It therefore cannot run a second time, and if
    // it opens the onboarding again, the new action is not wiped afterwards.
    std::exchange(m_OnOnboardingClosed, {})();
}

bool PiggyUIHandler::IsOnboardingPanelShown() const {
    return m_OnboardingCanvas->IsEnabled();
}

void PiggyUIHandler::OnPiggyUpgraded() {
    // The payout empties the piggy before it raises the level, so a refresh set off by that
    // currency change may still have read the old capacity.
    m_Ingress->Refresh();
    if (!m_Panel->IsOpen())
        return;
    m_Panel->OnUpgraded();
    // The panel can be closed during the wait. Nothing is lost then, as Show refreshes it when it
    // opens again.
    After(PiggyUIPanel::k_RefreshAfterUpgradeSeconds, [this] {
        if (m_Panel->IsOpen())
            m_Panel->Refresh();
    });
}

} // namespace Tovak
