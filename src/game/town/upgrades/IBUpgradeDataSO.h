#pragma once

#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

struct IBUpgradeData {
    Ref<Sprite> Icon;
    std::string SubTitle;   // follows the offer's own: "x2" and "profit"
    float DefaultValue = 1; // until the upgrade is first applied

    void Describe(Fields& fields);
};

using UpgradeDataDict = SerializedDictionary<IBUpgrade, IBUpgradeData>;

// What the offers of one upgrade have in common.
class IBUpgradeDataSO : public Asset {
public:
    Tovak::UpgradeDataDict UpgradeDataDict;

    void Describe(Fields& fields) override;

    // Authoring: gives every upgrade a record.
    void LoadDictKeys();
};

} // namespace Tovak
