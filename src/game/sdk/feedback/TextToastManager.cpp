/*
 * Shows toasts from a queue of reusable objects. Init fills the queue, Show takes a toast from the
 * front and plays it at the anchor's place, and the toast's callback puts it back at the end.
 */
#include "game/sdk/feedback/TextToastManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/feedback/TextToastUI.h"

namespace Tovak {

REGISTER_CLASS(TextToastManager);

void TextToastManager::Describe(Fields& fields) {
    fields("m_ToastRoot", m_ToastRoot);
    fields("m_ToastPrefab", m_ToastPrefab);
    fields("m_RiseDistance", m_RiseDistance);
    fields("m_Duration", m_Duration);
    fields("m_HoldTime", m_HoldTime);
    fields("m_PoolSize", m_PoolSize);
}

void TextToastManager::Init() {
    if (!m_ToastRoot || !m_ToastPrefab) {
        Log::Warning("[TextToastManager] m_ToastRoot or m_ToastPrefab not wired — toasts disabled.");
        return;
    }
    // The size is a start and no limit: GetFromPool creates another toast when the queue is empty,
    // and that one joins the queue after it has played.
    for (int i = 0; i < m_PoolSize; ++i)
        m_Pool.push_back(CreateToast());
}

void TextToastManager::Show(std::string_view text, Ref<RectTransform> anchor) {
    if (!m_ToastRoot || !m_ToastPrefab || !anchor)
        return;
    try {
        // Worked out before a toast is taken, so that an anchor whose place cannot be found costs
        // the queue nothing.
        const Vec2 start = AnchorToRootLocal(*anchor);
        const Ref<TextToastUI> toast = GetFromPool();
        toast->Play(text, start, m_RiseDistance, m_Duration, m_HoldTime,
                    {this, [this, toast] { m_Pool.push_back(toast); }});
    } catch (const std::exception& error) {
        Log::Error("[TextToastManager] Show failed: {0}", error.what());
    }
}

Ref<TextToastUI> TextToastManager::CreateToast() const {
    const Ref<TextToastUI> toast = Instantiate(m_ToastPrefab, m_ToastRoot->Object());
    // A waiting toast stays inactive until Play activates it.
    toast->Object().SetActive(false);
    return toast;
}

Ref<TextToastUI> TextToastManager::GetFromPool() {
    // Entries that have become null are dropped first, so that none of them is handed to Show.
    std::erase(m_Pool, nullptr);
    if (m_Pool.empty())
        return CreateToast();
    const Ref<TextToastUI> toast = m_Pool.front();
    m_Pool.pop_front();
    return toast;
}

// From the anchor's pivot, as the player sees it.
Vec2 TextToastManager::AnchorToRootLocal(const RectTransform& anchor) const {
    const Rect screen = anchor.ScreenRect();
    // The pivot is a fraction of the rectangle: with corners (100, 200) and (300, 260) a pivot of
    // (0.5, 1) gives (200, 260).
    const Vec2 pivot = screen.Min + anchor.Pivot() * (screen.Max - screen.Min);
    // A root that the point cannot reach throws, and Show logs the toast as failed.
    return m_ToastRoot->ScreenToLocal(pivot).value(); // NOLINT(bugprone-unchecked-optional-access)
}

} // namespace Tovak
