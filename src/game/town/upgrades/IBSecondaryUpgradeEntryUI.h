#pragma once

#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBUpgradeDataSO.h"

namespace Tovak {

// The row of one offer. It goes when its button is tapped; the panel does the buying.
class IBSecondaryUpgradeEntryUI : public Component {
public:
    Signal<Ref<IBSecondaryUpgradeEntryUI>> OnBuyButtonClicked;

    void Describe(Fields& fields) override;
    void Init(const Tovak::IBSecondaryUpgradeEntry& entry, const IBUpgradeData& upgradeData, double availableIncome);

    // The button works while the coins cover the cost.
    void UpdateBuyButton(double availableIncome);
    bool IsUpgradePossible() const;

    void UpdateTexts();
    void HandleBuyBtn_Click();

    const Tovak::IBSecondaryUpgradeEntry& IBSecondaryUpgradeEntry() const { return m_ThisEntry; }
    int EntryIndex() const { return m_ThisEntry.EntryIndex; }

    // Where a tutorial points.
    Ref<GameObject> BuyBtnTransform() const;

private:
    Ref<Label> m_TitleTM;
    Ref<Label> m_SubtitleTM;
    Ref<Label> m_CostTM;
    Ref<Image> m_UpgradeIcon;
    Ref<Button> m_BuyButton;
    Ref<Image> m_CurrencyIcon;

    Tovak::IBSecondaryUpgradeEntry m_ThisEntry;
    IBUpgradeData m_ThisUpgradeData;
};

} // namespace Tovak
