/*
 * Shows pooled markers in the world and reports each one when experience reaches its threshold.
 * Initialize has to fill the pool before GetItem draws from it; GetItem then sets a marker up and
 * adds it to the active set. OnXpUpdated takes reached markers out of that set and finishes them,
 * either at once or after a camera shot.
 */
#include "game/progression/xp/dormant/XPBasedUnlockUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/pools/TovakPool.h"

namespace Tovak {

REGISTER_CLASS(XPBasedUnlockUIEntry);
REGISTER_CLASS(XPBasedUnlockUI);

namespace {

constexpr std::string_view k_PoolId = "XPBasedUnlockUI";
constexpr int k_PoolSize = 3;

constexpr float k_SecondsBeforeShot = 2;
constexpr float k_ShotSeconds = 3;
constexpr float k_BeatSeconds = 0.5f;

} // namespace

void XPBasedUnlockUIEntry::Describe(Fields& fields) {
    fields.Required("m_XPRequiredText", m_XPRequiredText);
    fields.Required("m_Icon", m_Icon);
}

// The config is kept because the threshold, the camera choice and the callback are read from it
// later. Activation comes last, so the marker appears already filled in and placed.
void XPBasedUnlockUIEntry::Setup(const Config& config) {
    m_Config = config;
    m_XPRequiredText->SetText(std::to_string(config.XPRequired));
    m_Icon->SetSprite(config.Icon);
    Object().SetLocalScale(config.Scale);
    Object().SetPosition(config.Position);
    Object().SetActive(true);
}

void XPBasedUnlockUI::Describe(Fields& fields) {
    fields.Required("m_Pool", m_Pool);
    fields.Required("m_EntryTemplate", m_EntryTemplate);
}

void XPBasedUnlockUI::Initialize() {
    m_Pool->SetupPool(k_PoolId, {m_EntryTemplate, k_PoolSize});
}

Ref<XPBasedUnlockUIEntry> XPBasedUnlockUI::GetItem(const XPBasedUnlockUIEntry::Config& config) {
    const auto entry = m_Pool->GetFromPool<XPBasedUnlockUIEntry>(k_PoolId);
    entry->Setup(config);
    m_ActiveEntries.Add(entry);
    return entry;
}

void XPBasedUnlockUI::OnXpUpdated(int newxp) {
    // Walks a copy, since markers are removed from the set inside the loop.
    for (const Ref<XPBasedUnlockUIEntry>& entry : m_ActiveEntries.ToVector()) {
        // Leaving the set at once keeps further experience from firing a marker again during its shot.
        if (newxp < entry->GetConfig().XPRequired || !m_ActiveEntries.Remove(entry))
            continue;
        if (entry->GetConfig().NeedsCameraFocus)
            StartRoutine(FocusAndFinish(entry));
        else
            Finish(entry);
    }
}

// With the constants above, the shot starts after 2 seconds, the effect plays at 2.5 and the
// marker finishes at 3, while the 3-second shot runs on until 5.
Routine XPBasedUnlockUI::FocusAndFinish(Ref<XPBasedUnlockUIEntry> entry) {
    co_await Seconds(k_SecondsBeforeShot);
    TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::Default,
                            .Target = entry->Object(),
                            .DisableWorldSwipe = true,
                            .DisableTouch = true,
                            .ForceDeselectUI = true,
                            .IsTemporary = true,
                            .TemporaryTime = k_ShotSeconds});
    co_await Seconds(k_BeatSeconds);
    TovakSDK::FX->PlayFX(Bindings::Particles::UnlockSmall, entry->Object().Position());
    co_await Seconds(k_BeatSeconds);
    Finish(entry);
}

void XPBasedUnlockUI::Finish(Ref<XPBasedUnlockUIEntry> entry) {
    // The callback lives in the marker's own config, so it runs before the marker goes back for
    // reuse.
    entry->GetConfig().OnXPReached(true);
    m_Pool->ReturnToPool(entry);
}

} // namespace Tovak
