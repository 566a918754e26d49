/*
 * Sells a pull of vault cards and keeps the price label in step with the player's gems. A tap goes
 * through the checks in OnClicked and ends either in the gem shop or in Pull, which takes the cost
 * before it asks the vault to draw. A balance update repaints the price colour alone, while the
 * vault and language events redo the texts as well. The balance is listened to from OnEnable to
 * OnDisable, and OnEnable refreshes to catch up on what changed in between.
 */
#include "game/cards/vault/ui/VaultCardsDrawBtn.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/tutorials/SceneRegistry.h"

namespace Tovak {

REGISTER_CLASS(VaultCardsDrawBtn);

namespace {

// Keeps a double tap from buying twice.
constexpr double k_GuardSeconds = 0.75;

} // namespace

void VaultCardsDrawBtn::Describe(Fields& fields) {
    fields("m_CardCount", m_CardCount);
    fields("m_GemCost", m_GemCost);
    fields("m_FirstDrawFree", m_FirstDrawFree);
    fields("m_FreeLabel", m_FreeLabel);
    fields.Required("m_Button", m_Button);
    fields.Required("m_GemCostText", m_GemCostText);
    fields.Required("m_CardCountText", m_CardCountText);
    fields("m_InsufficientColor", m_InsufficientColor);
}

void VaultCardsDrawBtn::Awake() {
    // Must be read before RefreshAffordability first paints over it, as an affordable price goes
    // back to this colour.
    m_DefaultGemCostColor = m_GemCostText->GetColor();
    m_Button->OnClick.Connect(this, &VaultCardsDrawBtn::OnClicked);
    if (m_FirstDrawFree)
        TovakSDK::SceneRegistry->Set(TovakConstants::SceneRegistry_VaultDrawOneBtn, m_Button);

    // Another button's pull ends the free one.
    TovakSDK::Events->AddListener(this,
                                  {TovakEvent::Vault::ItemFragmentsAdded, TovakEvent::Localization::LanguageChanged});
}

void VaultCardsDrawBtn::OnEnable() {
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
    Refresh();
}

void VaultCardsDrawBtn::OnDisable() {
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

void VaultCardsDrawBtn::Configure(int cardCount, int gemCost) {
    m_CardCount = cardCount;
    m_GemCost = gemCost;
    Refresh();
}

bool VaultCardsDrawBtn::IsFreeDraw() const {
    return m_FirstDrawFree && !TovakSDK::Vault->HasDrawnBefore();
}

bool VaultCardsDrawBtn::CanAfford() const {
    // A balance equal to the cost is enough: at a cost of 100, 100 gems pass and 99 do not.
    return IsFreeDraw() || TovakSDK::Currency->GetCurrencyCount(c_Currency) >= m_GemCost;
}

void VaultCardsDrawBtn::OnClicked() {
    if (m_DrawInProgress || !TovakSDK::Vault->CanDraw())
        return;
    // Gems that a chest is still taking would pay twice.
    if (!IsFreeDraw() && IAPUI::AreGemsInFlight())
        return;
    if (!CanAfford()) {
        TovakSDK::IAP->UI()->ShowAndMoveToGems();
        return;
    }
    try {
        // Set before the pull, so that a further tap returns at the top. After a pull the guard
        // holds for k_GuardSeconds, but an exception lifts it at once.
        SetDrawInProgress(true);
        Pull();
        After(k_GuardSeconds, [this] { SetDrawInProgress(false); });
    } catch (const std::exception& error) {
        SetDrawInProgress(false);
        Log::Error("[VaultCardsDrawBtn] Draw failed: {0}", error.what());
    }
}

void VaultCardsDrawBtn::Pull() {
    // Asked before the draw, because drawing is what ends the free pull. A free pull is neither
    // charged nor published as a resource sink.
    if (!IsFreeDraw()) {
        TovakSDK::Currency->ReduceCurrencyCountBy(c_Currency, m_GemCost);
        TovakSDK::Stats->PublishResourceSink(m_GemCost, "Vault_Pull", Format("{0}x", m_CardCount));
    }
    TovakSDK::Vault->DrawAndReveal(m_CardCount);
}

void VaultCardsDrawBtn::SetDrawInProgress(bool isInProgress) {
    m_DrawInProgress = isInProgress;
    RefreshAffordability();
}

void VaultCardsDrawBtn::Refresh() {
    RefreshLabels();
    RefreshAffordability();
}

void VaultCardsDrawBtn::RefreshLabels() {
    if (IsFreeDraw())
        m_GemCostText->SetKey(m_FreeLabel);
    else
        m_GemCostText->SetText(Format("<sprite=0>{0}", m_GemCost));
    m_CardCountText->SetText(Format("X{0} {1}", m_CardCount, TovakSDK::Localization->GetText("Card")));
}

void VaultCardsDrawBtn::RefreshAffordability() {
    // Follows the guard and not the balance: a player short of gems must still be able to tap, or
    // the way to the shop would be closed.
    m_Button->SetInteractable(!m_DrawInProgress);
    m_GemCostText->SetColor(CanAfford() ? m_DefaultGemCostColor : m_InsufficientColor);
}

} // namespace Tovak
