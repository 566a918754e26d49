#pragma once

#include "game/Game.h"

namespace Tovak {

class IStationZone;
class TovakProgressBar;

// Stands on a zone's next station, and shows the income level that opens it and how near that is.
class ZoneUINextStationUnlockUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<IStationZone> stationZone, bool canShowAtStart);

    // Runs by itself at each upgrade, in the frame of the purchase, and at each station change. It hides the marker
    // when no station is left to earn, or the zone is at its last level.
    void Paint();
    void Hide();

    // Takes effect at the next painting.
    void SetCanShow(bool canShow) { m_CanShow = canShow; }

protected:
    void OnDisable() override;

private:
    void StandOn(const GameObject& marker);

    Ref<Canvas> m_Canvas;
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Label> m_UnlockLevelTM;

    Ref<IStationZone> m_StationZone;
    bool m_CanShow = false;
};

} // namespace Tovak
