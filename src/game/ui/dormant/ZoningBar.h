#pragma once

#include "engine/tween/Tween.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/ui/widgets/dormant/ZoningHandler.h"

namespace Tovak {

// One level of the band: ahead, passed, or the present one, which swells and shrinks.
class ZoningElement : public IZoningElement {
public:
    void Describe(Fields& fields) override;

    void Init(int levelNumber) override;
    void Inactive() override;
    void Active() override;
    void Highlight() override;

    int LevelNumber() const { return m_Level; }

private:
    void Show(bool inactive, bool active, bool highlight);

    Ref<GameObject> m_Inactive;
    Ref<GameObject> m_Active;
    Ref<GameObject> m_Highlight;
    bool m_ShouldDisplayLevelNumber = true;
    Ref<Label> m_LevelNumber;
    int m_Level = 0;
    Tween m_Throb;
};

// A bar of the band of levels that the present one is in, with the band's icon and the next band's at its ends.
class ZoningBarManager : public Component, public ITovakManager {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    const std::vector<Ref<IZoningElement>>& Elements() const { return m_ZoningElements; }
    int CurrentLevelNumber() const { return m_CurrentLevelNumber; }

protected:
    void Start() override;

private:
    Ref<Sprite> IconOfBand(int band) const;

    Ref<IZoningElement> m_ZoningElementPrefab;
    Ref<GameObject> m_ZoningElementParent;
    int m_ZoningBandCount = 5;
    std::vector<Ref<Sprite>> m_IconSprites;
    Ref<Image> m_FromZoningIconUI;
    Ref<Image> m_ToZoningIconUI;
    std::vector<Ref<IZoningElement>> m_ZoningElements;
    int m_OverrideCurrentLevelNumber = -1;
    int m_CurrentLevelNumber = 0;
    bool m_IsBuilt = false;
};

} // namespace Tovak
