#pragma once

#include "engine/data/OrderedMap.h"
#include "game/Game.h"
#include "game/town/ServiceType.h"

#include <optional>

namespace Tovak {

class DottedLineUI;
class EraInfoUI;
class SagaMapAngelInvestmentUI;
class SagaMapPassiveIncomeUI;
class SagaMapV2;
class TovakPool;

// The era map: a path of rows from the first era at the bottom to the last at the top, the passive income of those that
// have been left, and the travel button. It outlives the scenes, and looks at the town each time it opens.
class SagaMapUIV2 : public Component {
public:
    static constexpr std::string_view PoolKey = "SagaMapPassiveIncomeUI";

    void Describe(Fields& fields) override;
    void Initialise(Ref<SagaMapV2> sagaMap);
    Ref<SagaMapV2> SagaMap() const { return m_SagaMap; }

    void Show();
    void Hide();
    bool IsOpen() const;

    void ShowAngelInvestment();
    Ref<SagaMapAngelInvestmentUI> AngelInvestmentUI() const { return m_AngelInvestmentUI; }
    void HideAngelInvestment();

    // The stages of a journey. AnimateToEra does nothing, and never calls back, for an era that no path leads to.
    void MarkTravelButtonNonInteractable();
    void UpdateEraStates(int currentEraIndex, int nextEraIndex);
    void AnimateToEra(int eraIndex, Action onComplete);
    void MarkCurrentEraUICurrent();
    void ShowNoWayOn();

    // Bring the open map up to date: with an income that the time traveller took, and with the clock.
    void ForceCompletePassiveIncomeForEra(int eraIndex);
    void RefreshPassiveIncome();

private:
    void Build();
    void PaintRows();
    Ref<EraInfoUI> Row(int eraIndex) const;
    void ScrollTo(int eraIndex);
    void HandleTravelButtonVisibility();
    // Closes the map and takes the player to the zone that its hint names, as a mission's Go does.
    void GoToTravelZone();
    void UpdateTravelYearsLabel();

    void AddPassiveIncomeToEra(int eraIndex);
    void OnIncomeTaken(int eraIndex, double amount);
    void RemovePassiveIncomeFromEra(int eraIndex);
    void ClearPassiveIncomeUI();

    Ref<Canvas> m_PanelCanvas;
    Ref<ScrollView> m_ScrollRect;
    Ref<EraInfoUI> m_EraInfoUITemplate;
    Ref<GameObject> m_EraInfoUIParent;
    Ref<DottedLineUI> m_RightToLeftLineTemplate;
    Ref<DottedLineUI> m_LeftToRightLineTemplate;
    Ref<SagaMapPassiveIncomeUI> m_PassiveIncomeUITemplate;
    Ref<Button> m_TravelButton;
    Ref<Label> m_TravelInfoTM;
    Ref<GameObject> m_TravelInfoContainer;
    Ref<GameObject> m_TravelZoneButton;
    std::optional<ServiceType> m_TravelZone;
    Ref<Label> m_TravelButtonLabelTM;
    Ref<Label> m_TravelButton2LabelTM;
    Ref<SagaMapAngelInvestmentUI> m_AngelInvestmentUI;
    Ref<TovakPool> m_PassiveIncomeUIPool;

    Ref<SagaMapV2> m_SagaMap;
    std::vector<Ref<EraInfoUI>> m_EraInfoUIs;
    std::vector<Ref<DottedLineUI>> m_DottedLines; // each leads on from the row of its index
    OrderedMap<int, Ref<SagaMapPassiveIncomeUI>> m_EraIndexToPassiveIncomeUIMap;
};

} // namespace Tovak
