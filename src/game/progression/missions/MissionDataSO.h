#pragma once

#include "game/progression/missions/MissionConfig.h"

namespace Tovak {

class IBSecondaryUpgradeListSO;
class IMissionSO;

// The missions of one era, in the order they are offered.
class MissionDataSO : public Asset {
public:
    std::vector<MissionConfig> MissionConfigs;

    void Describe(Fields& fields) override;

    // The first builds the second, and throws for an id that is used twice.
    void Initialise();
    const OrderedMap<std::string, MissionConfig>& MissionConfigDict() const { return m_MissionConfigDict; }

    // Authoring: missions can be assets of their own, from which the list is then made anew.
    std::vector<Ref<IMissionSO>> OrderedMissionSOs;
    void AddAllMissionsToMissionConfigs();

    // Authoring: these log what they find, and what they change.
    void ValidateMissionSOs() const;
    void ValidateAllSecondaryUpgradesExist(Ref<IBSecondaryUpgradeListSO> secondaryUpgradeListSO) const;
    void CopySecondaryUpgradeTitlesToDescriptions(Ref<IBSecondaryUpgradeListSO> secondaryUpgradeListSO);

private:
    OrderedMap<std::string, MissionConfig> m_MissionConfigDict;
};

} // namespace Tovak
