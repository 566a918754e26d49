#pragma once

#include "game/Game.h"

namespace Tovak {

// A bubble that holds income until it is collected.
class IncomeCollectionUI : public Component {
public:
    // What a tutorial points at.
    Ref<GameObject> PanelTM;

    void Describe(Fields& fields) override;

    // Opens the bubble. The callback gets the amount at the time of collection, and whether to end a zone's selection.
    void Collect(double value, Callback<double, bool> onCollectionDone);
    void UpdateValueToCollect(double value);

    // The player's tap, and collection by the zone. Neither does anything to a closed bubble.
    void HandleCollectionBtnClick();
    void HandleCollectionBtnClickWithNoForceDesect() { PayOut(false); }

    void Hide();
    void SetIconSprite(Ref<Sprite> sprite);
    Ref<Canvas> GetCanvas() const { return m_Canvas; }

protected:
    void OnLoaded() override { m_StartingScale = m_CurrencyTextParentTM->LocalScale(); }

private:
    void SetValue(double value);
    void PayOut(bool forceDeselect);

    Ref<Canvas> m_Canvas;
    Ref<Label> m_ValueTM;
    Ref<GameObject> m_CurrencyTextParentTM;
    Ref<Image> m_IconUI;

    Callback<double, bool> m_OnCollectionDone;
    double m_Value = 0;
    Vec3 m_StartingScale{1};
};

} // namespace Tovak
