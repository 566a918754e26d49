#pragma once

#include "game/sdk/Bindings.h"
#include "game/tutorials/onboarding/IOnboardingStep.h"

namespace Tovak {

class IStation;
class TutorialManager;

// What the hand shows the player to do.
NAMED_ENUM(TutorialType, Tap, Hold);

// The frame that all kinds of step share: the subscription, and the hand. A kind finds its targets in Prepare, shows
// its hint in OnConditionMet and judges the player in IsComplete. A hint stays wanted until the step hides it: when
// something else puts the hand away, it comes back.
class OnboardingStep : public IOnboardingStep, public IOnboardingObserver {
public:
    void SetupObserver(Ref<IOnboardingObservable> observable) final { m_Observable = observable; }
    void OnConditionNotMet() override { HideHint(); }
    void OnCompleted() override { m_Observable->Unsubscribe(this); }
    void Callback() override;
    void OnHintTakenAway() override;

protected:
    static constexpr std::string_view k_HoldToStock = "Hold To Stock";

    // Long enough for a camera to arrive or a panel to open.
    static constexpr float k_HintDelay = 0.5f;

    virtual void Prepare() = 0;

    static Ref<TutorialManager> Pointer();
    static Ref<IStation> StationOf(std::string_view id);

    // A step without a hand target shows nothing. A hint that is still to come ends with the step, or when hidden.
    void ShowHint(TutorialType type = TutorialType::Tap, std::string_view holdText = {});
    void ShowHintAfter(float seconds, TutorialType type = TutorialType::Tap, std::string_view holdText = {});
    // The way to where the hint would be, such as the button that opens its panel.
    void PointAtWayIn(Ref<GameObject> target, UISpace space);
    void HideHint();

    Ref<GameObject> m_HandTarget;
    UISpace m_Space = UISpace::Screen;

private:
    struct Hint {
        Ref<GameObject> Target;
        UISpace Space = UISpace::Screen;
        TutorialType Type = TutorialType::Tap;
        std::string HoldText;
    };

    void Show(const Hint& hint);

    Ref<IOnboardingObservable> m_Observable;
    RoutineHandle m_ComingHint;
    std::optional<Hint> m_WantedHint;
};

// A kind of step with its own configuration.
template <class Config>
class ConfiguredStep : public OnboardingStep {
public:
    static bool Takes(const IOnboardinStepConfig& config) { return dynamic_cast<const Config*>(&config) != nullptr; }

    void Initialise(const IOnboardinStepConfig& config) final {
        m_Config = dynamic_cast<const Config&>(config);
        Prepare();
    }

protected:
    Config m_Config;
};

} // namespace Tovak
