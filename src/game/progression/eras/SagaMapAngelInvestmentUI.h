#pragma once

#include "game/Game.h"

namespace Tovak {

class SagaMapUIV2;
struct EraData;

// Welcomes the player to a new era with the only money there is to start it.
class SagaMapAngelInvestmentUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialise(Ref<SagaMapUIV2> sagaMapUIV2);

    void Show();
    void Hide() { SetShown(false); }
    bool IsOpen() const;

    // Pays the investment, and closes.
    void HandleColliect();

private:
    const EraData& CurrentEra() const;
    void SetShown(bool isShown);

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Panel;
    Ref<GameObject> m_CoinCollectTransform;
    Ref<Label> m_EraTitleTM;
    Ref<Label> m_EraSubTitleTM;
    Ref<Label> m_InvestmentValueTM;
    Ref<Image> m_EraIcon;
    Ref<Image> m_PreviousEraCoin;
    Ref<Image> m_CurrentEraCoin;
    Ref<Image> m_CoinIcon;

    Ref<SagaMapUIV2> m_SagaMapUIV2;
};

} // namespace Tovak
