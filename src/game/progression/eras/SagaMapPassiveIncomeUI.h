#pragma once

#include "engine/data/TimeSpan.h"
#include "engine/tween/Tween.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class TovakProgressBar;

// The passive income of one era on the map: a bar that fills, and then a button that pays.
class SagaMapPassiveIncomeUI : public Component, public IEventsListener {
public:
    void Describe(Fields& fields) override;

    // The callback runs when the coins have set off, or when the time traveller has taken the income over.
    void Setup(double currencyValue, TimeSpan timeLeft, double totalCollectTime, Action onCollectCallback);
    void ClearSetup();

    // The first two are for a player without the time traveller, and the last for one who has him.
    void EnableForCollection();
    void HandleClick();
    void ForceComplete();

    Ref<Button> CollectButton() const { return m_CollectButton; }

    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowReady(bool isReady);

    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Button> m_CollectButton;
    Ref<GameObject> m_CoinSpawnTransform;
    Ref<GameObject> m_InProgressUI;
    Ref<GameObject> m_CollectUI;
    Ref<Label> m_CollectAmountTM;
    Ref<Image> m_CoinImage1;
    Ref<Image> m_CoinImage2;
    Ref<GameObject> m_TimeTravellerIcon;

    double m_CurrencyToCollect = 0;
    Action m_OnCollectCallback;
    Tween m_CollectionReadyTween;
};

} // namespace Tovak
