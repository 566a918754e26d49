#pragma once

#include "game/sdk/Bindings.h"
#include "game/services/store/IAPProduct.h"
#include "platform/services/StoreService.h"

namespace Tovak {

class IIAPPurchaseHandler;

// A shop button that sells one product through the store. What the product pays is its purchase handler's to give;
// a one-time product shows as bought once it is owned.
class IAPButton : public Component {
public:
    void Describe(Fields& fields) override;

    IAPProduct ProductId() const { return m_IAPProduct; }
    void Setup();
    void OnShow();
    void HandleUIForOneTimeProducts();
    virtual void SetProductMetadata(const Platform::StoreProduct& entry);
    void Purchase();
    void PostPurchase();

protected:
    void Awake() override { Setup(); }
    void Start() override;

    Ref<Label> m_PriceTextTM;

private:
    IAPProduct m_IAPProduct = IAPProduct::GEMS_PACK_1;
    Ref<Button> m_ThisButton;
    Ref<GameObject> m_PurchasedUI;
    bool m_IsOneTimeProduct = false;
    Ref<IIAPPurchaseHandler> m_PurchaseHandler;
};

// Shows beside the price what twice as much would cost, struck through.
class UnlimitedSkipitIAPButton : public IAPButton {
public:
    void Describe(Fields& fields) override;
    void SetProductMetadata(const Platform::StoreProduct& entry) override;

private:
    Ref<Label> m_TwoXTextTM;
};

// Pays one bought product.
class IIAPPurchaseHandler : public Component {
public:
    virtual void HandlePurchase(IAPProduct product) = 0;

protected:
    // Credits the amount at once, and flies it in ten icons from this handler to its counter in the HUD.
    void FlyToHud(Bindings::Currency currency, double amount) const;
};

// Pay what the product catalogue says that the pack grants.
class JewelPurchaseHandler : public IIAPPurchaseHandler {
public:
    void HandlePurchase(IAPProduct product) override;
};

class SkipItPurchaseHandler : public IIAPPurchaseHandler {
public:
    void HandlePurchase(IAPProduct product) override;
};

// The piggy bank pays itself out.
class PiggyPurchaseHandler : public IIAPPurchaseHandler {
public:
    void HandlePurchase(IAPProduct) override {}
};

} // namespace Tovak
