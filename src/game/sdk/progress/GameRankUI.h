#pragma once

#include "game/sdk/progress/GameRankManager.h"

namespace Tovak {

class TovakProgressBar;

// Shows the rank, with the way to the next one or, once that is earned, the button that takes it.
class GameRankUI : public Component {
public:
    void Describe(Fields& fields) override;

    void OnRankDataUpdated(const GameRankManager::RankData& rankData);

protected:
    void Awake() override;

private:
    Ref<Label> m_RankTM;
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<GameObject> m_RankUpDisplayUI;
    Ref<GameObject> m_RankUpBtn;
};

} // namespace Tovak
