#pragma once

#include "game/cards/gacha/data/GachaCard.h"
#include "game/sdk/support/SerializedDictionary.h"

#include <deque>

namespace Tovak {

class ChestUI;
class GachaCardUI;
class GachaUI;

using ChestUIDict = SerializedDictionary<ChestType, Ref<ChestUI>>;

// The reveal: a chest bursts open, its cards drop in, and a tap collects its currencies. Nothing in a chest can be
// lost, for what has not been collected is credited before the game is saved and left.
class GachaRewardsUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<GachaUI> gachaUI);

    // Credits the fragments at once. A chest that comes while another is open is revealed after it.
    void GiveRewards(ChestType chestType, const std::vector<GachaReward>& rewards,
                     std::optional<GachaCurrencySource> source = {});

    // The tap that collects.
    void ClosePanel();
    bool IsOpen() const;

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    struct Chest {
        ChestType Type = ChestType::Basic;
        std::vector<GachaReward> Rewards;
        std::string Source;
        bool IsCredited = false;
    };

    void OpenNext();
    Routine Reveal(Chest chest);
    Ref<GachaCardUI> DropCard(const GachaReward& reward, std::string_view source, std::size_t index);
    Routine Collect();
    void Close();
    void CreditUncollected();

    ChestUIDict m_ChestUIDict;
    Ref<Canvas> m_Canvas;
    std::vector<Ref<GameObject>> m_CardPointTMs;
    Ref<GameObject> m_TapToContinueBTN;

    Ref<GachaUI> m_GachaUI;
    std::deque<Chest> m_Chests; // the first is on the screen
    std::vector<Ref<GachaCardUI>> m_CardsUIs;
    int m_OpenFlights = 0;
};

} // namespace Tovak
