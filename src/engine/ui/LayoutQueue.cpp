#include "engine/ui/LayoutQueue.h"

#include "engine/ui/Layout.h"

namespace Engine {

namespace {

// Each round settles one level of layouts that sit loosely inside others. What is left waits for the next frame.
constexpr int k_MostRounds = 16;

} // namespace

void LayoutQueue::Add(RectTransform& changed) {
    Ref<RectTransform> root = changed;
    for (Ref<RectTransform> parent = root->ParentRect(); parent && EnabledPart<Layout>(*parent);
         parent = parent->ParentRect()) {
        if (const LayoutElement* element = EnabledPart<LayoutElement>(*root); element && element->IsIgnored())
            break;
        root = parent;
    }
    if (root->m_IsLayoutQueued || !root->GetComponent<LayoutPart>())
        return;
    root->m_IsLayoutQueued = true;
    m_Roots.push_back(root);
}

void LayoutQueue::Flush() {
    for (int round = 0; round < k_MostRounds && !m_Roots.empty(); ++round) {
        for (const Ref<RectTransform>& root : std::exchange(m_Roots, {})) {
            if (!root)
                continue;
            // It counts as queued until it is done, so that the sizes it sets do not queue it again.
            Guarded("a layout", [&] { Rebuild(*root); });
            root->m_IsLayoutQueued = false;
        }
    }
}

void LayoutQueue::Rebuild(RectTransform& root) {
    for (const Dimension dimension : {Horizontal, Vertical}) {
        if (FitsContent(root, dimension))
            root.Resize(dimension, WantedSize(root, dimension));
        ArrangeTree(root, dimension);
    }
}

void LayoutQueue::ArrangeTree(const RectTransform& rect, Dimension dimension) {
    const Layout* layout = EnabledPart<Layout>(rect);
    if (!layout)
        return;
    layout->Arrange(dimension);
    for (const RectTransform* item : layout->Items())
        ArrangeTree(*item, dimension);
}

} // namespace Engine
