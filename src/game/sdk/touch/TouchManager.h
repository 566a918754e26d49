#pragma once

#include "game/sdk/core/IManager.h"
#include "game/sdk/touch/ITouchReceiver.h"

namespace Tovak {

class AutomaticTouchManager;

// Turns touches into the selection of one object of the town at a time. A touch elsewhere ends the selection, and with
// nothing selected a touch may start a pan.
class TouchManager : public Component, public IManager {
public:
    Signal<> OnFingerDownForPan;
    Signal<> OnFingerUp;

    // Taps select only while this is set.
    bool IsEnabled = false;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    Ref<Tovak::AutomaticTouchManager> AutomaticTouchManager() const { return m_AutomaticTouchManager; }
    Ref<ITouchReceiver> ActiveTouchReceiver() const { return m_ActiveTouchReceiver; }

    // Selects without a tap, in place of whatever is selected.
    void ForceSelect(Ref<ITouchReceiver> receiver);

    // The first two deselect what is selected; the third only forgets it.
    void ClearActiveTouchReceiver();
    void ForceDeselectIfPossible() { ClearActiveTouchReceiver(); }
    void ResetActiveTouchReceiver() { m_ActiveTouchReceiver = nullptr; }

    // Ignores taps for that much game time. What is selected closes meanwhile and opens again afterwards.
    void DisableFor(float time);

    void AddTouchReceiver(Ref<ITouchReceiver> receiver) { m_AllTouchReceivers.push_back(receiver); }
    void ExecuteAfter(float time, Action action) { After(time, std::move(action)); }
    static bool IsLayerInMask(int layer, LayerMask mask) { return mask.Contains(layer); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleFingerDown(const Finger& finger);
    void HandleFingerTap(const Finger& finger);
    void HandleFingerUp(const Finger& finger);

    Ref<ITouchReceiver> RaycastAndGetTouchReceiver(Vec2 screenPoint) const;
    void Select(Ref<ITouchReceiver> receiver);
    Routine DeselectThenPan();

    LayerMask m_TouchableLayerMask;
    float m_RaycastDistance = 1400;
    Ref<Tovak::AutomaticTouchManager> m_AutomaticTouchManager;

    std::vector<Ref<ITouchReceiver>> m_AllTouchReceivers;
    Ref<ITouchReceiver> m_ActiveTouchReceiver;
    bool m_IsFingerDown = false;
    bool m_IsOverGUI = false;
};

} // namespace Tovak
