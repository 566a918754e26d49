#pragma once

#include "game/sdk/core/ITovakManager.h"

#include <deque>

namespace Tovak {

class TextToastUI;

// Short texts that rise from a UI element and fade, in front of the panels. They play on while the game is paused.
class TextToastManager : public Component, public ITovakManager {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    // The anchor may be on any canvas. Without one nothing is shown.
    void Show(std::string_view text, Ref<RectTransform> anchor);

private:
    Ref<TextToastUI> CreateToast() const;
    Ref<TextToastUI> GetFromPool();
    Vec2 AnchorToRootLocal(const RectTransform& anchor) const;

    Ref<RectTransform> m_ToastRoot;
    Ref<TextToastUI> m_ToastPrefab;
    float m_RiseDistance = 120;
    float m_Duration = 1.2f;
    float m_HoldTime = 0.5f;
    int m_PoolSize = 6;

    std::deque<Ref<TextToastUI>> m_Pool;
};

} // namespace Tovak
