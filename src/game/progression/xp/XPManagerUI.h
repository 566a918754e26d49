#pragma once

#include "game/Game.h"

namespace Tovak {

class ManualUpdateCurrencyInfoUI;

// The experience counter. It changes only when told, so that it can wait for the flying star.
class XPManagerUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void UpdateCurrency();
    void SetShown(bool isShown);

    // Where stars fly to.
    Ref<GameObject> CollectTransform() const;

private:
    Ref<ManualUpdateCurrencyInfoUI> m_CurrencyInfoUI;
    Ref<Canvas> m_Canvas;
};

} // namespace Tovak
