/*
 * Fills the billboard's lines from a set of resource counts, then changes single amounts by
 * currency. Initialize binds each currency to one of the entries below this object, and
 * UpdateResource relies on that binding.
 */
#include "game/production/resources/WarehouseBillboardUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(WarehouseBilboardResourceEntryUI);
REGISTER_CLASS(WarehouseBillboardUI);

void WarehouseBilboardResourceEntryUI::Describe(Fields& fields) {
    fields.Required("m_ValueTM", m_ValueTM);
    fields.Required("m_IconImage", m_IconImage);
}

void WarehouseBilboardResourceEntryUI::SetIcon(Ref<Sprite> sprite) {
    m_IconImage->SetSprite(sprite);
}

void WarehouseBilboardResourceEntryUI::UpdateAmount(double amount) {
    m_ValueTM->SetText(std::to_string(ToInt(amount)));
}

void WarehouseBillboardUI::Initialize(const ResourceCounts& resources) {
    const auto entries = Object().GetComponentsInChildren<WarehouseBilboardResourceEntryUI>(Inactive::Include);
    // Hiding them all first removes lines left from a longer earlier list.
    for (const Ref<WarehouseBilboardResourceEntryUI>& entry : entries)
        entry->Object().SetActive(false);

    m_ResourceEntryUIDict.Clear();
    std::size_t index = 0;
    for (const auto& [currency, count] : resources) {
        // Entries are handed out in the order they were found. Two resources with four entries use
        // the first two; a resource too many makes at() throw.
        const Ref<WarehouseBilboardResourceEntryUI> entry = m_ResourceEntryUIDict.Set(currency, entries.at(index++));
        entry->SetResource(currency);
        entry->SetIcon(TovakSDK::Currency->GetCurrencySprite(currency));
        entry->UpdateAmount(count);
        entry->Object().SetActive(true);
    }
}

void WarehouseBillboardUI::UpdateResource(Bindings::Currency currency, double count) {
    // The currency must have been among the resources given to Initialize.
    m_ResourceEntryUIDict.At(currency)->UpdateAmount(count);
}

} // namespace Tovak
