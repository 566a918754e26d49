/*
 * Sells store products from shop buttons and pays out what was bought. A tap goes to the store
 * manager, which calls back PostPurchase; that hands the product to the button's purchase handler,
 * if it has one, and then marks a one-time product as bought. The handlers look the amount up in
 * the product catalogue and fly it to the HUD. Prices arrive separately through
 * SetProductMetadata.
 */
#include "game/services/store/ui/IAPButton.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ProductCatalogue.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(IAPButton);
REGISTER_CLASS(UnlimitedSkipitIAPButton);
REGISTER_CLASS(JewelPurchaseHandler);
REGISTER_CLASS(SkipItPurchaseHandler);
REGISTER_CLASS(PiggyPurchaseHandler);

namespace {

constexpr double k_CentsInAUnit = 100;

} // namespace

void IAPButton::Describe(Fields& fields) {
    fields.Required("m_IAPProduct", m_IAPProduct);
    fields("m_PurchasedUI", m_PurchasedUI);
    fields("m_IsOneTimeProduct", m_IsOneTimeProduct);
    fields("m_PurchaseHandler", m_PurchaseHandler);
    fields("m_PriceTextTM", m_PriceTextTM);
}

void IAPButton::Setup() {
    m_ThisButton = GetComponent<Button>();
}

void IAPButton::Start() {
    if (m_ThisButton)
        m_ThisButton->OnClick.Connect(this, &IAPButton::Purchase);
}

// Called when the shop opens, so a one-time product that is already owned shows as bought without
// a purchase in this run.
void IAPButton::OnShow() {
    if (m_IsOneTimeProduct && TovakSDK::IAP->IsPurchased(m_IAPProduct))
        HandleUIForOneTimeProducts();
}

void IAPButton::HandleUIForOneTimeProducts() {
    // PostPurchase calls this for every product, so one that can be bought again must leave here
    // with its button still on.
    if (!m_IsOneTimeProduct)
        return;
    if (m_ThisButton)
        m_ThisButton->SetInteractable(false);
    if (m_PurchasedUI)
        m_PurchasedUI->SetActive(true);
}

void IAPButton::SetProductMetadata(const Platform::StoreProduct& entry) {
    if (m_PriceTextTM)
        m_PriceTextTM->SetText(entry.PriceText);
}

void IAPButton::Purchase() {
    TovakSDK::IAP->BuyProduct(m_IAPProduct, {this, &IAPButton::PostPurchase});
}

void IAPButton::PostPurchase() {
    if (m_PurchaseHandler)
        m_PurchaseHandler->HandlePurchase(m_IAPProduct);
    HandleUIForOneTimeProducts();
}

void UnlimitedSkipitIAPButton::Describe(Fields& fields) {
    IAPButton::Describe(fields);
    fields.Required("m_TwoXTextTM", m_TwoXTextTM);
}

void UnlimitedSkipitIAPButton::SetProductMetadata(const Platform::StoreProduct& entry) {
    IAPButton::SetProductMetadata(entry);
    // The base class has already set the real price, so a failure here costs no more than the
    // doubled label, which keeps its old text.
    try {
        if (entry.PriceText.empty())
            throw std::invalid_argument("the price has no text");
        // Doubled in cents and then turned into units: 499 cents become 998, shown as 9.98.
        const double twice = RoundToEven(entry.PriceCents * 2.0) / k_CentsInAUnit;
        m_TwoXTextTM->SetText(entry.PriceText.substr(0, 1) + fmt::format("{:.2f}", twice));
    } catch (const std::exception& error) {
        Log::Error("Error in UnlimitedSkipitIAPButton: {0}", error.what());
    }
}

void IIAPPurchaseHandler::FlyToHud(Bindings::Currency currency, double amount) const {
    // The test group decides which top panel holds the counter that the icons fly to.
    const UIPanel panel = ABTestManager::IS_ECONOMY_ITERATION_AB_T1 ? UIPanel::TopPanel_Gacha : UIPanel::TopPanel;
    const Ref<GameObject> counter = TovakSDK::UIMenu->GetCurrencyInfoUI(panel, currency)->UICollectTransform();
    // Each icon carries an equal part: 300 gems in ten icons make 30 each.
    const float share = static_cast<float>(amount) / static_cast<float>(CollectionData::k_UsualIconCount);
    TovakSDK::Currency->GrantCurrencyWithUIEffect(currency, {Object()}, {counter},
                                                  {CollectionData::k_UsualIconCount, share});
}

void JewelPurchaseHandler::HandlePurchase(IAPProduct product) {
    // The amount comes from the catalogue for the product passed in, so one handler can serve gem
    // packs of different sizes.
    const double gems = TovakSDK::IAP->Catalogue().GrantOf(product, Bindings::Currency::Jewel);
    FlyToHud(Bindings::Currency::Jewel, gems);
    TovakSDK::Stats->PublishResourceSource(ToInt(gems), "IAP", fmt::format("Gems_{0}", gems));
}

void SkipItPurchaseHandler::HandlePurchase(IAPProduct product) {
    FlyToHud(Bindings::Currency::SkipIt, TovakSDK::IAP->Catalogue().GrantOf(product, Bindings::Currency::SkipIt));
}

} // namespace Tovak
