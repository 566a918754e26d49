#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// One level's place on a strip of levels: ahead, next or passed.
class IZoningElement : public Component {
public:
    virtual void Init(int levelNumber) = 0;
    virtual void Inactive() = 0;
    virtual void Highlight() = 0;
    virtual void Active() = 0;
};

// A game's own addition to the strip.
class IZoningCustomHandler : public Component {
public:
    virtual void Init(int currentLevelNumber, Ref<IZoningElement> nextZoningElement) = 0;
};

// A dot that lights up when passed, and throbs when next.
class TenStepZoningElement : public IZoningElement {
public:
    void Describe(Fields& fields) override;

    void Init(int levelNumber) override;
    void Inactive() override { ShowPassed(false); }
    void Highlight() override;
    void Active() override { ShowPassed(true); }

private:
    void ShowPassed(bool isPassed) const;

    Ref<GameObject> m_Inactive;
    Ref<GameObject> m_Active;
    Ref<GameObject> m_Highlight;

    Tween m_TweenSequence;
};

// The band of levels that the level controller is in. Its bar fills up to the next level, which is then highlighted.
class ZoningHandler : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    void Update() override;

    std::vector<Ref<IZoningElement>> m_ZoningElements;
    int m_ZoningBand = 5;
    Ref<Image> m_ProgressionImage;
    Ref<IZoningCustomHandler> m_ZoningCustomHandler;
    float m_ProgressBarSpeed = 0.3f;

    float m_FillAmountTarget = 0;
    bool m_FillDone = false;
    Ref<IZoningElement> m_NextZoningElement;
};

} // namespace Tovak
