#pragma once

#include "game/sdk/core/BaseGameManager.h"

namespace Tovak {

// The root of every era's scene.
//
//     GameManager::Instance()->GetManager<TownManager>();
class GameManager : public BaseGameManager<GameManager> {
public:
    void Describe(Fields& fields) override;

protected:
    void OnAwake() override;
    void OnAllAwakeDone() override;

private:
    double m_FirstTimeCurrency = 5;
};

} // namespace Tovak
