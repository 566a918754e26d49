/*
 * Leads the player through building, opening or upgrading a zone. Prepare finds the station and
 * its zone, picks the hand target and starts listening for unlocking. OnConditionMet zooms in and
 * then either prompts once or, for an upgrade step, starts a routine that follows the panel and
 * the coins. OnConditionNotMet stops that routine, and Callback ends the listening, the prompt and
 * the coin splash.
 */
#include "game/tutorials/onboarding/steps/ZoneUpgradedStep.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/IStationZone.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/UpgradeEntrySingularUI.h"
#include "game/ui/panels/dormant/UpgradePanelUI.h"

namespace Tovak {

using enum ZoneOBType;

namespace {

// Prompt starts the pulse under this id, and EndPrompt kills it by the same one.
constexpr char k_PulseId[] = "UIPanelSingularTween";
constexpr float k_PulseScale = 1.1f;
constexpr float k_PulseSeconds = 0.2f;
constexpr Vec3 k_FadedTextOffset{0, -100, 0};

Ref<GameObject> UpgradeButtonOf(UIPanelType panel) {
    return TovakSDK::UIPanel->GetSingularUpgradeEntry(panel)->UpgradeBtnTransform();
}

Tween ScaleUpgradeButton(float scale) {
    return Tween::Scale(UpgradeButtonOf(UIPanelType::UpgradePanelSingular), scale, k_PulseSeconds)
        .Ease(Ease::InOutSine);
}

} // namespace

void ZoneUpgradeConfig::Describe(Fields& fields) {
    IOnboardinStepConfig::Describe(fields);
    fields("ZoneID", ZoneID);
    fields("ZoneOBTypeEnum", ZoneOBTypeEnum);
    fields.Required("ConnectedStationID", ConnectedStationID);
    fields("OnboardingType", OnboardingType);
    fields("LevelRequired", LevelRequired);
    fields("EmployeeType", EmployeeType);
}

void ZoneUpgradedStep::Prepare() {
    // The code below uses the station and its zone without a test, so the configured id must lead
    // to both.
    m_Station = StationOf(m_Config.ConnectedStationID);
    m_Zone = m_Station->AssociatedZone;
    switch (m_Config.ZoneOBTypeEnum) {
    case UpgradeButton: m_HandTarget = UpgradeButtonOf(m_Zone->GetUIPanelType()); break;
    case GachaButton:
        // The target is set only when the panel is of the type that has an action button.
        if (const auto panel = TovakSDK::UIPanel->GetUpgradePanelUIFor(UIPanelType::UpgradePanelWithActionSingular)
                                   .As<UpgradePanlWithActionUISingular>())
            m_HandTarget = panel->GetActionButtonTransform();
        break;
    case ZoneWorldPoint:
    case ZoneUnlock:
        // The target stands in the town and not on the canvas, hence world space; the button kinds
        // keep the default.
        m_Space = UISpace::World;
        m_HandTarget = m_Zone->GetZonePointerTM();
        break;
    case StationUnlock:
        m_Space = UISpace::World;
        m_HandTarget = m_Station->UnlockCenterTM;
        break;
    case CloseButton:
    case EmployeeUnlock:
    case SubStationUnlock: break;
    }
    TovakSDK::Events->AddListener(this, {TovakEvent::Unlocker::UnlockingInitiated});
}

// The arguments go unused because Prepare subscribes to a single event.
void ZoneUpgradedStep::OnEvent(TovakEvent, const IEventData&) {
    Pointer()->DisablePointing();
    OnHintTakenAway();
}

void ZoneUpgradedStep::OnConditionMet() {
    ZoomIn();
    // Callback undoes this under the same test, so the two must change together.
    if (SplashesCoins())
        m_Zone->EnableCoinSplashOnUpgrade();
    // An upgrade step depends on a panel that can close and on coins that can run out, so its hint
    // has to follow them. The other kinds need a single prompt.
    if (m_Config.ZoneOBTypeEnum == UpgradeButton)
        m_PanelWatch = Pointer()->StartRoutine(LeadToTheUpgrade());
    else
        Prompt();
}

void ZoneUpgradedStep::ZoomIn() const {
    const ZoneOBType type = m_Config.ZoneOBTypeEnum;
    if (type == ZoneUnlock || type == EmployeeUnlock || type == StationUnlock)
        m_Config.OnboardingManager->ZoomInOnObj(m_HandTarget, Bindings::Cameras::ZoneBuildCam);
    else if (type == ZoneWorldPoint)
        m_Config.OnboardingManager->ZoomInOnObj(m_HandTarget, Bindings::Cameras::BuildCam);
}

// The player may close the panel, or spend the coins elsewhere. Then the hand shows the way back in, the zone itself,
// or leaves the way to more coins to the runner's hint: out of the panel, and to the income bubbles.
ZoneUpgradedStep::Lead ZoneUpgradedStep::WhereToLead() {
    // Coins are asked about first: when they are short, even an open panel gives ToTheCoins.
    if (IsShortOfCoins())
        return Lead::ToTheCoins;
    return IsPanelOpen() ? Lead::ToTheUpgrade : Lead::IntoThePanel;
}

void ZoneUpgradedStep::LeadTo(Lead lead) {
    switch (lead) {
    case Lead::IntoThePanel: PointAtWayIn(m_Zone->GetZonePointerTM(), UISpace::World); break;
    case Lead::ToTheUpgrade: Prompt(); break;
    case Lead::ToTheCoins: HideHint(); break;
    }
}

// Shows the hint for the current lead and sleeps until WhereToLead gives another. With enough
// coins and a closed panel, the hand shows the way in; when the panel opens, the wait ends and the
// next turn prompts for the upgrade. The loop has no end of its own, so OnConditionNotMet stops it
// through the handle.
Routine ZoneUpgradedStep::LeadToTheUpgrade() {
    while (true) {
        const Lead lead = WhereToLead();
        LeadTo(lead);
        co_await Until([this, lead] { return WhereToLead() != lead; });
        // Of the three leads only this one calls Prompt, so only this one has a pulse and a faded
        // text to clear.
        if (lead == Lead::ToTheUpgrade)
            EndPrompt();
    }
}

void ZoneUpgradedStep::Prompt() {
    if (TeachesHolding()) {
        // The pulse never ends by itself, so each Prompt needs an EndPrompt after it.
        ScaleUpgradeButton(k_PulseScale).Loops(Tween::k_Forever, LoopType::Yoyo).Id(k_PulseId);
        Pointer()->ShowFadedHoldTextAt(UpgradeButtonOf(UIPanelType::UpgradePanelSingular)->Position() +
                                       k_FadedTextOffset);
    }
    ShowHintAfter(k_HintDelay, m_Config.OnboardingType, "Hold To Upgrade");
}

void ZoneUpgradedStep::EndPrompt() {
    HideHint();
    if (TeachesHolding()) {
        Pointer()->HideFadedHoldText();
        // The kill can catch the button at any size from 1 to 1.1, so a last tween brings it back
        // to 1. Killing first keeps the two from both writing the scale.
        Tween::Kill(k_PulseId);
        ScaleUpgradeButton(1);
    }
}

void ZoneUpgradedStep::OnConditionNotMet() {
    // Stopped before the prompt is ended, so that the routine cannot put up a new hint afterwards.
    m_PanelWatch.Stop();
    EndPrompt();
}

bool ZoneUpgradedStep::IsPanelOpen() const {
    return TovakSDK::UIPanel->IsPanelOpen(m_Zone->GetUIPanelType());
}

bool ZoneUpgradedStep::IsComplete() {
    switch (m_Config.ZoneOBTypeEnum) {
    case UpgradeButton:
        return m_Zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income) >= m_Config.LevelRequired;
    case ZoneWorldPoint: return IsPanelOpen();
    // Level 0 stands for a zone that is not built yet, so level 1 is enough.
    case ZoneUnlock: return m_Zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income) > 0;
    case StationUnlock: return m_Station->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE;
    default: return false;
    }
}

bool ZoneUpgradedStep::IsShortOfCoins() {
    // Once the level is reached, the price no longer matters: at level 5 of a required 5, a sixth
    // level the player cannot pay for does not count as short.
    return m_Config.ZoneOBTypeEnum == UpgradeButton && !IsComplete() &&
           !m_Zone->ZoneUpgradeHandler->CanPayNextUpgrade(UpgradeProperty::Income);
}

void ZoneUpgradedStep::OnCompleted() {
    OnboardingStep::OnCompleted();
    // Ends the subscription made in Prepare; Callback passes through here too.
    TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void ZoneUpgradedStep::Callback() {
    OnCompleted();
    EndPrompt();
    if (SplashesCoins())
        m_Zone->DisableCoinSplashOnUpgrade();
}

} // namespace Tovak
