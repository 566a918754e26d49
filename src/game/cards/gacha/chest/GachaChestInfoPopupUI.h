#pragma once

#include "game/Game.h"

namespace Tovak {

// Tells what a mission chest holds, the coins in the era's own picture, and waits for the player to open it. A chest
// that is still shut when the game is left opens by itself, and so is not lost.
class GachaChestInfoPopupUI : public Component {
public:
    void Describe(Fields& fields) override;

    // Before the reveal, which credits what this has just opened.
    int ExecutionOrder() const override { return -1; }

    // The first has the chest hop out of `from` before the panel shows.
    void ShowWithEffect(Ref<GameObject> from, Action onOpen);
    void Show(Action onOpen);
    void Hide();
    bool IsOpen() const;

    // Opens every chest that waits.
    void HandleOpenBtnClick();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { HandleOpenBtnClick(); }

private:
    void Offer(Action onOpen);
    void ShowPanel();

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Panel;
    Ref<Label> m_PotionInfoTM;
    Ref<Label> m_CoinsInfoTM;
    Ref<Image> m_CoinsPicture;
    Ref<GameObject> m_MissionChestImg;

    std::vector<Action> m_OnOpen;
};

} // namespace Tovak
