#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "game/production/trucks/dormant/ProductCart.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/templates/business/IBCustomer.h"
#include "game/templates/business/IBEmployee.h"
#include "game/templates/business/IBStation.h"
#include "game/templates/business/MovementAgents.h"
#include "support/SdkTest.h"

using namespace Tovak;

namespace {

// A station that counts what it is asked to do.
class Stall : public IBStation<BusinessServiceDocument> {
public:
    // Changes counts calls of the state hook and Events counts announcements. They are kept apart
    // because the first state reaches the hook without being announced.
    int Changes = 0;
    int Events = 0;

    void Awake() override {
        OnAvailabilityStateChange.Connect(
            this, [this](Ref<IIBComponent>, IBAvailabilityState, IBAvailabilityState) { ++Events; });
    }
    void AssignService(std::shared_ptr<BusinessServiceDocument>) override {}
    void BeginService(std::shared_ptr<BusinessServiceDocument>) override {}
    void EndService(std::shared_ptr<BusinessServiceDocument>) override {}

protected:
    void HandleStateChanged(IBAvailabilityState oldState, IBAvailabilityState newState) override {
        ++Changes;
        // The base must still run, since the test also looks at which of the station's objects are
        // shown.
        IBStation::HandleStateChanged(oldState, newState);
    }
};
// Registration lets the YAML given to Spawn name this component.
REGISTER_CLASS(Stall);

// An employee that goes nowhere of its own accord.
class Clerk : public IBEmployee {
public:
    // The action is dropped, so nothing that waits for this move would ever be told it is done.
    void MoveToStation(Action) override {}
    void ServiceCustomer(Ref<IBCustomer>, Ref<IStation>) override {}
};
REGISTER_CLASS(Clerk);

// A customer that stands where it is put, and a spawner with a few of them.
class Visitor : public IBAgentCustomer {
public:
    // Reports completion at once and inside the call, without moving.
    void MoveToStation(Action onMoveComplete) override { onMoveComplete(); }

protected:
    void OnInit() override {}
};
REGISTER_CLASS(Visitor);

// Hands out the customers a test has put in Waiting, last one first, and keeps those that come
// back in Returned, so a test can tell which spawner was used.
class Door : public IIBCustomerHandler {
public:
    std::vector<Ref<IBCustomer>> Waiting;
    std::vector<Ref<IBCustomer>> Returned;

    void Init(Ref<IBCustomerManager>) override {}
    Ref<IBCustomer> SpawnCustomer(ServiceType) override {
        // back() on an empty vector is undefined, so an empty door answers with null, which the
        // manager has to cope with.
        if (Waiting.empty())
            return nullptr;
        const Ref<IBCustomer> customer = Waiting.back();
        Waiting.pop_back();
        return customer;
    }
    void ReturnCustomer(Ref<IBCustomer> customer) override { Returned.push_back(customer); }
};
REGISTER_CLASS(Door);

// A state holder that counts what it shows.
class Lamp : public AStateBehaviour {
public:
    int Shown = 0;

protected:
    // Replaces the display of a state with a count, so that Shown tells how often the holder asked
    // for one.
    void HandleStateChanged(State, State) override { ++Shown; }
};
REGISTER_CLASS(Lamp);

class IdleBusiness : public Testing::SdkTest {
protected:
    // Writes the content files before anything loads them. The floor is spawned last, from the
    // data added first, and is there for the agents to walk on.
    IdleBusiness() {
        AddFile("nav/floor.yaml", "floors: [{box: {center: [0, 0], size: [60, 60]}}]");
        // One body serves three templates: $id and $state are filled from the params line put in
        // front of it. The unlocker is a child that points back to its employee, so hiding the
        // offer leaves the employee itself alone.
        const std::string employee = R"(
components:
  NavAgent: {speed: 6}
  NavMeshAgent: {m_NavMeshAgent: ., m_MinimumReachedDistance: 1}
  Clerk: {UniqueEmployeeId: $id, StartingState: $state, MovementAgent: ., IBEmployeeUnlocker: Hire}
children:
  - {name: Hire, components: {IBEmployeeUnlocker: {m_Employee: ..}}}
)";
        AddFile("test/desk.yaml", "params: {id: desk, state: AVAILABLE}\n" + employee);
        AddFile("test/clerk.yaml", "params: {id: clerk, state: AVAILABLE}\n" + employee);
        AddFile("test/helper.yaml", "params: {id: helper, state: AVAILABLE_FOR_UNLOCK}\n" + employee);
        // The desk and the clerk start AVAILABLE and the helper starts as an offer to hire. The
        // positions are relative to the anchor passed to LoadEmployeeData.
        AddFile("test/staff.yaml", R"(
type: EmployeeGroup
GroupUniquePrefix: "Salon_"
EmployeeConfigDict:
  Receptionist: {Employee: "template:test/desk", EmployeePosition: {Pos: [0, 0, 4]}}
  Employee1: {Employee: "template:test/clerk", EmployeePosition: {Pos: [6, 0, 0]}}
  Employee2: {Employee: "template:test/helper", EmployeePosition: {Pos: [-6, 0, 0]}}
)");
        // Has no receptionist and a different prefix, so a test can tell whether anything of the
        // first group is left. Its one employee uses the same template, and so the same id, as
        // Employee1 in the other group.
        AddFile("test/pair.yaml", R"(
type: EmployeeGroup
GroupUniquePrefix: "Pair_"
EmployeeConfigDict:
  Employee1: {Employee: "template:test/clerk"}
)");
        Spawn("{name: Floor, components: {NavMeshSurface: {data: floor}}}");
    }

    // Wakes the manager by hand but loads no group, so a test can first choose its save data,
    // group and anchor. The state handler sits on the same object as the manager.
    Ref<IBEmployeeManager> StartStaff() {
        const Ref<IBEmployeeManager> manager =
            Spawn("{name: Staff, components: {IBComponentAvailabilityStateHandler: {}, IBEmployeeManager: {}}}")
                ->GetComponent<IBEmployeeManager>();
        manager->OnAwake();
        return manager;
    }

    static Ref<EmployeeGroup> Staff() { return Content::Get().Load<EmployeeGroup>("test/staff"); }
};

TEST_F(IdleBusiness, AStationShowsEachNewStateAndIgnoresTheOneItHas) {
    const Ref<GameObject> object = Spawn(R"({name: Stall, components: {Stall: {UniqueStationId: s1,
        DisplayObject: Built, UnlockObject: Offer, EmployeePosRotTransform: Built}},
        children: [{name: Built, at: [1, 0, 2]}, {name: Offer}]})");
    const Ref<Stall> stall = object->GetComponent<Stall>();
    const Ref<GameObject> built = object->Find("Built");
    const Ref<GameObject> offer = object->Find("Offer");

    // The default state shows neither object; the next two show the offer alone and then the built
    // station.
    stall->SetDefaultState();
    EXPECT_FALSE(built->IsActive());
    EXPECT_FALSE(offer->IsActive());
    stall->MarkStationAvailableForUnlock();
    EXPECT_FALSE(built->IsActive());
    EXPECT_TRUE(offer->IsActive());
    stall->UnlockStation();
    EXPECT_TRUE(built->IsActive());
    // Three states went through the hook, but the default one was not announced, hence 3 and 2.
    EXPECT_EQ(stall->Changes, 3);
    EXPECT_EQ(stall->Events, 2);

    // The station is already AVAILABLE, so both ways of asking for that state again must change
    // neither count.
    stall->UnlockStation();
    stall->SetAvailabilityState(IBAvailabilityState::AVAILABLE);
    EXPECT_EQ(stall->Changes, 3);
    EXPECT_EQ(stall->Events, 2);

    int statusChanges = 0;
    stall->OnStatusChange.Connect(stall, [&](auto, auto) { ++statusChanges; });
    stall->MarkStationOccupied();
    stall->MarkStationOccupied();
    stall->MarkStationFree();
    // Occupied, occupied again and free make two changes, as the repeat is ignored. This status is
    // separate from the availability tested above.
    EXPECT_EQ(statusChanges, 2);
    EXPECT_EQ(stall->EmployeePosRot().LocalPos, Vec3(1, 0, 2));
}

TEST_F(IdleBusiness, TheStaffStartsFromTheSaveOrItsDefaultsAndAHireIsSaved) {
    // The save must be there before the group is loaded. It names the clerk alone, so the desk and
    // the helper fall back on their starting states. The key is the group's prefix followed by a
    // fixed ending.
    TovakSDK::DB->SetPayload("Salon_IBEmployeeManager_DB_Key",
                             IBComponentAvailabilityStateHandler::Payload{{{"clerk", IBAvailabilityState::HIDDEN}}});
    const Ref<IBEmployeeManager> manager = StartStaff();
    // The anchor is at x = 10 and turned by 90 degrees, so the desk's offset of 4 along z becomes
    // 4 along x, and 10 + 4 = 14.
    manager->LoadEmployeeData(Staff(), {{10, 0, 0}, Euler({0, 90, 0})});

    const Ref<IBEmployee> desk = manager->GetEmployeeOfType(IBEmployeeType::Receptionist);
    const Ref<IBEmployee> clerk = manager->GetEmployeeOfType(IBEmployeeType::Employee1);
    const Ref<IBEmployee> helper = manager->GetEmployeeOfType(IBEmployeeType::Employee2);
    // Turned a quarter about the anchor: 4 ahead of it is 4 to its right.
    EXPECT_NEAR(desk->IdlePosition.x, 14, 1e-4f);
    EXPECT_EQ(desk->EmployeeType, IBEmployeeType::Receptionist);
    EXPECT_TRUE(desk->CurrentState().Is<IBEmployeeAvailable>());
    EXPECT_TRUE(clerk->CurrentState().Is<IBEmployeeHidden>());
    EXPECT_FALSE(clerk->Object().IsActive());
    EXPECT_TRUE(helper->CurrentState().Is<IBEmployeeAvailableForUnlock>());
    EXPECT_TRUE(helper->IBEmployeeUnlocker->Object().IsActive());

    // The free roles follow the starting states alone, never the receptionist, and restoring saved nothing.
    EXPECT_EQ(manager->FreeEmployees().ToVector(), std::vector{IBEmployeeType::Employee1});
    EXPECT_FALSE(manager->GetReceptionist() == nullptr);
    // The helper exists and can be fetched by its role, but this list leaves it out until it has
    // been hired.
    EXPECT_TRUE(manager->GetEmployeesOfType(IBEmployeeType::Employee2).IsEmpty());

    // The hire button works once, while enabled, and the hire comes 1.5 s later and is saved.
    helper->IBEmployeeUnlocker->SetEnabled(false);
    // Pressed while disabled, so nothing may start. Of the two presses after enabling, the first
    // starts the hire and the second must not start another.
    helper->IBEmployeeUnlocker->OnSelect();
    helper->IBEmployeeUnlocker->SetEnabled(true);
    helper->IBEmployeeUnlocker->OnSelect();
    helper->IBEmployeeUnlocker->OnSelect();
    // 1.4 s is just short of the delay, and a further 0.2 s makes 1.6 s, just past it.
    Run(1.4);
    EXPECT_TRUE(helper->CurrentState().Is<IBEmployeeAvailableForUnlock>());
    Run(0.2);
    EXPECT_TRUE(helper->CurrentState().Is<IBEmployeeAvailable>());
    EXPECT_FALSE(helper->IBEmployeeUnlocker->Object().IsActive());
    const auto saved =
        TovakSDK::DB->GetPayload<IBComponentAvailabilityStateHandler::Payload>("Salon_IBEmployeeManager_DB_Key");
    EXPECT_EQ(saved.ComponentIdsToStatesDict.GetOr("helper"), IBAvailabilityState::AVAILABLE);
    // Saving the hire adds the helper and keeps the clerk's entry as it was loaded.
    EXPECT_EQ(saved.ComponentIdsToStatesDict.GetOr("clerk"), IBAvailabilityState::HIDDEN);
    EXPECT_EQ(manager->GetEmployeesOfType(IBEmployeeType::Employee2).Count(), 1);

    // Handed out once; back on the list when it goes idle.
    EXPECT_EQ(manager->GetFreeEmployee(), clerk);
    EXPECT_EQ(manager->GetFreeEmployee(), helper);
    EXPECT_EQ(manager->GetFreeEmployee(), nullptr);
    helper->EndService(nullptr);
    // The clerk is still handed out, so the helper is alone on the list.
    EXPECT_EQ(manager->FreeEmployees().ToVector(), std::vector{IBEmployeeType::Employee2});
}

TEST_F(IdleBusiness, TheReceptionistIsFreeOnlyAfterBecomingAvailableAndUntilItNextGoesIdle) {
    const Ref<IBEmployeeManager> manager = StartStaff();
    manager->LoadEmployeeData(Staff(), {});
    const Ref<IBEmployee> desk = manager->GetEmployeeOfType(IBEmployeeType::Receptionist);
    EXPECT_FALSE(manager->FreeEmployees().Contains(IBEmployeeType::Receptionist));
    // The desk starts AVAILABLE, so it is hidden first to make the next call a real change of
    // state. That change is what puts it on the list, which loading did not do.
    desk->ChangeAvailabilityState(IBAvailabilityState::HIDDEN);
    desk->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    EXPECT_TRUE(manager->FreeEmployees().Contains(IBEmployeeType::Receptionist));
    // For other staff, ending a service puts them back on the list; for the receptionist it takes
    // the role off.
    desk->EndService(nullptr);
    EXPECT_FALSE(manager->FreeEmployees().Contains(IBEmployeeType::Receptionist));
}

TEST_F(IdleBusiness, ASecondGroupReplacesTheFirstWhoseStaffIsGone) {
    const Ref<IBEmployeeManager> manager = StartStaff();
    manager->LoadEmployeeData(Staff(), {});
    const Ref<IBEmployee> first = manager->GetEmployeeOfType(IBEmployeeType::Employee1);
    manager->LoadEmployeeData(Content::Get().Load<EmployeeGroup>("test/pair"), {});
    // The test still holds this reference, but it tests false once the employee behind it has been
    // destroyed. Code that keeps an employee across a change of group has to check for that.
    EXPECT_FALSE(first);
    // The key follows the prefix of the group now loaded, so the two groups do not share a save
    // entry.
    EXPECT_EQ(manager->DBKey(), "Pair_IBEmployeeManager_DB_Key");
    EXPECT_EQ(manager->AllEmployees().ToVector(), std::vector{IBEmployeeType::Employee1});
    // The new group has no such role, and both ways of asking give null instead of the old desk.
    EXPECT_EQ(manager->GetEmployeeOfType(IBEmployeeType::Receptionist), nullptr);
    EXPECT_EQ(manager->GetReceptionist(), nullptr);
    // Unloading must clear both lists, or a role could be handed out with no employee behind it.
    manager->UnLoadCurrentEmployeeData();
    EXPECT_TRUE(manager->AllEmployees().IsEmpty());
    EXPECT_TRUE(manager->FreeEmployees().IsEmpty());
}

TEST_F(IdleBusiness, AnEmployeeWalksWhereItIsSentThenWorksAndSaysWhenEachIsDone) {
    const Ref<IBEmployeeManager> manager = StartStaff();
    manager->LoadEmployeeData(Staff(), {});
    const Ref<IBEmployee> clerk = manager->GetEmployeeOfType(IBEmployeeType::Employee1);
    int arrivals = 0;
    int jobs = 0;
    // The clerk starts at z = 0 and walks 20 at a speed of 6, which takes about 3.3 s, well within
    // the 10 allowed. The callback is tied to the clerk as its owner.
    clerk->MoveTo({{6, 0, 20}, {}}, {clerk, [&] { ++arrivals; }});
    // The role leaves the list as soon as the walk is ordered, so nobody else is given a clerk who
    // is on the way.
    EXPECT_FALSE(manager->FreeEmployees().Contains(IBEmployeeType::Employee1));
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }, 10));
    EXPECT_TRUE(clerk->CurrentState().Is<IBEmployeeReachedDestination>());
    // An agent counts as arrived within m_MinimumReachedDistance, here 1, so it may stop short;
    // 1.5 allows for that.
    EXPECT_NEAR(clerk->Object().Position().z, 20, 1.5f);

    clerk->ProcessRequest(2, {clerk, [&] { ++jobs; }});
    // The job takes 2 s: at 1.9 s it is still going, and at 2.1 s it is done.
    Run(1.9);
    EXPECT_EQ(jobs, 0);
    Run(0.2);
    EXPECT_EQ(jobs, 1);
    EXPECT_TRUE(clerk->CurrentState().Is<IBEmployeeProcessingComplete>());
    // Finishing the work must not call the arrival callback a second time.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(IdleBusiness, APackedBagSendsItsPackerBackToWaitButNotTheReceptionist) {
    const Ref<IBEmployeeManager> manager = StartStaff();
    manager->LoadEmployeeData(Staff(), {});
    const Ref<IBEmployee> clerk = manager->GetEmployeeOfType(IBEmployeeType::Employee1);
    const Ref<IBEmployee> desk = manager->GetEmployeeOfType(IBEmployeeType::Receptionist);
    const Ref<ProductBag> bag =
        Spawn("{name: Bag, components: {ProductBag: {m_Display: .}}}")->GetComponent<ProductBag>();
    // There is no customer here, and the packer must still be sent back. It stays as it is for 0.5
    // s and is idle by 0.7 s.
    bag->AssignEmployeeCustomer(clerk, nullptr);
    Run(0.5);
    EXPECT_TRUE(clerk->CurrentState().Is<IBEmployeeAvailable>());
    Run(0.2);
    EXPECT_TRUE(clerk->CurrentState().Is<IBEmployeeIdle>());
    bag->AssignEmployeeCustomer(desk, nullptr);
    // A full second is longer than the clerk needed, so an unchanged state means that the desk is
    // not sent at all.
    Run(1);
    EXPECT_TRUE(desk->CurrentState().Is<IBEmployeeAvailable>());
}

TEST_F(IdleBusiness, CustomersComeFromTheirServicesSpawnerAndGoBackToIt) {
    const Ref<GameObject> object =
        Spawn("{name: Customers, components: {IBCustomerManager: {CustomerHandlerDict: {Service_Passenger_1: Front, "
              "Service_Goods_1: Back}}}, children: [{name: Front, components: {Door: {}}}, {name: Back, components: "
              "{Door: {}}}]}");
    const Ref<IBCustomerManager> manager = object->GetComponent<IBCustomerManager>();
    manager->OnAwake();
    // The first door serves passengers and the second goods, in line with the dictionary above.
    const std::vector<Ref<Door>> doors{object->Find("Front")->GetComponent<Door>(),
                                       object->Find("Back")->GetComponent<Door>()};
    const Ref<IBCustomer> visitor =
        Spawn("{name: Visitor, components: {NavAgent: {}, Visitor: {Agent: .}}}")->GetComponent<IBCustomer>();
    // Just the goods door has someone waiting, so the passenger door is the empty case.
    doors[1]->Waiting.push_back(visitor);

    // An empty door and a service without a door both give null, and neither may count as an
    // active customer.
    EXPECT_EQ(manager->GetCustomer(ServiceType::Service_Passenger_1), nullptr);
    EXPECT_EQ(manager->GetCustomer(ServiceType::NONE), nullptr);
    EXPECT_EQ(manager->ActiveCustomers(), 0);
    EXPECT_EQ(manager->GetCustomer(ServiceType::Service_Goods_1), visitor);
    EXPECT_EQ(manager->ActiveCustomers(), 1);
    // The caller does not name the service; the manager has to find the door that the customer
    // came from.
    manager->ReturnCustomer(visitor);
    EXPECT_TRUE(doors[0]->Returned.empty());
    EXPECT_EQ(doors[1]->Returned, std::vector{visitor});
    EXPECT_EQ(manager->ActiveCustomers(), 0);
}

TEST_F(IdleBusiness, AWalkingCustomerArrivesAtTheFirstCheckAndThenSlowsItsStepToAStop) {
    const Ref<GameObject> object =
        Spawn("{name: Visitor, at: [0, 0, 0], components: {NavAgent: {speed: 4}, Animator: {}, Visitor: {Agent: ., "
              "Animator: .}}}");
    const Ref<Visitor> visitor = object->GetComponent<Visitor>();
    Step();
    // The goal is 1 unit ahead, facing back the way it came, so the test can see both the move and
    // the turn.
    visitor->Doc.MoveToPosRot = {{0, 0, 1}, Euler({0, 180, 0})};
    visitor->ChangeState<IBAgentCustomerMoveTo>();
    // At a speed of 4 the unit takes about 0.25 s, yet the state still has not changed at 0.45 s.
    // It has by 0.55 s, because arrival is noticed at a check and not at the moment of getting
    // there.
    Run(0.45);
    EXPECT_TRUE(visitor->CurrentState().Is<IBAgentCustomerMoveTo>());
    Run(0.1);
    EXPECT_TRUE(visitor->CurrentState().Is<IBAgentCustomerReachedDestination>());
    Run(0.2);
    // After arriving, the customer is brought onto the exact point and turned to the goal's
    // rotation, hence the small tolerances.
    EXPECT_NEAR(object->Position().z, 1, 1e-3f);
    EXPECT_NEAR(AngleBetween(object->Rotation(), Euler({0, 180, 0})), 0, 0.1f);

    // The walk cycle falls by one a second, and stays at nothing.
    const Ref<Animator> animator = object->GetComponent<Animator>();
    animator->SetFloat("Forward", 0.5f);
    // 0.5 less a quarter of a second's fall leaves 0.25, with a little room for the length of a
    // frame. A further second would take it to -0.75 if it were not held at 0.
    Run(0.25);
    EXPECT_NEAR(animator->GetFloat("Forward"), 0.25f, 0.03f);
    Run(1);
    EXPECT_EQ(animator->GetFloat("Forward"), 0);
}

TEST_F(IdleBusiness, AStateHolderShowsAndAnnouncesOnlyANewState) {
    const Ref<Lamp> lamp = Spawn("{name: Lamp, components: {Lamp: {}}}")->GetComponent<Lamp>();
    int announced = 0;
    lamp->OnStateChange.Connect(lamp, [&](auto, auto, auto) { ++announced; });
    // SetState shows the state without announcing it, and ChangeState does both. The last two
    // calls repeat the state already held and do neither, which leaves Shown at 2 and one
    // announcement.
    lamp->SetState(AStateBehaviour::State::HIDDEN);
    lamp->ChangeState(AStateBehaviour::State::AVAILABLE);
    lamp->ChangeState(AStateBehaviour::State::AVAILABLE);
    lamp->SetState(AStateBehaviour::State::AVAILABLE);
    EXPECT_EQ(lamp->Shown, 2);
    EXPECT_EQ(announced, 1);
}

TEST_F(IdleBusiness, AStationsUnlockerOpensOnceWhileEnabledAndGoesAMomentLater) {
    const Ref<GameObject> object =
        Spawn("{name: Offer, components: {Animator: {}, IBStationUnlocker: {m_Animator: .}}}");
    const Ref<IBStationUnlocker> unlocker = object->GetComponent<IBStationUnlocker>();
    const Ref<Animator> animator = object->GetComponent<Animator>();
    unlocker->SetEnabled(false);
    unlocker->OnSelect();
    EXPECT_FALSE(unlocker->IsUnlockDone());
    unlocker->SetEnabled(true);
    unlocker->OnSelect();
    EXPECT_TRUE(animator->GetBool("Open"));
    // Cleared by hand, so that a second press that still worked would show by setting it again.
    animator->SetBool("Open", false);
    unlocker->OnSelect();
    EXPECT_FALSE(animator->GetBool("Open"));
    // The offer stays up for 1.5 s after the press; 1.4 s and 1.6 s lie on either side of that.
    Run(1.4);
    EXPECT_TRUE(object->IsActive());
    Run(0.2);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(IdleBusiness, ADragOverOpenGroundPansTheWorldWithinItsBounds) {
    const Ref<GameObject> center = Spawn("{name: Center}");
    const Ref<IBTouchController> touch =
        Spawn("{name: Touch, components: {IBTouchController: {m_WorldCenter: /Center}}}")
            ->GetComponent<IBTouchController>();
    touch->OnAwake();
    Input& input = Input::Get();
    Finger finger{.Index = 3, .Position = {500, 500}, .LastPosition = {500, 500}};
    // A finger that goes down on the UI must not start a pan. The same finger is then put down on
    // open ground, so the UI flag is the one difference.
    finger.IsOverUi = true;
    input.OnFingerDown(finger);
    EXPECT_FALSE(touch->IsFingerDown());
    finger.IsOverUi = false;
    input.OnFingerDown(finger);
    EXPECT_TRUE(touch->IsFingerDown());

    // A long drag down the screen moves the centre forward to its bound, and one up moves it back to the other.
    finger.LastPosition = finger.Position;
    // The distance is far more than the bounds allow, so the centre must stop at exactly 5, and at
    // -5 on the way back.
    finger.Position.y -= 5000;
    input.OnFingerUpdate(finger);
    Step();
    EXPECT_EQ(center->Position().z, 5);
    finger.LastPosition = finger.Position;
    finger.Position.y += 9000;
    input.OnFingerUpdate(finger);
    Step();
    EXPECT_EQ(center->Position().z, -5);
    // The finger moved along the screen's y alone, so the centre may not drift sideways.
    EXPECT_EQ(center->Position().x, 0);

    // Not while the map is open, and not after the finger has lifted.
    touch->OnWorldMapOpen();
    finger.Position.y -= 5000;
    input.OnFingerUpdate(finger);
    Step();
    EXPECT_EQ(center->Position().z, -5);
    touch->OnWorldMapClose();
    input.OnFingerUp(finger);
    input.OnFingerUpdate(finger);
    Step();
    EXPECT_EQ(center->Position().z, -5);
    EXPECT_FALSE(touch->IsFingerDown());
}

} // namespace
