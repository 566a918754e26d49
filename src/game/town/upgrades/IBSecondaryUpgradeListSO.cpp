/*
 * Prepares the offers in two forms: a map from each key to its place as written, and a list for
 * sale sorted by cost. Initialise builds both from the described entries, so it has to run before
 * either is read.
 */
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/data/OrderedSet.h"
#include "engine/ui/Sprite.h"

namespace Tovak {

REGISTER_CLASS(IBSecondaryUpgradeListSO);

void IBSecondaryUpgradeEntry::Describe(Fields& fields) {
    fields.Required("IBUpgrade", IBUpgrade);
    fields("UpgradeValue", UpgradeValue);
    fields("Operation", Operation);
    fields("TitleTM", TitleTM);
    fields("SubTitleTM", SubTitleTM);
    fields("Icon", Icon);
    fields.Required("Cost", Cost);
}

std::string IBSecondaryUpgradeEntry::UniqueKey() const {
    return Format("{0}_{1}", IBUpgrade, UpgradeValue);
}

void IBSecondaryUpgradeListSO::Describe(Fields& fields) {
    fields("SecondaryUpgradeEntries", SecondaryUpgradeEntries);

    // Add tells whether the key was new, so the check fails at the second offer with the same
    // upgrade and value.
    OrderedSet<std::string> keys;
    for (const IBSecondaryUpgradeEntry& entry : SecondaryUpgradeEntries)
        fields.Check(keys.Add(entry.UniqueKey()), "SecondaryUpgradeEntries", "only one " + entry.UniqueKey());
}

void IBSecondaryUpgradeListSO::Initialise() {
    m_IndexDict.Clear();
    for (const IBSecondaryUpgradeEntry& entry : SecondaryUpgradeEntries)
        m_IndexDict.Add(entry.UniqueKey(), m_IndexDict.Count());

    // Costs of 50, 20 and 50 become 20, 50, 50 and then 20, 50, with EntryIndex 0 and 1. The sort
    // is stable, so the 50 that stays is the one written first.
    m_SortedEntries = SecondaryUpgradeEntries;
    std::ranges::stable_sort(m_SortedEntries, {}, &IBSecondaryUpgradeEntry::Cost);
    const auto surplus = std::ranges::unique(m_SortedEntries, {}, &IBSecondaryUpgradeEntry::Cost);
    m_SortedEntries.erase(surplus.begin(), surplus.end());
    for (int index = 0; IBSecondaryUpgradeEntry & entry : m_SortedEntries)
        entry.EntryIndex = index++;
}

} // namespace Tovak
