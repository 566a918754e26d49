#pragma once

#include "game/sdk/touch/ITouchReceiver.h"

namespace Tovak {

// A switch for one of the player's settings. Its first child shows while the setting is on, and its second while it is
// off.
class SettingSwitch : public Component {
protected:
    void Start() override;
    void Flip();

    virtual bool IsOn() const = 0;
    virtual void Store(bool isOn) = 0;

private:
    void ShowFace();
};

class VolumeController : public SettingSwitch {
public:
    void Describe(Fields& fields) override;
    void Toggle() { Flip(); }

protected:
    bool IsOn() const override;
    void Store(bool isOn) override;
};

// A tap on a collider of its own flips it too.
class HaptikController : public SettingSwitch, public ITouchReceiver {
public:
    void Describe(Fields& fields) override;
    void toggle() { Flip(); }

    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override {}

protected:
    bool IsOn() const override;
    void Store(bool isOn) override;
};

} // namespace Tovak
