/*
 * Derives a UI object's size and area from its anchors, pivot and size delta and from the area of
 * its parent. Loading only fills in the fields; Attach then measures the parent, once, and has
 * Reshape place the object. Later changes of anchors, pivot or size go through Reshape as well,
 * which hands a new area down to the children through FollowParent. The position lives in the
 * object's local position alone, so code that moves the anchor point reads the anchored position
 * first and puts it back afterwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

std::uint64_t s_ReshapeVersion = 0;

// A rectangle as content writes it. docs/ui.md explains the fields.
struct WrittenRect {
    Anchor Anchors;
    std::optional<Anchor> Pivot;
    Vec2 Position;
    std::optional<Vec2> Size;
    std::optional<float> Width;
    std::optional<float> Height;
    Insets Margin;

    void Describe(Fields& fields) {
        fields("anchor", Anchors);
        fields("pivot", Pivot);
        fields("pos", Position);
        fields("size", Size);
        fields("width", Width);
        fields("height", Height);
        fields("margin", Margin);
    }

    // A single width or height wins over `size`: a size of [300, 120] with a width of 200 gives
    // 200 by 120.
    std::optional<float> SizeIn(Dimension dimension) const {
        const std::optional<float> single = dimension == Horizontal ? Width : Height;
        return single || !Size ? single : (*Size)[dimension];
    }
};

// `rect: [300, 120]` and `rect: 96` give a size, `rect: stretch` an anchor.
Value RectShorthand(const Value& description) {
    return ComponentShorthand("RectTransform", description.IsText() ? "anchor" : "size")(description);
}

Vec2 PointIn(const Rect& area, Vec2 fraction) {
    return area.Min + area.Size() * fraction;
}

} // namespace

REGISTER_CLASS(RectTransform);
REGISTER_OBJECT_KEY("rect", RectShorthand);

// Attaches before returning, so a caller gets a measured rectangle even when this one has not been
// loaded yet.
RectTransform& RectTransform::Of(GameObject& object) {
    Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect)
        rect = object.AddComponent<RectTransform>();
    rect->Attach();
    return *rect;
}

void RectTransform::Describe(Fields& fields) {
    // A clone carries the values as they stand now, not the form that content writes, which could
    // not be rebuilt from them.
    if (fields.IsCloning()) {
        Anchor anchors{m_Anchors};
        m_LoadedPosition = AnchoredPosition();
        fields("anchor", anchors);
        fields("pivot", m_Pivot);
        fields("pos", m_LoadedPosition);
        fields("sizeDelta", m_SizeDelta);
        fields("isAutoSized", m_IsAutoSized);
        m_Anchors = anchors.Span;
        // The copy's local position is added to the loaded one, and holds the original's anchor point.
        if (fields.IsReading())
            m_LoadedPosition -= Vec2(Object().LocalPosition());
        return;
    }
    if (!fields.IsReading())
        return;

    WrittenRect written;
    written.Describe(fields);
    m_Anchors = written.Anchors.Span;
    m_Pivot = written.Pivot.value_or(written.Anchors).Point();
    // A size counts only where the anchors coincide. A stretched axis takes its size delta from
    // the margin, and a pinned axis without a size is stretched over the whole parent. The pivot
    // was settled before that, so it still follows the anchor as written.
    for (const Dimension d : {Horizontal, Vertical}) {
        const std::optional<float> size = written.SizeIn(d);
        const bool isPinned = m_Anchors.Min[d] == m_Anchors.Max[d];
        const bool isSized = isPinned && size;
        m_IsAutoSized[d] = !isSized;
        m_SizeDelta[d] = isSized ? *size : -written.Margin.Total()[d];
        if (isPinned && !size) {
            m_Anchors.Min[d] = 0;
            m_Anchors.Max[d] = 1;
        }
    }
    // Splits the margin about the pivot. With a low margin of 10, 30 in total and a pivot of 0.5,
    // the position is 10 - 15 = -5; stretched over a parent 100 wide, the rectangle is 70 wide and
    // runs from 10 to 80.
    m_LoadedPosition = written.Position + written.Margin.Low - written.Margin.Total() * m_Pivot;
}

std::uint64_t RectTransform::ReshapeVersion() {
    return s_ReshapeVersion;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(Vec3(AnchorPoint() + position, Object().LocalPosition().z));
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

// Takes the dimension away from automatic sizing even when the size stays the same; Resize alone
// leaves that flag as it is.
void RectTransform::SetSize(Dimension dimension, float size) {
    m_IsAutoSized[dimension] = false;
    Resize(dimension, size);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    // An axis whose delta does not change may stay automatically sized.
    for (const Dimension dimension : {Horizontal, Vertical})
        if (sizeDelta[dimension] != m_SizeDelta[dimension])
            m_IsAutoSized[dimension] = false;
    m_SizeDelta = sizeDelta;
    Reshape(AnchoredPosition());
}

void RectTransform::SetAnchors(const Rect& anchors) {
    // Must be read before the anchors change, since the anchor point it is measured from moves
    // with them.
    const Vec2 position = AnchoredPosition();
    m_Anchors = anchors;
    Reshape(position);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    m_Pivot = pivot;
    Reshape(position);
}

Rect RectTransform::Offsets() const {
    // A position of -5, a size delta of -30 and a pivot of 0.5 give offsets of 10 and -20.
    const Vec2 low = AnchoredPosition() - m_SizeDelta * m_Pivot;
    return {low, low + m_SizeDelta};
}

void RectTransform::SetOffsets(const Rect& offsets) {
    SetSizeDelta(offsets.Size());
    // The inverse of Offsets: the pivot's place between the two offsets is the anchored position.
    SetAnchoredPosition(PointIn(offsets, m_Pivot));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return Object().TransformPoint(Vec3(PointIn(m_Area, {x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::ScreenRect() const {
    return ScreenRect(IsInWorld() ? Camera::Main().Get() : nullptr);
}

Rect RectTransform::ScreenRect(const Camera* camera) const {
    const Rect box = RestingScreenRect(camera);
    return camera ? box.Moved(Canvas::ScreenOffsetOf(Object())) : box;
}

Rect RectTransform::RestingScreenRect(const Camera* camera) const {
    // Starts inside out, so that the first corner replaces both ends.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : WorldCorners()) {
        const Vec2 point(camera ? camera->WorldToScreen(corner) : corner);
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Ray ray{Vec3(screenPoint, 0), Axis::Forward};
    const bool isInWorld = IsInWorld();
    if (isInWorld) {
        if (!Camera::Main())
            return std::nullopt;
        // Takes off the offset that ScreenRect adds, so both agree on where a moved sign is seen.
        ray = Camera::Main()->ScreenToRay(screenPoint - Canvas::ScreenOffsetOf(Object()));
    }

    // Solves origin + x * right + y * up = ray(distance), which needs no depth axis and so allows a flat scale.
    const Mat4& world = Object().WorldMatrix();
    const glm::mat3 axes(Vec3(world[0]), Vec3(world[1]), -ray.Direction);
    // Zero when the ray runs along the rectangle's plane or when its width or height axis is
    // scaled to nothing; there is no single point to return then.
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    const Vec3 solved = glm::inverse(axes) * (ray.Origin - Vec3(world[3]));
    // The plane was met behind the ray's start. On a screen canvas that is allowed, as the ray
    // starts at depth zero and the object may lie on either side of it.
    if (isInWorld && solved.z < 0)
        return std::nullopt;
    return Vec2(solved);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint, float padding) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    // The padding is in the rectangle's own units, so it scales with the object.
    return local && Rect{m_Area.Min - padding, m_Area.Max + padding}.Contains(*local);
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<GameObject> parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::MarkLayoutDirty() {
    UiSystem::Get().Layouts().Add(*this);
}

void RectTransform::RebuildLayoutNow() {
    MarkLayoutDirty();
    // Flushes the whole queue, not just the layouts of this rectangle.
    UiSystem::Get().Layouts().Flush();
}

void RectTransform::OnParentChanged(Keep keep) {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (keep == Keep::Local || (canvas && canvas->IsRoot() && !canvas->IsInWorld())) {
        FollowParent();
        return;
    }
    m_ParentArea = FindParentArea();
    // Keeps the size under the new parent by solving for the delta: 200 wide, stretched over a
    // parent of 500, becomes -300. The area stays as it was, so the children need no update.
    m_SizeDelta = m_Size - m_ParentArea.Size() * m_Anchors.Size();
}

Vec2 RectTransform::AnchorPoint() const {
    // The pivot picks the point between the anchors: with anchors at 0 and 1 and a pivot of 0.5,
    // it is the parent's middle.
    return PointIn(m_ParentArea, PointIn(m_Anchors, m_Pivot));
}

Rect RectTransform::FindParentArea() const {
    const Ref<GameObject> parent = Object().Parent();
    if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
        if (canvas->IsInWorld())
            return {};
        // The screen's corner as seen from the parent, because the anchor point is used as a local
        // position.
        const Vec2 corner = parent ? -Vec2(parent->Position()) : Vec2();
        return {corner, corner + Screen::Get().Size()};
    }

    // A plain object that only groups others gets a rectangle too, or nothing below it could stretch.
    const bool isInsideUi = parent && parent->GetComponentInParent<RectTransform>();
    // Of attaches the parent, which looks up its own parent in turn, so the ancestors are measured
    // before this one.
    return isInsideUi ? Of(*parent).m_Area : Rect();
}

bool RectTransform::IsInWorld() const {
    const Canvas* root = Canvas::RootOf(Object());
    return root && root->IsInWorld();
}

void RectTransform::Attach() {
    if (m_IsAttached)
        return;
    m_ParentArea = FindParentArea();
    // Set before Reshape, whose signal may lead back here; a second pass would add the loaded
    // position again.
    m_IsAttached = true;
    Reshape(Vec2(Object().LocalPosition()) + m_LoadedPosition);
}

void RectTransform::FollowParent() {
    // An unattached rectangle measures its parent when it is attached, so it misses nothing by
    // skipping this.
    if (!m_IsAttached)
        return;
    const Vec2 position = AnchoredPosition();
    m_ParentArea = FindParentArea();
    Reshape(position);
}

void RectTransform::Resize(Dimension dimension, float size) {
    // Solves Reshape's size formula for the delta: 300 wide, stretched over a parent of 500, gives
    // -200.
    const float delta = size - m_ParentArea.Size()[dimension] * m_Anchors.Size()[dimension];
    if (delta == m_SizeDelta[dimension])
        return;
    m_SizeDelta[dimension] = delta;
    Reshape(AnchoredPosition());
}

void RectTransform::Reshape(Vec2 anchoredPosition) {
    SetAnchoredPosition(anchoredPosition);
    m_Size = m_ParentArea.Size() * m_Anchors.Size() + m_SizeDelta;
    // Laid out about the pivot: 200 wide with a pivot of 0.25 runs from -50 to 150.
    const Rect area{-m_Pivot * m_Size, (1.0f - m_Pivot) * m_Size};
    // Children depend on this area alone, so an unchanged one ends the walk down the tree. The
    // position has been set by then.
    if (area == m_Area)
        return;

    m_Area = area;
    ++s_ReshapeVersion;
    // Children follow before the signal is raised, so its listeners find the attached ones already
    // fitted to the new area.
    for (int i = 0; i < Object().ChildCount(); ++i)
        if (const Ref<RectTransform> child = Object().Child(i).GetComponent<RectTransform>())
            child->FollowParent();
    MarkLayoutDirty();
    OnResized();
}

} // namespace Engine
