/*
 * Builds a row of elements for the band of levels around the current one and sets the icons of
 * this band and the next. Start calls Init, which does its work only once: it makes an element for
 * each level, gives it its number, and picks its look by comparing that number with the current
 * level.
 */
#include "game/ui/dormant/ZoningBar.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/support/Constants.h"

namespace Tovak {

REGISTER_CLASS(ZoningElement);
REGISTER_CLASS(ZoningBarManager);

namespace {

constexpr float k_ThrobScale = 1.1f;
constexpr float k_ThrobSeconds = 0.5f;

// The remainder with the sign of the dividend, as the band's arithmetic expects.
int Remainder(int value, int divisor) {
    return value % divisor;
}

} // namespace

void ZoningElement::Describe(Fields& fields) {
    fields.Required("m_Inactive", m_Inactive);
    fields.Required("m_Active", m_Active);
    fields.Required("m_Highlight", m_Highlight);
    fields("m_ShouldDisplayLevelNumber", m_ShouldDisplayLevelNumber);
    fields("m_LevelNumber", m_LevelNumber);
}

void ZoningElement::Init(int levelNumber) {
    m_Level = levelNumber;
    // The level is kept even when there is no label to write it on.
    if (m_ShouldDisplayLevelNumber && m_LevelNumber)
        m_LevelNumber->SetText(std::to_string(levelNumber));
}

void ZoningElement::Show(bool inactive, bool active, bool highlight) {
    m_Inactive->SetActive(inactive);
    m_Active->SetActive(active);
    m_Highlight->SetActive(highlight);
}

void ZoningElement::Inactive() {
    Show(true, false, false);
}

void ZoningElement::Active() {
    Show(false, true, false);
}

// The highlight lies over the inactive look. The yoyo loop swells the element for half a second
// and shrinks it for another, without end.
void ZoningElement::Highlight() {
    Show(true, false, true);
    m_Throb = Tween::Scale(Object(), k_ThrobScale, k_ThrobSeconds).Loops(Tween::k_Forever, LoopType::Yoyo);
}

void ZoningBarManager::Describe(Fields& fields) {
    fields.Required("m_ZoningElementPrefab", m_ZoningElementPrefab);
    fields.Required("m_ZoningElementParent", m_ZoningElementParent);
    fields("m_ZoningBandCount", m_ZoningBandCount);
    fields("m_IconSprites", m_IconSprites);
    fields("m_FromZoningIconUI", m_FromZoningIconUI);
    fields("m_ToZoningIconUI", m_ToZoningIconUI);
    fields("m_OverrideCurrentLevelNumber", m_OverrideCurrentLevelNumber);
}

void ZoningBarManager::Start() {
    Init();
}

Ref<Sprite> ZoningBarManager::IconOfBand(int band) const {
    const int count = static_cast<int>(m_IconSprites.size());
    if (count == 0)
        return {};
    // The looping number counts from one and the list from zero. A result outside the list gives
    // an empty sprite.
    const int index = Constants::GetLoopingNumber(band, count, 1) - 1;
    return index >= 0 && index < count ? m_IconSprites[index] : Ref<Sprite>();
}

void ZoningBarManager::Init() {
    // Init is public and also called by Start, so a second call must not add a second row.
    if (m_IsBuilt)
        return;
    m_IsBuilt = true;
    // An override of -1 means there is none.
    if (m_OverrideCurrentLevelNumber != -1)
        m_CurrentLevelNumber = m_OverrideCurrentLevelNumber;
    const int level = m_CurrentLevelNumber;
    const int count = m_ZoningBandCount;
    if (count < 1)
        return;
    for (int i = 0; i < count; ++i) {
        const Ref<IZoningElement> element = Instantiate(m_ZoningElementPrefab, m_ZoningElementParent);
        element->Object().SetActive(true);
        // Stepping back by the remainder finds the band's first level. At level 7 with a count of
        // 5, the remainder of 6 is 1, so the row shows 6 to 10: 6 passed, 7 highlighted, the rest
        // ahead. At level 0 the remainder is -1, so it shows 1 to 5, all ahead.
        const int shown = level + i - Remainder(level - 1, count);
        element->Init(shown);
        if (shown == level)
            element->Highlight();
        else if (shown < level)
            element->Active();
        else
            element->Inactive();
        m_ZoningElements.push_back(element);
    }
    // Level 7 with a count of 5 gives band 1, so the icons are those of bands 2 and 3, counted
    // from one.
    const int band = (level - 1) / count;
    if (m_FromZoningIconUI)
        m_FromZoningIconUI->SetSprite(IconOfBand(band + 1));
    if (m_ToZoningIconUI)
        m_ToZoningIconUI->SetSprite(IconOfBand(band + 2));
}

} // namespace Tovak
