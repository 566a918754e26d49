#pragma once

#include "game/Game.h"

namespace Tovak {

class IMission;
class TovakProgressBar;

// A mission's row: its goal and progress, with a Go button until it is complete and a Claim button from then on.
class MissionActiveUIPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Build(Ref<IMission> mission);
    void UpdateUI();
    void UpdateMissionText();

    Ref<IMission> ActiveMission() const { return m_ActiveMission; }
    Ref<Button> ClaimRewardBtn() const { return m_Btn_Claim; }

    void Btn_GOClick();
    void Btn_ClaimClick();

private:
    void UpdateVaultLuckDisplay();

    Ref<Label> m_DescriptionText;
    Ref<Label> m_CountText;
    Ref<Image> m_MissionIconImage;
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Button> m_Btn_GO;
    Ref<Button> m_Btn_Claim;
    Ref<Label> m_ClaimRewardTM;
    Ref<Image> m_ClaimRewardIcon;

    // What marks a reward that the vault has raised. Each is optional.
    Ref<GameObject> m_VaultLuckyUI;
    Ref<GameObject> m_GemMultiplierIcon;
    Ref<GameObject> m_GotLuckyGO;

    Ref<IMission> m_ActiveMission;
};

} // namespace Tovak
