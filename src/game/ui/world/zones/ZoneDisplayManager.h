#pragma once

#include "engine/tween/Tween.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/upgrades/IBUpgrade.h"

#include <any>

namespace Tovak {

class ZoneDisplayUI;

using ServiceTypeToScaleDict = SerializedDictionary<ServiceType, Vec3>;

// Keeps a board over every zone. The boards show while the player pans, and one alone to present a profit upgrade.
class ZoneDisplayManager : public Component, public IManager, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override {}

    // The boards keep up with these.
    void OnUpgradeDone(IBUpgrade upgrade, float value, double cost);
    void OnTransaction(const std::any& data);
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // Both are ignored during a presentation.
    void OnFingerDownForPan();
    void OnFingerUp();

    // Takes the camera to the upgrade's zone, counts its income up, and comes back.
    void PlayProfitUpgrade(IBUpgrade upgrade, float multiplier);
    static ServiceType GetServiceTypeFor(IBUpgrade upgrade);

protected:
    void OnEnable() override;
    void Start() override { HandleStateAtStart(); }
    void OnDisable() override;

private:
    void HandleStateAtStart();
    void Paint(ServiceType service);
    void PaintAll();
    void ShowBoard(ServiceType service);
    void FadeIn(float delay);
    Tween FadeIn(ZoneDisplayUI& board, float delay);
    Routine Present(ServiceType service, float multiplier);

    Ref<ZoneDisplayUI> m_BoardTemplate;
    // What holds the boards, each a sign of its own.
    Ref<GameObject> m_Boards;
    ServiceTypeToScaleDict m_ServiceTypeToScaleDict;
    Vec3 m_DefaultScale{1};

    OrderedMap<ServiceType, Ref<ZoneDisplayUI>> m_ZoneDisplayUIDict;
    RoutineHandle m_ProfitPresentation;
};

} // namespace Tovak
