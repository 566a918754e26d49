/*
 * Declares the shop component that sells one chest, for jewels or through a video button as
 * m_IsViaRV tells. It takes part in the currency, timer and event systems through three listener
 * interfaces, so its button can follow the balance, the wait and the game's events without
 * polling. The price, the labels and the two detail objects are fields, and one in-progress flag
 * is shared by the methods that buy and open.
 */
#pragma once

#include "game/cards/gacha/data/GachaCard.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/time/TimerManager.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

// The class holds this type just through a Ref, so a forward declaration is enough here.
class RVButton;

// A chest in the shop, bought with gems or with a video. The video chest may be opened a few times a day.
class ChestPurchaseHandler : public Component,
                             public ICurrencyUpdateListener,
                             public ITimerUser,
                             public IEventsListener {
public:
    // The most uses of the video chest that the counter shows.
    static constexpr int k_ShownRVUses = 5;

    void Describe(Fields& fields) override;

    int JewelsNeeded() const;
    void Purchase();
    void EnableIfUsageAllowed();
    void EnableIfEnoughJewels();
    void HandleABTestChanges();
    void OnRVClosed(bool isRewarded);
    void OnRVButtonReadyStateChanged(bool isReady);

    // Jewels are the one currency named, so the handler does not ask to hear of changes in other
    // balances.
    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override {
        return {Bindings::Currency::Jewel};
    }
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;
    void OnTimerUpdate(const std::string& key, TimeSpan remaining) override;
    void OnTimerEnd(const std::string& key) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine CheckUsageNextFrame();
    void OpenChest();
    void OnSpendingLanded();
    void OnOtherGemSpendingEnded();

    int m_JewelsNeeded = 30;
    ChestType m_ChestType = ChestType::Basic;
    GachaCurrencySource m_GachaCurrencySource = GachaCurrencySource::FreeChest;
    bool m_IsViaRV = false;
    Ref<RVButton> m_RVButton;
    Ref<Label> m_RVUsageTM;
    Ref<GameObject> m_ExclamationMark;
    Ref<Label> m_JewelNeededTM;
    Ref<GameObject> m_ChestDetailsGO_C;
    Ref<GameObject> m_ChestDetailsGO_AB;
    Ref<Label> m_PotionRewardTM_AB;
    // A second price beside m_JewelsNeeded: by default 20 jewels against 30.
    int m_JewelsNeeded_AB = 20;

    Ref<Button> m_ThisButton;
    bool m_IsPurchaseInProgress = false;
};

} // namespace Tovak
