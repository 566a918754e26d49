#pragma once

#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

// One offer. It is bought once, and sets its upgrade to its value.
struct IBSecondaryUpgradeEntry {
    Tovak::IBUpgrade IBUpgrade = Tovak::IBUpgrade::SERVICE_1_CUSTOMER;
    float UpgradeValue = 1;
    Tovak::Operation Operation = Tovak::Operation::ASSIGN; // a purchase assigns, whatever this says
    std::string TitleTM;
    std::string SubTitleTM;
    Ref<Sprite> Icon; // without one it shows its upgrade's
    double Cost = 0;

    // Its place among the sorted offers.
    int EntryIndex = 0;

    void Describe(Fields& fields);

    // What a save knows it by, such as "SERVICE_1_SPEED_1.5".
    std::string UniqueKey() const;
};

// The offers of one era. No two have the same upgrade and value.
class IBSecondaryUpgradeListSO : public Asset {
public:
    std::vector<IBSecondaryUpgradeEntry> SecondaryUpgradeEntries;

    void Describe(Fields& fields) override;
    void Initialise();

    // Cheapest first. Of several with the same cost only the first is here, and so on sale.
    const std::vector<IBSecondaryUpgradeEntry>& SortedSecondaryUpgradeEntries() const { return m_SortedEntries; }

    // Each offer's place in the list as it was written, by its key.
    const OrderedMap<std::string, int>& IndexDict() const { return m_IndexDict; }

private:
    std::vector<IBSecondaryUpgradeEntry> m_SortedEntries;
    OrderedMap<std::string, int> m_IndexDict;
};

} // namespace Tovak
