/*
 * Binds a switch in the scene to one stored setting. The base class reads, flips and draws through
 * IsOn and Store, which each subclass ties to its setting in SettingsManager. No copy of the state
 * is held here.
 */
#include "game/sdk/settings/SettingSwitch.h"

#include "engine/content/Fields.h"
#include "engine/ui/Toggle.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/settings/SettingsManager.h"

namespace Tovak {

REGISTER_CLASS(VolumeController);
REGISTER_CLASS(HaptikController);

void SettingSwitch::Start() {
    // The toggle widget is optional. It is set without notice, because showing the stored value is
    // not a change by the player.
    if (const Ref<Toggle> widget = GetComponent<Toggle>())
        widget->SetIsOnWithoutNotify(IsOn());
    ShowFace();
}

void SettingSwitch::Flip() {
    // Stored first, since the lines below read the new value back through IsOn.
    Store(!IsOn());
    if (const Ref<Toggle> widget = GetComponent<Toggle>())
        widget->SetIsOn(IsOn());
    ShowFace();
}

void SettingSwitch::ShowFace() {
    // The object needs at least two children, the one for on before the one for off.
    Object().Child(0).SetActive(IsOn());
    Object().Child(1).SetActive(!IsOn());
}

void VolumeController::Describe(Fields& fields) {
    fields.Method("Toggle", [this] { Toggle(); });
}

bool VolumeController::IsOn() const {
    return TovakSDK::Settings->CanPlaySound();
}

void VolumeController::Store(bool isOn) {
    TovakSDK::Settings->SetCanPlaySound(isOn);
}

void HaptikController::Describe(Fields& fields) {
    fields.Method("toggle", [this] { toggle(); });
}

void HaptikController::OnSelect(Action onSelectionDone) {
    toggle();
    onSelectionDone();
}

bool HaptikController::IsOn() const {
    return TovakSDK::Settings->CanPlayHaptik();
}

void HaptikController::Store(bool isOn) {
    TovakSDK::Settings->SetCanPlayHaptik(isOn);
}

} // namespace Tovak
