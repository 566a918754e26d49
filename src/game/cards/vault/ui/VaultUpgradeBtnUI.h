#pragma once

#include "game/Game.h"

namespace Tovak {

// The button of a vault card's popup. Without the fragments it still answers, with a toast that says so.
class VaultUpgradeBtnUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize();

    void Configure(int fragmentsRequired, double currentFragments, Action onUpgrade);
    void ConfigureMaxed();

    void OnUpgradeButtonClicked();

private:
    Ref<RectTransform> m_ThisRectTransform;
    Ref<Button> m_UpgradeButton;
    Ref<Image> m_UpgradeButtonImage;
    Ref<Label> m_CardFragmentCountText;
    Ref<GameObject> m_UpgradeLabel;
    Color m_AvailableColor{1, 1, 1, 1};
    Color m_UnavailableColor{1, 0, 0, 1};

    Action m_OnUpgradeCallback;
    bool m_AreFragmentsSufficient = false;
    bool m_IsMaxed = false;
};

} // namespace Tovak
