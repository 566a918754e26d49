#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

class IBUpgradeManager;
class TownTrainV2;

// Speeds a new player's first train up until income has been collected twice: faster before the first collection,
// a little less before the second, then back to its own speed. Only the two milestones are saved, so after a restart
// the new first train takes the loop up where it was.
class FunnelFixOnboarding : public Component, public IEventsListener {
public:
    static constexpr float FIRST_LOOP_SPEED_MULTIPLIER = 1.5f;
    static constexpr float SECOND_LOOP_SPEED_MULTIPLIER = 1.2f;

    void Describe(Fields& /*fields*/) override {}

    // Does nothing while a train is sped up already, or once both collections are made.
    void OnFirstTrainSpawned(Ref<TownTrainV2> train);

    void OnEvent(TovakEvent event, const IEventData& data) override;

    // An upgrade works the train's speed out anew, so the loop's speed goes on again.
    void OnUpgradeDone(IBUpgrade upgrade, float value, double cost);

    // Leaves the train's speed as it is.
    void Cleanup();

    bool IsActive() const { return m_Active; }
    float OriginalMaxSpeed() const { return m_OriginalMaxSpeed; }

protected:
    void OnDestroy() override;

private:
    void ApplyLoopSpeed() const;

    Ref<TownTrainV2> m_Train;
    float m_OriginalMaxSpeed = 0;
    Ref<IBUpgradeManager> m_IBUpgradeManager;
    bool m_Active = false;
};

} // namespace Tovak
