#pragma once

#include "game/services/store/IAPProduct.h"

#include <deque>

namespace Tovak {

class SagaMapV2;
class TimeTraveller;

// What the time traveller's three screens share: each is a canvas and an object that come and go together.
class TimeTravellerScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<TimeTraveller> timeTraveller) { m_TimeTraveller = timeTraveller; }

    virtual void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

protected:
    void SetShown(bool isShown);

    Ref<TimeTraveller> m_TimeTraveller;

private:
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Parent;
};

// The offer on the era map. It shows only once its feature is unlocked, and until he is bought.
class TimeTravellerUpsellIngressUI : public TimeTravellerScreen {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Btn_HandleClick();
};

// Names the price and sells him. A purchase that fails leaves it open.
class TimeTravellerPopupUI : public TimeTravellerScreen {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Btn_HandlePurchaseTimeTraveller();

private:
    IAPProduct m_IAPProduct = IAPProduct::TIME_TRAVELLER;
    Ref<Label> m_PriceTM;
};

// The time traveller at work: he slides in and flies each income to the wallet, one after the other.
class TimeTravellerUI : public TimeTravellerScreen {
public:
    void Describe(Fields& fields) override;

    // The first waits its turn; the second flies the coins at once.
    void DepositCollection(double amount);
    void Deposit(double amount, Action onCollectionComplete);

    // Credits what is still waiting. It happens by itself at focus loss and at quit.
    void SettleDeposits();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { SettleDeposits(); }

private:
    Routine DepositAll();

    Ref<UiTransition> m_UITransitionMove;
    Ref<GameObject> m_DepositSourceTransform;

    std::deque<double> m_DepositQueue;
    bool m_DepositRoutineRunning = false;
    bool m_AreCoinsInTheAir = false;
};

// A product of the store: he collects the passive income of every era as soon as it is ready.
class TimeTraveller : public Component {
public:
    static bool IsOwned();

    void Describe(Fields& fields) override;
    void Initialize(Ref<SagaMapV2> sagaMapV2);

    // His feature has been unlocked, perhaps with the map open.
    void Activate();

    Ref<TimeTravellerUI> UI() const { return m_TimeTravellerUI; }
    Ref<TimeTravellerPopupUI> PopupUI() const { return m_TimeTravellerPopupUI; }
    Ref<TimeTravellerUpsellIngressUI> UpsellIngressUI() const { return m_TimeTravellerUpsellIngressUI; }

private:
    Ref<TimeTravellerUI> m_TimeTravellerUI;
    Ref<TimeTravellerPopupUI> m_TimeTravellerPopupUI;
    Ref<TimeTravellerUpsellIngressUI> m_TimeTravellerUpsellIngressUI;

    Ref<SagaMapV2> m_SagaMapV2;
};

} // namespace Tovak
