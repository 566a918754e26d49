#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/templates/business/IBEmployee.h"
#include "game/tutorials/onboarding/steps/OnboardingStep.h"

namespace Tovak {

class IStationZone;

// Steps for the card button, the close button, an employee and a substation never complete.
NAMED_ENUM(ZoneOBType, UpgradeButton, GachaButton, CloseButton, ZoneWorldPoint, ZoneUnlock, EmployeeUnlock,
           StationUnlock, SubStationUnlock);

// The zone is found through its station; `ZoneID` and `EmployeeType` are kept for the lists but read by no step.
struct ZoneUpgradeConfig : IOnboardinStepConfig {
    std::string ZoneID;
    ZoneOBType ZoneOBTypeEnum = ZoneOBType::UpgradeButton;
    std::string ConnectedStationID;
    TutorialType OnboardingType = TutorialType::Tap;
    int LevelRequired = 0;
    IBEmployeeType EmployeeType = IBEmployeeType::Player;

    void Describe(Fields& fields);
};

// Has the player build a station or its zone, open the zone's panel, or upgrade it to a level.
class ZoneUpgradedStep : public ConfiguredStep<ZoneUpgradeConfig>, public IEventsListener {
public:
    void OnConditionMet() override;
    void OnConditionNotMet() override;
    bool IsComplete() override;
    bool IsShortOfCoins() override;
    void OnCompleted() override;
    void Callback() override;

    // The player has tapped a build prop. If it was not this step's, the hand comes back.
    void OnEvent(TovakEvent, const IEventData&) override;

private:
    // Where an upgrade step leads the player now.
    enum class Lead : std::uint8_t { IntoThePanel, ToTheUpgrade, ToTheCoins };

    void Prepare() override;
    void ZoomIn() const;
    void Prompt();
    void EndPrompt();
    Lead WhereToLead();
    void LeadTo(Lead lead);
    Routine LeadToTheUpgrade();
    bool IsPanelOpen() const;
    bool TeachesHolding() const { return m_Config.OnboardingID == OnboardingID::OB10; }
    bool SplashesCoins() const { return m_Config.OnboardingID == OnboardingID::OB12; }

    Ref<IStation> m_Station;
    Ref<IStationZone> m_Zone;
    RoutineHandle m_PanelWatch;
};

} // namespace Tovak
