#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// Moves an object through points of its parent's space, once or 2000 times.
class MoveOnPath : public Component {
public:
    void Describe(Fields& fields) override;

    void Pause() { m_Tween.Pause(); }

protected:
    void Start() override;

private:
    std::vector<Vec3> m_WayPoints;
    Ref<GameObject> m_Target; // this object unless set
    float m_Duration = 0;
    Ease m_Ease = Ease::OutQuad;
    bool m_Loop = false;

    Tween m_Tween;
};

// Scrolls a repeating picture within its image.
class RawImageUVScroller : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    void Update() override;

    Ref<Image> m_RawImage; // this object's unless set
    Vec2 m_ScrollSpeed{0.1f, 0};
};

// Turns an object the way the main camera looks, once or after every frame.
class UILookAt : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    void LateUpdate() override;
    void Orient() const { m_Transform->SetRotation(m_MainCamTrans->Rotation()); }

    bool m_CallOnAwake = false;
    Ref<GameObject> m_Transform;

    Ref<GameObject> m_MainCamTrans;
};

// Switches several objects at once.
class EnableDisableBatch : public Component {
public:
    static void enableBatch(const std::vector<Ref<GameObject>>& objects) { SetAll(objects, true); }
    static void disableBatch(const std::vector<Ref<GameObject>>& objects) { SetAll(objects, false); }

private:
    static void SetAll(const std::vector<Ref<GameObject>>& objects, bool isActive);
};

} // namespace Tovak
