#pragma once

#include "game/Game.h"

namespace Tovak {

class GameManager;
class IOBDataSO;
class IOnboardingObserver;
class OnboardingManager;

// Names a step for the special treatment that its kind gives to OB6, OB10 and OB12.
NAMED_ENUM(OnboardingID, OB1, OB2, OB3, OB4, OB5, OB6, OB7, OB8, OB9, OB10, OB11, OB12, OB13, OB14, OB15, OB16, OB17,
           OB18, OB19, OB20, OB21, OB22, OB23, OB24, OB25, OB26, OB27, OB28, OB29, OB30, OB31, OB32, OB33);

// What every kind of step is configured with. The runner fills in the two managers.
struct IOnboardinStepConfig {
    Ref<Tovak::GameManager> GameManager;
    Ref<Tovak::OnboardingManager> OnboardingManager;
    Tovak::OnboardingID OnboardingID = Tovak::OnboardingID::OB1;

    virtual ~IOnboardinStepConfig() = default;

    void Describe(Fields& fields);
};

// Tells the running step when its entry condition holds.
class IOnboardingObservable {
public:
    virtual ~IOnboardingObservable() = default;

    virtual void SetActiveDataSO(Ref<IOBDataSO> dataSO) = 0;
    virtual void Subscribe(Ref<IOnboardingObserver> observer) = 0;
    virtual void Unsubscribe(Ref<IOnboardingObserver> observer) = 0;
};

// A step as its condition sees it: it shows its hint while the condition is met.
class IOnboardingObserver {
public:
    virtual ~IOnboardingObserver() = default;

    virtual void OnConditionMet() = 0;
    virtual void OnConditionNotMet() = 0;
    virtual void SetupObserver(Ref<IOnboardingObservable> observable) = 0;
    virtual void OnCompleted() = 0;
};

// A step as the runner sees it: built, asked until it is complete, and then told to tidy up.
class IOnboardingStep : public Tracked {
public:
    virtual void Initialise(const IOnboardinStepConfig& config) = 0;
    virtual bool IsComplete() = 0;
    virtual void Callback() = 0;

    // Something other than the step has put the hand away, such as a purchase: a step that is still waiting shows it
    // again a little later.
    virtual void OnHintTakenAway() {}

    // What the step asks for is a purchase that the coins do not pay for yet, so that its button is greyed out.
    virtual bool IsShortOfCoins() { return false; }
};

} // namespace Tovak
