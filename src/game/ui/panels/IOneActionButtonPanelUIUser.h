#pragma once

#include "game/ui/panels/ISingularPanelUIUser.h"

namespace Tovak {

// How a station feeds a panel of one action button: what the button shows, and whether it can be pressed yet.
class IOneActionButtonPanelUIUser : public IUIPanelUser {
public:
    virtual Ref<Sprite> ActionIcon() const = 0;
    virtual std::string ActionText() const = 0;
    virtual std::string ActionUnavailableText() const = 0;

    // The button is held down, and let go.
    virtual void OnStationActionStart() = 0;
    virtual void OnStationActionEnd() = 0;

    // Seconds until the button can be pressed.
    virtual float GetActionTime() const = 0;
    virtual bool IsActionEnabled() const = 0;
};

} // namespace Tovak
