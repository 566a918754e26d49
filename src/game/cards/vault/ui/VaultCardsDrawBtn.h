#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

// Sells one pull of vault cards for gems. A player without them is sent to the shop.
class VaultCardsDrawBtn : public Component, public ICurrencyUpdateListener, public IEventsListener {
public:
    static constexpr Bindings::Currency c_Currency = Bindings::Currency::Jewel;

    void Describe(Fields& fields) override;
    void Configure(int cardCount, int gemCost);

    void OnClicked();

    // Only on the button that offers it, and until any button has drawn a card.
    bool IsFreeDraw() const;

    void RefreshLabels();
    void RefreshAffordability();

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override { return {c_Currency}; }
    void OnCurrencyUpdated(Bindings::Currency, double, double) override { RefreshAffordability(); }
    void OnEvent(TovakEvent, const IEventData&) override { Refresh(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanAfford() const;
    void Pull();
    void SetDrawInProgress(bool isInProgress);
    void Refresh();

    int m_CardCount = 1;
    int m_GemCost = 100;
    bool m_FirstDrawFree = false;
    std::string m_FreeLabel = "FREE";
    Ref<Button> m_Button;
    Ref<Label> m_GemCostText;
    Ref<Label> m_CardCountText;
    Color m_InsufficientColor{1, 0, 0, 1};

    Color m_DefaultGemCostColor{1, 1, 1, 1};
    bool m_DrawInProgress = false;
};

} // namespace Tovak
