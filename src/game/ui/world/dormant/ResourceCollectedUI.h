#pragma once

#include "game/Game.h"

namespace Tovak {

// A count of gathered resources that slides in and out.
class ResourceCollectedUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowResourceCount();
    void HideResourceCount();
    void UpdateCount(int amt);

private:
    Ref<Label> m_ResourceCountText;
    Ref<UiTransition> m_ResourcesTransitionBase;
};

} // namespace Tovak
