/*
 * Builds a board for each railway service below its zone's upgrade indicator and keeps its level,
 * income and name current. Start fills the dictionary that the later steps read; signals about
 * services, purchases, transactions, cards and language then show or repaint boards. Visibility
 * has two layers: an object's active state says whether its service has a board to show, while
 * canvas and alpha fade the boards in and out as the player pans. A profit upgrade runs a routine
 * that takes over both layers and resets them at its end; panning is ignored meanwhile.
 */
#include "game/ui/world/zones/ZoneDisplayManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTween.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/events/Transaction.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/world/FacesCamera.h"
#include "game/ui/world/income/ProfitUpgrades.h"
#include "game/ui/world/zones/ZoneDisplayUI.h"
#include "game/ui/world/zones/ZoneUI.h"

namespace Tovak {

namespace {

constexpr Vec3 k_BelowIndicator{0, -7.5f, 0};
constexpr float k_FadeSeconds = 0.25f;
constexpr float k_PanDelay = 0.25f;

constexpr float k_PresentationDelay = 0.5f;
constexpr float k_CountSeconds = 1;
// The close-up has to outlast the delay, the fade and the count: 0.5 + 0.25 + 1 = 1.75 seconds,
// which leaves one second to read the final amount.
constexpr double k_CloseUpSeconds = 2.75;
constexpr double k_ReturnSeconds = 1.5;
constexpr float k_EffectDepth = 10;

TownTrainSystem& Railway() {
    return *TownTrainSystem::Current();
}

// Each board is a canvas of its own, which fades, so that each keeps clear of the screen's UI where it stands.
Canvas& CanvasOf(const ZoneDisplayUI& board) {
    return *board.Object().GetComponent<Canvas>();
}

CanvasGroup& GroupOf(const ZoneDisplayUI& board) {
    return *board.Object().GetComponent<CanvasGroup>();
}

GameObject& IndicatorOf(const IStationZone& zone) {
    return zone.GetZoneUI()->UpgradeIndicatorCanvas()->Object();
}

} // namespace

REGISTER_CLASS(ZoneDisplayManager);

void ZoneDisplayManager::Describe(Fields& fields) {
    fields.Required("m_BoardTemplate", m_BoardTemplate);
    fields.Required("m_Boards", m_Boards);
    fields("m_ServiceTypeToScaleDict", m_ServiceTypeToScaleDict);
    fields("m_DefaultScale", m_DefaultScale);
}

void ZoneDisplayManager::OnEnable() {
    Railway().OnActiveServicesUpdated.Connect(this, &ZoneDisplayManager::ShowBoard);
    TovakSDK::Town->TouchManager()->OnFingerDownForPan.Connect(this, &ZoneDisplayManager::OnFingerDownForPan);
    TovakSDK::Town->TouchManager()->OnFingerUp.Connect(this, &ZoneDisplayManager::OnFingerUp);
    TovakSDK::Secondary->OnUpgradeDone.Connect(this, &ZoneDisplayManager::OnUpgradeDone);
    TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this, &ZoneDisplayManager::OnTransaction);
    TovakSDK::Events->AddListener(this, {TovakEvent::Gacha::CardUpgraded, TovakEvent::Localization::LanguageChanged});
}

// Where the whole scene is going, the connections end by themselves.
void ZoneDisplayManager::OnDisable() {
    // An inactive parent is taken as the sign of that; when only this object is switched off, the
    // connections are undone one by one.
    if (!Object().Parent()->IsActiveInHierarchy())
        return;
    Railway().OnActiveServicesUpdated.Disconnect(this);
    TovakSDK::Town->TouchManager()->OnFingerDownForPan.Disconnect(this);
    TovakSDK::Town->TouchManager()->OnFingerUp.Disconnect(this);
    TovakSDK::Secondary->OnUpgradeDone.Disconnect(this);
    TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, this, &ZoneDisplayManager::OnTransaction);
    TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

// The boards

void ZoneDisplayManager::HandleStateAtStart() {
    for (const ServiceType service : Railway().AllServices()) {
        const Ref<IStationZone> zone = Railway().GetStationZoneFor(service);
        const Ref<ZoneDisplayUI> board = Instantiate(m_BoardTemplate, m_Boards);
        GameObject& object = board->Object();
        // Boards start transparent, so even an active one stays unseen until a pan or a
        // presentation fades it in.
        GroupOf(*board).Alpha = 0;
        // The offset is in the indicator's own space, so its rotation and scale count too.
        object.SetPosition(IndicatorOf(*zone).TransformPoint(k_BelowIndicator));
        object.SetLocalScale(m_ServiceTypeToScaleDict.GetOr(service, m_DefaultScale));
        FaceCamera(object);
        // A zone at income level 0 starts with its board off, and ShowBoard can turn it on later;
        // from level 1 the board starts active.
        object.SetActive(zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income) >= 1);
        // Paint looks the board up in the dictionary, so it must be added first.
        m_ZoneDisplayUIDict.Add(service, board);
        Paint(service);
    }
}

void ZoneDisplayManager::Paint(ServiceType service) {
    const Ref<IStationZone> zone = Railway().GetStationZoneFor(service);
    m_ZoneDisplayUIDict.At(service)->SetData(
        zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income), zone->GetIncome(UpgradeProperty::Income),
        TovakSDK::Localization->GetText(zone->ZoneUpgradeHandler->ZoneSO()->ZoneTitle));
}

void ZoneDisplayManager::PaintAll() {
    for (const ServiceType service : m_ZoneDisplayUIDict.Keys())
        Paint(service);
}

void ZoneDisplayManager::ShowBoard(ServiceType service) {
    // A service without a board is passed over, such as one announced after OnEnable has connected
    // but before Start has built the boards.
    if (const Ref<ZoneDisplayUI> board = m_ZoneDisplayUIDict.GetOr(service))
        board->Show();
}

// Warehouses and fields announce their upgrades too, and may belong to no service with a board.
void ZoneDisplayManager::OnTransaction(const std::any& data) {
    const auto* upgrade = TransactionEvent::DataOf<Transaction::Data::ZoneUpgraded>(data);
    if (upgrade && m_ZoneDisplayUIDict.Contains(upgrade->ServiceType))
        Paint(upgrade->ServiceType);
}

void ZoneDisplayManager::OnEvent(TovakEvent, const IEventData&) {
    PaintAll();
}

// Panning

void ZoneDisplayManager::OnFingerDownForPan() {
    if (!m_ProfitPresentation)
        FadeIn(k_PanDelay);
}

void ZoneDisplayManager::OnFingerUp() {
    if (m_ProfitPresentation)
        return;
    for (const Ref<ZoneDisplayUI>& board : m_ZoneDisplayUIDict.Values()) {
        const Ref<CanvasGroup> group = &GroupOf(*board);
        Tween::Kill(group);
        // The canvas goes off only when the fade has finished, or the board would vanish at once.
        UiTween::Fade(group, 0, k_FadeSeconds).OnComplete(board, [board] { CanvasOf(*board).SetEnabled(false); });
    }
}

void ZoneDisplayManager::FadeIn(float delay) {
    for (const Ref<ZoneDisplayUI>& board : m_ZoneDisplayUIDict.Values())
        FadeIn(*board, delay);
}

// A fade-out that was left running would switch the canvas off again.
Tween ZoneDisplayManager::FadeIn(ZoneDisplayUI& board, float delay) {
    const Ref<CanvasGroup> group = &GroupOf(board);
    Tween::Kill(group);
    CanvasOf(board).SetEnabled(true);
    return UiTween::Fade(group, 1, k_FadeSeconds).Delay(delay);
}

// Profit upgrades

// The upgrade's value is the whole multiplier, earlier purchases included, so this one's factor comes from the board.
void ZoneDisplayManager::OnUpgradeDone(IBUpgrade upgrade, float value, double) {
    if (!ServiceProfitingFrom(upgrade))
        return;
    const Ref<ZoneDisplayUI> board = m_ZoneDisplayUIDict.GetOr(GetServiceTypeFor(upgrade));
    // Read before PaintAll overwrites it. A board that goes from 100 to 300 gives a factor of 3,
    // even if value says 6 because an earlier purchase had already doubled the income. With
    // nothing earned before, value is passed on as it is; a figure above 0 also proves that there
    // is a board.
    const double before = board ? board->Income() : 0;
    PaintAll();
    TovakSDK::Secondary->UI()->Hide();
    PlayProfitUpgrade(upgrade, before > 0 ? static_cast<float>(board->Income() / before) : value);
}

ServiceType ZoneDisplayManager::GetServiceTypeFor(IBUpgrade upgrade) {
    // An upgrade that raises no service's profit falls back to the first passenger service.
    // OnUpgradeDone turns such upgrades away before it asks, but a direct call to
    // PlayProfitUpgrade gets this default.
    return ServiceProfitingFrom(upgrade).value_or(ServiceType::Service_Passenger_1);
}

void ZoneDisplayManager::PlayProfitUpgrade(IBUpgrade upgrade, float multiplier) {
    const ServiceType service = GetServiceTypeFor(upgrade);
    if (!m_ZoneDisplayUIDict.Contains(service))
        return;
    // A new upgrade takes over from a running presentation. The stopped routine never reaches its
    // ending, so the new one's ending resets the boards for both.
    m_ProfitPresentation.Stop();
    m_ProfitPresentation = StartRoutine(Present(service, multiplier));
}

Routine ZoneDisplayManager::Present(ServiceType service, float multiplier) {
    const Ref<IStationZone> zone = Railway().GetStationZoneFor(service);
    const Ref<ZoneDisplayUI> board = m_ZoneDisplayUIDict.At(service);
    const double next = zone->GetIncome(UpgradeProperty::Income);
    // The zone already reports the raised income, so the start of the count is worked back: 300 at
    // a factor of 3 starts from 100. The multiplier must not be zero.
    const double previous = next / multiplier;

    TovakSDK::Cam->PlayCam(
        {.Camera = Bindings::Cameras::ZoneUpgradeCam, .Target = IndicatorOf(*zone), .DisableTouch = true});
    for (const auto& [other, otherBoard] : m_ZoneDisplayUIDict)
        otherBoard->Object().SetActive(other == service);
    // The board may already show the new income, so the old one is put back before it fades in and
    // the player sees the rise.
    board->SetIncome(previous);
    // The count waits for the fade to complete, 0.75 seconds in, so that none of it runs on a
    // board still half transparent.
    FadeIn(*board, k_PresentationDelay).OnComplete(board, [=] { board->TweenIncome(previous, next, k_CountSeconds); });
    TovakSDK::FX->PlayFX(Bindings::Particles::ZoneProfitUpgrade,
                         zone->GetZoneUnlockTM()->Position() - Axis::Up * k_EffectDepth);
    co_await Seconds(k_CloseUpSeconds);

    TovakSDK::Cam->PlayCam({});
    co_await Seconds(k_ReturnSeconds);

    // Finger events were ignored until now, so no lifted finger has faded the board out. Canvas
    // off and alpha 0 is the same state that a finished pan leaves. The active flags are taken
    // afresh from the railway, because all boards but one were switched off above and a service
    // may have opened in the meantime.
    for (const auto& [other, otherBoard] : m_ZoneDisplayUIDict) {
        CanvasOf(*otherBoard).SetEnabled(false);
        GroupOf(*otherBoard).Alpha = 0;
        otherBoard->Object().SetActive(Railway().ActiveServices().Contains(other));
    }
}

} // namespace Tovak
