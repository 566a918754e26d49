#pragma once

#include "engine/content/Asset.h"
#include "game/Game.h"

namespace Tovak {

// An era as the map shows it, and what it pays on arrival and after it has been left.
struct EraData {
    std::string EraName;     // a text key
    std::string EraSubTitle; // a text key
    std::string EraYear;
    double EraInvestmentValue = 0;
    float EraDisplayIncomeMultiplier = 1; // only shown
    Ref<Sprite> EraIcon;
    std::vector<Ref<Sprite>> EraNewItemIcons;
    double PassiveIncomeCollectionTimeInSeconds = 0;
    double PassiveIncomeMultiplier = 0;

    void Describe(Fields& fields);
};

// All eras, by their index: the era's number less one.
class SagaMapV2EraConfigsSO : public Asset {
public:
    std::vector<EraData> EraDataSet;

    void Describe(Fields& fields) override;

    int Count() const { return static_cast<int>(EraDataSet.size()); }
    const EraData& At(int eraIndex) const { return EraDataSet.at(static_cast<std::size_t>(eraIndex)); }
};

} // namespace Tovak
