#pragma once

#include "game/Game.h"

namespace Tovak {

class IncomeCollectionUI;
class IncomeCollector;

// Where the income of an automated zone gathers, in one bubble, until the player taps it.
class ZoneIncomeCollector : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    void ShowUI() { m_DisplayObject->SetActive(true); }
    void HideUI() { m_DisplayObject->SetActive(false); }

    // A bubble keeps the boost flag and the callback of the call that opened it; later calls only raise its total.
    Ref<IncomeCollectionUI> AddToCollection(double value, bool isBoostAvailable, Callback<double> onCollectionDone);

    // Credits the value at once, without a bubble.
    void SilentIncomeCollect(double value, bool isBoostAvailable, const Callback<double>& onCollectionDone);

private:
    Ref<GameObject> m_DisplayObject;
    Ref<GameObject> m_IncomeCollectionTM;

    Ref<IncomeCollector> m_IncomeCollector;
    Ref<IncomeCollectionUI> m_CurrentCollectionUI;
    double m_CurrentValue = 0;
};

} // namespace Tovak
