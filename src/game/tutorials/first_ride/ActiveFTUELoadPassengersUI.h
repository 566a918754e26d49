#pragma once

#include "game/Game.h"

namespace Tovak {

// The button of the first ride that loads the waiting passengers. It starts hidden.
class ActiveFTUELoadPassengersUI : public Component {
public:
    Signal<> OnLoadClicked;

    void Describe(Fields& fields) override;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoadButtonClicked();

    Ref<Button> m_LoadButton;
};

} // namespace Tovak
