/*
 * Implements what differs between the kinds of mission: what they listen to, how they count, what
 * their row says and where the Go button leads. Enter compares the current state with the target,
 * and completes the mission at once if it is met. Otherwise events drive it: a handler drops those
 * that do not match the config, updates the count if the kind has one, and calls ReportProgress,
 * which completes the mission or just repaints. The factory's result has no settings yet, so
 * Initiliase must run before Enter.
 */
#include "game/progression/missions/MissionKinds.h"

#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/progression/missions/AutomaticTouchManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/events/Transaction.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/trains/substations/TrainSubStation.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/ui/UIEffects.h"

namespace Tovak {

using LargeNumberCalculator::FormatNumber;

namespace {

// Long enough for the zone's panel to have opened.
constexpr double k_HighlightDelay = 0.3;

// The zone is used without a check, so the current town must have one for this service. Ask
// HasZone first where that is not certain.
Ref<ZoneUpgradeHandler> HandlerOf(ServiceType serviceType) {
    return TownTrainSystem::Current()->GetStationZoneFor(serviceType)->ZoneUpgradeHandler;
}

bool HasZone(ServiceType serviceType) {
    return std::ranges::count(TownTrainSystem::Current()->AllServices(), serviceType) > 0;
}

std::string TitleOf(ServiceType serviceType) {
    return TovakSDK::Localization->GetText(HandlerOf(serviceType)->ZoneSO()->ZoneTitle);
}

Ref<AutomaticTouchManager> Guide() {
    return GameManager::Instance()->GetManager<TouchManager>()->AutomaticTouchManager();
}

void HighlightSoon(Component& host, std::string_view registryKey) {
    // The key is copied because the callback runs after the caller's view may have gone. The
    // object is looked up only when the delay is over, so it need not be registered before then.
    host.After(k_HighlightDelay, [key = std::string(registryKey)] {
        UIEffects::HighlightButtonWithRotation(TovakSDK::SceneRegistry->Get<GameObject>(key));
    });
}

// None means there is no tutorial to play for this boost.
Tutorial TutorialFor(PowerUp powerUp) {
    switch (powerUp) {
    case PowerUp::Automate_Stocking: return Tutorial::AutomateStockingBtnHightlightTutorial;
    case PowerUp::Train_Speed_2x: return Tutorial::SpeedBoostTutorial;
    case PowerUp::Overall_Profit_Boost_2x: return Tutorial::ProfitBtnHightlightTutorial;
    default: return Tutorial::None;
    }
}

// The income missions' targets read the same in their text and beside their bar.
constexpr std::string_view k_TargetFormat = "{0:0.0}{1}";

std::string AsFraction(IMission::ProgressData progress) {
    return Helper::ProgressCounter(progress.CurrentStep, progress.TotalSteps);
}

} // namespace

std::shared_ptr<IMission> MissionFactory::GetMissionHandlerInstanceFor(MissionType missionType) {
    switch (missionType) {
    case MissionType::ZoneLevel: return std::make_shared<ZoneLevelMission>();
    case MissionType::CustomersServed: return std::make_shared<CustomerServedMission>();
    case MissionType::SecondaryUpgrade: return std::make_shared<SecondaryUpgradeMission>();
    case MissionType::StackedRV: return std::make_shared<StackedRVMissions>();
    case MissionType::IncomeCollected: return std::make_shared<IncomeCollectedMission>();
    case MissionType::GachaAutomation: return std::make_shared<GachaAutomationMission>();
    }
    // Reached only by a value outside the enum. With no default case above, the compiler can warn
    // when a new kind is not handled.
    return nullptr;
}

void ZoneLevelMission::Enter() {
    // Read afresh on entry, since upgrades may have happened while nothing was listening.
    m_Level = HandlerOf(MissionConfig().ServiceType)->CurrentLevel(UpgradeProperty::Income);
    if (HasReachedTarget())
        return MarkComplete(true);
    // Drops an earlier subscription, so that entering twice does not count each upgrade twice.
    Exit();
    TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this, &ZoneLevelMission::OnTransaction);
}

void ZoneLevelMission::Exit() {
    TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, this, &ZoneLevelMission::OnTransaction);
}

void ZoneLevelMission::OnTransaction(const std::any& data) {
    // The event carries all kinds of transaction; those that are not a zone upgrade yield null
    // here.
    const auto* upgrade = TransactionEvent::DataOf<Transaction::Data::ZoneUpgraded>(data);
    if (!upgrade || upgrade->ServiceType != MissionConfig().ServiceType)
        return;
    m_Level = upgrade->ZoneLevel;
    ReportProgress(HasReachedTarget());
}

std::string ZoneLevelMission::GetMissionText() const {
    return Format(IMission::GetMissionText(), MissionConfig().TargetLevel, TitleOf(MissionConfig().ServiceType));
}

std::string ZoneLevelMission::GetProgressStr() const {
    return AsFraction(GetProgress());
}

IMission::ProgressData ZoneLevelMission::GetProgress() const {
    // Counted from the starting level: from level 5 to 15, a zone at level 9 shows 4 of 10.
    return {m_Level - MissionConfig().StartingLevel, MissionConfig().TargetLevel - MissionConfig().StartingLevel};
}

void ZoneLevelMission::GoToMission() {
    MissionManager()->HideUI();
    Guide()->SelectZone(MissionConfig().ServiceType);
    HighlightSoon(*MissionManager(), TovakConstants::SceneRegistry_SingularPanelUpgradeBtn);
}

void IListeningMission::ListenTo(TovakEvent event) {
    TovakSDK::Events->AddListener(this, {event});
}

void IListeningMission::Exit() {
    TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

std::string ICountingMission::GetProgressStr() const {
    return AsFraction(GetProgress());
}

// The count lives in the saved payload, not in a member, so it is stored before ReportProgress
// acts on it. With a target of 5, a saved 4 becomes 5 and completes the mission.
void ICountingMission::CountOne() {
    auto saved = SavedData();
    ++saved.CurrentStepCount;
    MissionManager()->SetMissionPayloadData(*this, saved);
    ReportProgress(HasReachedTarget());
}

void CustomerServedMission::Enter() {
    if (HasReachedTarget())
        MarkComplete(true);
    else
        ListenTo(TovakEvent::TrainSubstation::CustomerServed);
}

void CustomerServedMission::OnEvent(TovakEvent /*event*/, const IEventData& data) {
    const auto* pickup = data.As<CustomerServedEventData>();
    if (pickup && pickup->ServiceType == MissionConfig().SpecificServiceType)
        CountOne();
}

std::string CustomerServedMission::GetMissionText() const {
    // The description is a template: {0} takes the target and {1} the service's translated title.
    return Format(IMission::GetMissionText(), Target(), TitleOf(MissionConfig().SpecificServiceType));
}

void CustomerServedMission::GoToMission() {
    MissionManager()->HideUI();
}

void StackedRVMissions::Enter() {
    // Owning the permanent boost fulfils the mission whatever the count, here and after a
    // purchase.
    if (HasReachedTarget() || IsBoostPermanent())
        return MarkComplete(true);
    Exit();
    TovakSDK::StackedPowerUp->OnPowerUpStateChange.Connect(this, &StackedRVMissions::OnPowerUpStateChange);
    ListenTo(TovakEvent::IAP::ProductPurchased);
}

void StackedRVMissions::Exit() {
    // This kind has two sources, a signal and an event, and both must be let go.
    TovakSDK::StackedPowerUp->OnPowerUpStateChange.Disconnect(this);
    ICountingMission::Exit();
}

void StackedRVMissions::OnPowerUpStateChange(PowerUp powerUp, PowerUpState state) {
    // Only the change to Active counts, so one boost adds one step however many other states it
    // passes through.
    if (powerUp == MissionConfig().PowerUpType && state == PowerUpState::Active)
        CountOne();
}

void StackedRVMissions::OnEvent(TovakEvent /*event*/, const IEventData& /*data*/) {
    // Runs for any product and does not look at which; it asks for the ownership flag instead,
    // which must already be set when the event arrives. An unrelated purchase only repaints the
    // rows.
    ReportProgress(IsBoostPermanent());
}

bool StackedRVMissions::IsBoostPermanent() const {
    switch (MissionConfig().PowerUpType) {
    case PowerUp::Overall_Profit_Boost_2x: return TovakSDK::IAP->IS_PERMANENT_PROFIT_BOOST_ACQUIRED;
    case PowerUp::Train_Speed_2x: return TovakSDK::IAP->IS_PERMANENT_SPEED_BOOST_ACQUIRED;
    default: return false;
    }
}

void StackedRVMissions::GoToMission() {
    MissionManager()->HideUI();
    // A boost without a tutorial still gets its entry point highlighted below.
    if (const Tutorial tutorial = TutorialFor(MissionConfig().PowerUpType); tutorial != Tutorial::None)
        TovakSDK::Tutorial->PlayTutorialWithoutPersistence(tutorial);
    TovakSDK::StackedPowerUp->HightlightIngressFor(MissionConfig().PowerUpType);
}

void SecondaryUpgradeMission::Enter() {
    Exit();
    TovakSDK::Secondary->OnUpgradeDone.Connect(this, &SecondaryUpgradeMission::OnUpgradeDone);
    // Compares with the value already reached: 1.5 against a wanted 2 returns and leaves the
    // signal connected to wait for the next upgrade.
    if (TovakSDK::Secondary->GetUpgradeValue(MissionConfig().Upgrade) < MissionConfig().UpgradeValue)
        return;
    MarkComplete(true);
    MissionManager()->MarkMissionUpdated();
}

void SecondaryUpgradeMission::Exit() {
    TovakSDK::Secondary->OnUpgradeDone.Disconnect(this);
}

void SecondaryUpgradeMission::OnUpgradeDone(IBUpgrade upgrade, float value, double /*cost*/) {
    if (upgrade == MissionConfig().Upgrade)
        ReportProgress(value >= MissionConfig().UpgradeValue);
}

void SecondaryUpgradeMission::GoToMission() {
    MissionManager()->HideUI();
    TovakSDK::Secondary->ShowPanel();
    // Finds the entry by the same key that the authoring check compares with the offers.
    TovakSDK::Secondary->UI()->HighlightEntryAt(MissionConfig().OfferKey());
}

void IncomeCollectedMission::Enter() {
    // Subscribes before the check, so income is still added to the saved total when the target is
    // already met.
    ListenTo(TovakEvent::IStationZone::IncomeCollectedAtZone);
    if (HasReachedTarget())
        MarkComplete(true);
}

void IncomeCollectedMission::OnEvent(TovakEvent /*event*/, const IEventData& data) {
    const auto* income = data.As<IncomeCollectedAtZoneEventData>();
    // With TrackAnyZoneIncome the service is ignored; otherwise income from another zone is
    // dropped.
    if (!income || !(MissionConfig().TrackAnyZoneIncome || income->ServiceType == MissionConfig().ServiceType))
        return;
    auto saved = SavedData();
    // Adds the amount earned, not one step, which is why this does not go through CountOne.
    saved.IncomeCollectedSoFar += income->Income;
    MissionManager()->SetMissionPayloadData(*this, saved);
    ReportProgress(HasReachedTarget());
}

std::string IncomeCollectedMission::GetMissionText() const {
    const Tovak::MissionConfig& config = MissionConfig();
    const std::string target = FormatNumber(config.TargetValue, k_TargetFormat);
    std::string text = IMission::GetMissionText();
    // A mission for any zone fills only the target. For a single zone the title is needed too, and
    // if the town lacks that zone the text is returned with its placeholders unfilled, because
    // TitleOf would have no zone to read.
    if (config.TrackAnyZoneIncome)
        text = Format(text, target);
    else if (HasZone(config.ServiceType))
        text = Format(text, target, TitleOf(config.ServiceType));
    else
        return text;
    // Swaps the sprite numbered 0 for the one of the current level, counted one higher: level
    // number 2 shows sprite 3.
    return Strings::Replace(text, "<sprite=0>", Format("<sprite={0}>", TovakSDK::GameLevel->CurrentLevelNumber() + 1));
}

std::string IncomeCollectedMission::GetProgressStr() const {
    // In the numbers of the mission's own text, and no further than its target.
    const double target = MissionConfig().TargetValue;
    return FormatNumber(std::clamp(Collected(), 0.0, target), k_TargetFormat) + "/" +
           FormatNumber(target, k_TargetFormat);
}

IMission::ProgressData IncomeCollectedMission::GetProgress() const {
    // Given as a percentage, since the amounts are doubles and the steps are ints: 250 of 1000
    // becomes 25 of 100.
    return {ToInt(Collected() / MissionConfig().TargetValue * 100), 100};
}

void IncomeCollectedMission::GoToMission() {
    MissionManager()->HideUI();
    // A mission for any zone has no single place to lead to, so it only closes the panel.
    if (!MissionConfig().TrackAnyZoneIncome)
        Guide()->GoToZone(MissionConfig().ServiceType);
}

void GachaAutomationMission::Initiliase(Ref<Tovak::MissionManager> missionManager,
                                        const Tovak::MissionConfig& missionConfig) {
    IMission::Initiliase(missionManager, missionConfig);
    const Ref<ZoneSO> zone = TownTrainSystem::Current()->GetZoneSOByGachaCard(missionConfig.GachaCard);
    // Kept untranslated, since GetMissionText translates it on each call. Without a zone the
    // card's enum name stands in, so that the row still has a title.
    m_ZoneTitle = zone ? zone->ZoneTitle : std::string(EnumName(missionConfig.GachaCard));
    if (!zone)
        Log::Error("Could not find ZoneSO for GachaCard: {0}", m_ZoneTitle);
}

void GachaAutomationMission::Enter() {
    const auto handler = TownTrainSystem::Current()->GetZoneUpgradeHandlerByGachaCard(MissionConfig().GachaCard);
    // Without a handler the state cannot be read, so the mission waits for the event instead.
    if (handler && handler->IsManualAutomationToggleOn())
        MarkComplete(true);
    else
        ListenTo(TovakEvent::ZoneUpgrade::AutomationEnabled);
}

void GachaAutomationMission::OnEvent(TovakEvent /*event*/, const IEventData& data) {
    const auto* automation = data.As<ZoneAutomationEventData>();
    // One matching event is the whole goal, so there is no count to save.
    if (automation && automation->GachaCard == MissionConfig().GachaCard)
        ReportProgress(true);
}

std::string GachaAutomationMission::GetMissionText() const {
    // Builds its own text and does not use the description from the config.
    return TovakSDK::Localization->GetTextFormat("Automate {0}", TovakSDK::Localization->GetText(m_ZoneTitle));
}

void GachaAutomationMission::GoToMission() {
    MissionManager()->HideUI();
    Guide()->SelectZoneByGachaCard(MissionConfig().GachaCard);
    HighlightSoon(*MissionManager(), TovakConstants::SceneRegistry_AutomateStockingIngressTransform);
}

} // namespace Tovak
