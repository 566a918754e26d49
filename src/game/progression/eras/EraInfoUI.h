#pragma once

#include "game/Game.h"

namespace Tovak {

struct EraData;

// A place in an era's row for something that the era brings.
class EraInfoNewIconUI : public Component {
public:
    Ref<Image> IconPlaceholder;

    void Describe(Fields& fields) override;
};

// One era on the map. Its picture and its facts change sides from row to row.
class EraInfoUI : public Component {
public:
    struct Setting {
        bool IsCompleted = false;
        bool IsCurrent = false;
        int Index = 0;
    };

    void Describe(Fields& fields) override;
    void SetData(const EraData& eraData, const Setting& setting);

    void ShowCurrent() { ShowBackground(m_CurrentBG); }
    void ShowCompleted() { ShowBackground(m_CompletedBG); }

    // Swell once; grow and stay large; shrink back; and be of the usual size at once.
    void Highlight();
    void MarkActive();
    void MarkInactive();
    void ResetScale();

    // Where the era's passive income is shown.
    Ref<GameObject> IconTransform() const;

private:
    void ShowBackground(Ref<GameObject> shown);

    Ref<Image> m_EraIconImage;
    Ref<Image> m_CoinImage;
    Ref<Label> m_EraNameTM;
    Ref<Label> m_EraYearTM;
    Ref<Label> m_IncomeTM;
    Ref<Label> m_EraYearTM_Header;
    Ref<GameObject> m_LeftSideTransform;
    Ref<GameObject> m_RightSideTransform;
    Ref<GameObject> m_CurrentBG;
    Ref<GameObject> m_CompletedBG;
    Ref<GameObject> m_LockedBG;
    std::vector<Ref<EraInfoNewIconUI>> m_EraInfoNewIconUIs;
};

// The path from one row to the next, filled once it has been travelled.
class DottedLineUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFilled(bool isFilled);
    void Animate(Action onComplete);

private:
    Ref<Image> m_DottedLineFill;
};

} // namespace Tovak
