#pragma once

#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine {

// The layouts that wait to be redone. A frame in which nothing changed finds it empty.
class LayoutQueue {
public:
    // Queues the outermost layout that depends on this rectangle, if any does.
    void Add(RectTransform& changed);
    void Flush();

private:
    static void Rebuild(RectTransform& root);
    static void ArrangeTree(const RectTransform& rect, Dimension dimension);

    std::vector<Ref<RectTransform>> m_Roots;
};

} // namespace Engine
