/*
 * Holds four independent components: a path tween, a texture scroll, a copy of the main camera's
 * rotation and static helpers that switch lists of objects on or off.
 */
#include "game/ui/widgets/dormant/SceneWidgets.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace Tovak {

REGISTER_CLASS(MoveOnPath);
REGISTER_CLASS(RawImageUVScroller);
REGISTER_CLASS(UILookAt);
REGISTER_CLASS(EnableDisableBatch);

void MoveOnPath::Describe(Fields& fields) {
    fields.Required("wayPoints", m_WayPoints);
    fields("target", m_Target);
    fields.Required("duration", m_Duration);
    fields("ease", m_Ease);
    fields("loop", m_Loop);
}

void MoveOnPath::Start() {
    constexpr int k_Loops = 2000;
    if (!m_Target)
        m_Target = Object();
    // Looping is long but finite: at 3 s a lap it ends after 2000 * 3 = 6000 s.
    m_Tween = Tween::LocalPath(m_Target, m_WayPoints, m_Duration).Ease(m_Ease).Loops(m_Loop ? k_Loops : 1);
}

void RawImageUVScroller::Describe(Fields& fields) {
    fields("m_RawImage", m_RawImage);
    fields("m_ScrollSpeed", m_ScrollSpeed);
}

void RawImageUVScroller::Awake() {
    if (!m_RawImage)
        m_RawImage = GetComponent<Image>();
}

void RawImageUVScroller::Update() {
    const Vec2 step = m_ScrollSpeed * Time::Delta();
    const Rect shown = m_RawImage->UvRect();
    // Both corners move by the same step, so the part shown keeps its size. Coordinates are not
    // wrapped at 1, so the picture itself has to repeat.
    m_RawImage->SetUvRect({shown.Min + step, shown.Max + step});
}

void UILookAt::Describe(Fields& fields) {
    fields("m_CallOnAwake", m_CallOnAwake);
    fields.Required("m_Transform", m_Transform);
}

void UILookAt::Awake() {
    // Set before Orient, which reads it. The lookup happens once, so a camera that becomes the
    // main one later is not followed.
    m_MainCamTrans = Camera::Main()->Object();
    if (m_CallOnAwake)
        Orient();
}

void UILookAt::LateUpdate() {
    // Runs after the frame's updates, so a camera turned in them is matched in the same frame.
    if (!m_CallOnAwake)
        Orient();
}

void EnableDisableBatch::SetAll(const std::vector<Ref<GameObject>>& objects, bool isActive) {
    for (const Ref<GameObject>& object : objects)
        object->SetActive(isActive);
}

} // namespace Tovak
