#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// The bar of a card's fragments toward its next level.
class CardsSliderUI : public Component {
public:
    struct SliderConfig {
        int CardsAvailable = 0;
        int TotalCardsForLevel = 0;
    };

    void Describe(Fields& fields) override;

    // The first shows the numbers at once. The second counts up to them, over the total that it showed before.
    void Configure(const SliderConfig& config);
    void ProgressTo(const SliderConfig& config, Action onCompletion = {});

    // Swaps the picture of fragments for the upgrade mark while the bar is full.
    void HandleUI();

private:
    void ShowCount(int count, int total);

    Ref<Image> m_FillImage;
    Ref<GameObject> m_ProgressGO;
    Ref<Label> m_ProgressTM;
    Ref<GameObject> m_CardsImageGO;
    Ref<GameObject> m_UpgradeAvailableUI;

    SliderConfig m_SliderConfig;
    Tween m_Counting;
};

} // namespace Tovak
