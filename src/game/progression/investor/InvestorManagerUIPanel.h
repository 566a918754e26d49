#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class InvestorManager;
class RVButton;

struct InvestorUIPanelInActiveEventData : IEventData {
    explicit InvestorUIPanelInActiveEventData(bool wasRewarded) : WasRewarded(wasRewarded) {}

    bool WasRewarded;
};

// The investor's offer. It stays open until a video has paid it or the player closes it, and announces both ends.
class InvestorManagerUIPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialise(Ref<InvestorManager> manager);

    void Show(double value);
    void Btn_CLose() const { Hide(false); }
    void OnRVClosed(bool isRewarded);

private:
    void SetupValueText(double value) const;
    void GiveReward();
    void Hide(bool wasRewarded) const;

    Ref<Canvas> m_Canvas;
    Ref<RVButton> m_RVButton;
    Ref<GameObject> m_PanelHolder;
    Ref<Label> m_ValueText;
    Ref<GameObject> m_CoinIconTM;
    Ref<GameObject> m_IAPUpsell;

    // What shows that vault cards had a hand in the offer. Each is optional.
    Ref<GameObject> m_VaultDisplayParent;
    Ref<GameObject> m_GotLuckyGO;
    Ref<GameObject> m_InvestorCashImage;
    Ref<GameObject> m_InvestorGemChanceImage;

    Ref<InvestorManager> m_InvestorManager;
    double m_LastRewardValue = 0;
};

} // namespace Tovak
