#pragma once

#include "engine/data/SlotSet.h"
#include "game/sdk/core/IManager.h"

namespace Tovak {

class IncomeCollectionUI;
class IncomeUIManager;
class TouchManager;

// Hands a zone's income to the player, in a bubble or at once. Each callback runs right after the coins are credited.
// Nothing is saved: an open bubble is lost with its scene.
class IncomeCollector : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;

    // The caller may keep the bubble and raise its amount until it is collected.
    Ref<IncomeCollectionUI> CollectIncomeAt(Vec3 position, double value, Callback<double> onCollectionDone,
                                            bool isBoostActive);

    // The limited-edition reward. There is only one such bubble.
    void CollectPurpleIncomeAt(Vec3 position, double value, Action onCollectionDone, bool isBoostActive);

    // Both credit without a bubble; the first lets the amount float up.
    void SilentCollectIncomeAt(Vec3 position, double value, const Callback<double>& onCollectionDone,
                               bool isBoostActive);
    void AutoCollectIncomeAt(Vec3 position, double value, const Callback<double>& onCollectionDone,
                             bool isBoostAvailable);

    // A free bubble, or else a new one.
    Ref<IncomeCollectionUI> GetIncomeCollectionUIFromPool();

protected:
    void OnDestroy() override;

private:
    Ref<IncomeCollectionUI> CreateBubble();
    void Open(IncomeCollectionUI& bubble, Vec3 anchor, double value, bool isBoostActive, Callback<double> onCredited);
    void Place(GameObject& bubble, Vec3 anchor) const;
    void Credit(Vec3 anchor, double value, bool isBoostActive, bool withTextEffect) const;

    Ref<IncomeUIManager> m_IncomeUIManager;
    Ref<TouchManager> m_TouchManager;
    Ref<Camera> m_MainCamera;
    Vec3 m_CollectionOffset{100, 200, 0};
    Ref<IncomeCollectionUI> m_PurplerCollectionUI;
    Vec3 m_MinScale{0.2f};
    Ref<IncomeCollectionUI> m_BubbleTemplate;
    int m_StartPoolCount = 10;

    SlotSet<Ref<IncomeCollectionUI>> m_AvailableIncomeCollectionUIs;
    Vec3 m_MainCameraStartingPosition;
    float m_ScaleMultiplier = 1;
};

} // namespace Tovak
