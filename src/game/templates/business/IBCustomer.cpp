/*
 * Runs the customers of a business: the widget above them, their walking states and the manager
 * that hands them out. The manager asks the handler of a service for a customer and remembers the
 * pairing, so the customer can later go back to the same handler. A walking customer shares its
 * Doc with its states: the walk order is read from it, a repeating check marks arrival in it, and
 * the moving state reads that mark to change state. The town's own customer and handler only log
 * their calls.
 */
#include "game/templates/business/IBCustomer.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/nav/NavAgent.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/templates/business/IBEmployee.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/world/income/IncomeCollector.h"

namespace Tovak {

REGISTER_CLASS(IBCustomerUI);
REGISTER_CLASS(TownCustomerUI);
REGISTER_CLASS(IBCustomerDataSO);
REGISTER_CLASS(IBCustomerManager);
REGISTER_CLASS(TownHumanCustomer);
REGISTER_CLASS(TownHumanCustomerHandler);

namespace {

// Animator parameter that the walking states raise with speed and the arrived state eases back to
// zero.
constexpr std::string_view k_Forward = "Forward";

} // namespace

void IBCustomerUI::Describe(Fields& fields) {
    fields("ServiceRequestIconUI", ServiceRequestIconUI);
    fields("ServiceProgressBar", ServiceProgressBar);
    fields("CurrencyUI", CurrencyUI);
    fields("CurrentTextTM", CurrentTextTM);
}

void IBCustomerUI::Show(const Ref<GameObject>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

// Everything else is hidden first, so without a bar the widget ends up blank. The bar restarts
// from 0 for each service, and the completion callback tests it again because the fill ends later.
void IBCustomerUI::SetAndShowServiceProgress(float progress, float duration) {
    HideAllUI();
    if (!ServiceProgressBar)
        return;
    ServiceProgressBar->Object().SetActive(true);
    ServiceProgressBar->SetProgressTo(0);
    ServiceProgressBar->ProgressTo(progress, duration, {this, [this] {
                                                            if (ServiceProgressBar)
                                                                ServiceProgressBar->Object().SetActive(false);
                                                        }});
}

// The icon and the bar are tested here because their objects are reached through them; CurrencyUI
// is an object already, and Show ignores a null one.
void IBCustomerUI::HideAllUI() {
    if (ServiceRequestIconUI)
        Show(Ref<GameObject>(&ServiceRequestIconUI->Object()), false);
    if (ServiceProgressBar)
        Show(Ref<GameObject>(&ServiceProgressBar->Object()), false);
    Show(CurrencyUI, false);
}

// The amount is written before the object appears, so an old figure isn't shown. Other parts of
// the widget keep their visibility.
void IBCustomerUI::SetAndShowCurrencyUI(double currency) {
    if (CurrentTextTM)
        CurrentTextTM->SetText(LargeNumberCalculator::FormatNumber(currency));
    Show(CurrencyUI, true);
}

// Changes the picture only; a hidden icon stays hidden until ShowServiceUI.
void IBCustomerUI::SetServiceIcon(Ref<Sprite> icon) {
    if (ServiceRequestIconUI)
        ServiceRequestIconUI->SetSprite(icon);
}

void IBCustomerUI::SetAndShowServiceIcon(Ref<Sprite> icon) {
    SetServiceIcon(icon);
    ShowServiceUI();
}

void IBCustomerUI::ShowServiceUI() {
    if (ServiceRequestIconUI)
        Show(Ref<GameObject>(&ServiceRequestIconUI->Object()), true);
}

void IBCustomerUI::HideServiceUI() {
    if (ServiceRequestIconUI)
        Show(Ref<GameObject>(&ServiceRequestIconUI->Object()), false);
}

void IBCustomer::Describe(Fields& fields) {
    StateMachine::Describe(fields);
    fields("CustomerUI", CustomerUI);
}

void IBCustomer::Awake() {
    InitializeStateBehaviour();
}

// IBAgentCustomer passes this map on to its own MakeStates call, so a state added here reaches
// walking customers as well.
StateMap IBCustomer::CreateStates() {
    return MakeStates<IBCustomerIdle>();
}

// The references are stored before OnInit, so a subclass can use them there.
void IBCustomer::Init(const InitConfig& initConfig) {
    GameData = initConfig.GameData;
    CustomerManager = initConfig.CustomerManager;
    OnInit();
}

// The bar fills to 1, its full length, over the service time: a service of 4 seconds takes 4
// seconds to fill. The document is read only when there is a widget.
void IBCustomer::BeginService(std::shared_ptr<BusinessServiceDocument> serviceDocument) {
    if (CustomerUI)
        CustomerUI->SetAndShowServiceProgress(1, serviceDocument->ServiceTime);
}

void IBCustomer::EndService(std::shared_ptr<BusinessServiceDocument> /*serviceDocument*/) {
    if (CustomerUI)
        CustomerUI->HideAllUI();
}

// The object is only deactivated. The manager still counts the customer as active until
// ReturnCustomer is called.
void IBCustomer::ClearCustomer() {
    Object().SetActive(false);
}

void IBAgentCustomer::Describe(Fields& fields) {
    IBCustomer::Describe(fields);
    fields.Required("Agent", Agent);
    fields("Animator", Animator);
    fields("m_MinDistance", m_MinDistance);
}

StateMap IBAgentCustomer::CreateStates() {
    return MakeStates<IBAgentCustomerMoveTo, IBAgentCustomerReachedDestination>(IBCustomer::CreateStates());
}

void IBAgentCustomer::StartDestinationCheck() {
    // A mark left from the last walk would end the new one at its first update, so it is cleared
    // before the check starts again.
    Doc.HasReachedDestination = false;
    // Stopping the earlier routine keeps a second call from leaving two checks running.
    m_DestinationCheck.Stop();
    m_DestinationCheck = Every(k_CheckSeconds, k_CheckSeconds, [this] { DestinationCheck(); });
}

void IBAgentCustomer::DestinationCheck() {
    // A path still being worked out doesn't count as arrival, whatever distance is reported. With
    // the default 1.5, a remaining distance of 1.4 counts and 1.6 doesn't. The mark is only ever
    // set here; a new walk clears it.
    if (!Agent->PathPending() && Agent->RemainingDistance() <= m_MinDistance)
        Doc.HasReachedDestination = true;
}

// Speeds above k_MaxForward are cut to it: 0.3 is passed on as 0.3, while 3 becomes 0.5. Without
// an animator the customer still walks.
void IBAgentCustomerState::FollowSpeed() const {
    IBAgentCustomer& customer = Customer();
    if (customer.Animator)
        customer.Animator->SetFloat(k_Forward,
                                    std::min(glm::length(customer.Agent->Velocity()), IBAgentCustomer::k_MaxForward));
}

// The walk order must be in Doc before this state is entered, since the destination is set only
// here and a later change to Doc doesn't redirect the agent.
void IBAgentCustomerMoveTo::OnEnter() {
    Customer().Agent->SetDestination(Customer().Doc.MoveToPosRot.LocalPos);
    Customer().StartDestinationCheck();
}

void IBAgentCustomerMoveTo::OnUpdate() {
    // The way is kept, not asked for again each frame: asking again would leave it pending at every check.
    IBAgentCustomer& customer = Customer();
    if (customer.Doc.HasReachedDestination) {
        customer.ChangeState<IBAgentCustomerReachedDestination>();
        // Leaving at once keeps FollowSpeed from writing the walk value after the arrived state
        // has taken over.
        return;
    }
    FollowSpeed();
}

// Stops the check however the state is left, including before arrival.
void IBAgentCustomerMoveTo::OnExit() {
    Customer().EndDestinationCheck();
}

void IBAgentCustomerReachedDestination::OnEnter() {
    IBAgentCustomer& customer = Customer();
    // The agent would otherwise go on turning the body while the tween below turns it to the
    // ordered facing.
    customer.Agent->SetUpdateRotation(false);
    const Vec3 target = customer.Doc.MoveToPosRot.LocalPos;
    const Ref<GameObject> body(&customer.Agent->Object());
    // Arrival is accepted at a distance, so this closes the remaining gap. The body keeps its own
    // height: at height 0.2 with a target height of 0, it slides to the target's x and z and stays
    // at 0.2.
    Tween::Move(body, {target.x, body->Position().y, target.z}, IBAgentCustomer::k_SettleSeconds);
    Tween::Rotate(body, customer.Doc.MoveToPosRot.LocalRot, IBAgentCustomer::k_SettleSeconds);
}

void IBAgentCustomerReachedDestination::OnUpdate() {
    const IBAgentCustomer& customer = Customer();
    // The value falls by one per second, so the walk animation fades from its highest value of 0.5
    // in about half a second instead of stopping dead.
    if (customer.Animator && customer.Animator->GetFloat(k_Forward) > 0)
        customer.Animator->SetFloat(k_Forward, MoveTowards(customer.Animator->GetFloat(k_Forward), 0, Time::Delta()));
}

// Gives turning back to the agent, so the body faces its path on the next walk.
void IBAgentCustomerReachedDestination::OnExit() {
    Customer().Agent->SetUpdateRotation(true);
}

// Uses the same arrival check as a normal walk, but heads for ExitPoint, which must be set before
// this state is entered.
void IBCustomerExit::OnEnter() {
    Customer().Agent->SetDestination(Customer().Doc.ExitPoint);
    Customer().StartDestinationCheck();
}

void IBCustomerExit::OnUpdate() {
    // Arrival causes no change of state here; it shows only in Doc.
    if (!Customer().Doc.HasReachedDestination)
        FollowSpeed();
}

void IBCustomerData::Describe(Fields& fields) {
    fields("CustomerTemplates", CustomerTemplates);
}

void IBCustomerDataSO::Describe(Fields& fields) {
    fields("IBCustomerRequestToDataDict", IBCustomerRequestToDataDict);
}

void IBCustomerRequestSetting::Describe(Fields& fields) {
    fields("RequestBlobGO", RequestBlobGO);
}

void IBCustomerManager::Describe(Fields& fields) {
    fields("m_IncomeCollector", m_IncomeCollector);
    fields("CustomerHandlerDict", CustomerHandlerDict);
    fields("IBCustomerDataSO", IBCustomerDataSO);
    fields("m_MaxActiveCustomers", m_MaxActiveCustomers);
}

// Handlers receive this manager here, so it has to run before GetCustomer asks them for anybody.
void IBCustomerManager::OnAwake() {
    m_ActiveCustomerToServiceTypeDict = {};
    m_GameData = TovakSDK::GameData.Get();
    for (const auto& [service, handler] : CustomerHandlerDict)
        handler->Init(this);
}

// The manager found is kept, so that OnDisable disconnects from the same one this connected to.
void IBCustomerManager::OnEnable() {
    if (const Ref<GameManager> game = GameManager::Instance())
        m_UpgradeManager = game->GetManager<IBUpgradeManager>();
    if (m_UpgradeManager)
        m_UpgradeManager->OnUpgradeDone.Connect(this, &IBCustomerManager::OnUpgradedCustomerCall);
}

void IBCustomerManager::OnDisable() {
    if (m_UpgradeManager)
        m_UpgradeManager->OnUpgradeDone.Disconnect(this, &IBCustomerManager::OnUpgradedCustomerCall);
}

Ref<IBCustomer> IBCustomerManager::GetCustomer(ServiceType serviceType) {
    const Ref<IIBCustomerHandler>* handler = CustomerHandlerDict.Find(serviceType);
    if (!handler || !*handler)
        return nullptr;
    const Ref<IBCustomer> customer = (*handler)->SpawnCustomer(serviceType);
    // Only customers really spawned are recorded, so a handler that returns none doesn't raise the
    // active count. The service is stored because ReturnCustomer needs it to find the handler.
    if (customer)
        m_ActiveCustomerToServiceTypeDict.Set(customer, serviceType);
    return customer;
}

void IBCustomerManager::ReturnCustomer(Ref<IBCustomer> customer) {
    const ServiceType* serviceType = m_ActiveCustomerToServiceTypeDict.Find(customer);
    // A customer that isn't recorded, such as one returned twice, is ignored.
    if (!serviceType)
        return;
    // Copied out first, because the pointer leads into the entry that the next line removes.
    const ServiceType service = *serviceType;
    m_ActiveCustomerToServiceTypeDict.Remove(customer);
    CustomerHandlerDict.At(service)->ReturnCustomer(customer);
}

void IBCustomerManager::KillCustomer(Ref<IBCustomer> customer) {
    customer->Object().Destroy();
}

void TownHumanCustomer::OnInit() {
    LogNotImplemented("TownHumanCustomer", "OnInit");
}

void TownHumanCustomer::AssignService(std::shared_ptr<BusinessServiceDocument> /*serviceDocument*/) {
    LogNotImplemented("TownHumanCustomer", "AssignService");
}

void TownHumanCustomer::MoveToStation(Action /*onMoveComplete*/) {
    LogNotImplemented("TownHumanCustomer", "MoveToStation");
}

// The base version isn't called, so no progress bar appears for this customer.
void TownHumanCustomer::BeginService(std::shared_ptr<BusinessServiceDocument> /*serviceDocument*/) {
    LogNotImplemented("TownHumanCustomer", "BeginService");
}

void TownHumanCustomer::EndService(std::shared_ptr<BusinessServiceDocument> /*serviceDocument*/) {
    LogNotImplemented("TownHumanCustomer", "EndService");
}

Ref<IBCustomer> TownHumanCustomerHandler::SpawnCustomer(ServiceType /*serviceType*/) {
    LogNotImplemented("TownHumanCustomerHandler", "SpawnCustomer");
    // GetCustomer passes this null on to its caller and records nothing.
    return nullptr;
}

void TownHumanCustomerHandler::ReturnCustomer(Ref<IBCustomer> /*customer*/) {
    LogNotImplemented("TownHumanCustomerHandler", "ReturnCustomer");
}

} // namespace Tovak
