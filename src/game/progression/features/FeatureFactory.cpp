/*
 * Turns the ids and condition types of the feature table into objects: a handler that switches a
 * feature on, and an evaluator that tests one unlock condition. FeatureUnlocker creates both,
 * keeps them by id or type and passes conditions to the evaluators. The zone tests read the
 * unlocker's own context, so that has to be filled before they are asked. The tests for missions,
 * cards and treatments ask their managers at the moment of the call.
 */
#include "game/progression/features/FeatureFactory.h"

#include "game/cards/gacha/GachaManager.h"
#include "game/progression/features/AllFeatures.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/missions/MissionManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/abtest/ABTestManager.h"

namespace Tovak {

namespace {

// A zone missing from the map fails even a Value of 0. One that is present passes from the
// threshold up: level 10 meets a Value of 10, level 9 does not.
bool HasReached(const OrderedMap<ServiceType, int>& byZone, const UnlockCondition& condition) {
    const int* reached = byZone.Find(condition.ServiceType);
    return reached && *reached >= condition.Value;
}

bool IsZoneLevelReached(const UnlockCondition& condition) {
    return HasReached(TovakSDK::Features->GetContext().ZoneLevels, condition);
}

// ZoneMilestones holds station counts: SurveyTown stores the milestones achieved plus 1, and a
// StationAddedToZone event stores the total. A Value of 3 is thus met after two milestones.
bool AreStationsAdded(const UnlockCondition& condition) {
    return HasReached(TovakSDK::Features->GetContext().ZoneMilestones, condition);
}

bool AreMissionsCompleted(const UnlockCondition& condition) {
    return TovakSDK::Missions->GetCompletedMissionsCount() >= condition.Value;
}

bool IsCardLevelReached(const UnlockCondition& condition) {
    return TovakSDK::Gacha->GetCardDetails(condition.GachaCard).CardData->CurrentLevel >= condition.Value;
}

// The load of a game scene brings the first check against a table, so a feature with just this
// condition opens there, silently.
bool IsAlwaysMet(const UnlockCondition&) {
    return true;
}

// Value plays no part. The treatment must be equal, so a RequiredTreatment of 1 fails for
// treatment 2 as well as for 0.
bool HasTreatment(const UnlockCondition& condition) {
    return TovakSDK::ABTest->GetFeatureTreatmentValue(condition.ABTestName) == condition.RequiredTreatment;
}

// The test is a template argument, so each function yields a class of its own that needs no data
// member.
template <bool (&Test)(const UnlockCondition&)>
class Evaluator final : public IUnlockConditionEvaluator {
public:
    bool IsConditionMet(const UnlockCondition& condition) const override { return Test(condition); }
};

} // namespace

// Never returns null. Ids without a case, such as Gacha and Investor, get the default handler; the
// investor still starts, because InvestorManager listens for the event that follows the unlock.
std::unique_ptr<IFeature> FeatureFactory::CreateFeature(FeatureID feature) {
    using namespace AllFeatures;
    switch (feature) {
    case FeatureID::ProfitBoost: return std::make_unique<ProfitBoostFeature>(feature);
    case FeatureID::Missions: return std::make_unique<MissionsFeature>(feature);
    case FeatureID::SpeedBoost: return std::make_unique<SpeedBoostFeature>(feature);
    case FeatureID::SagaMap: return std::make_unique<SagaMapFeature>(feature);
    case FeatureID::Shop: return std::make_unique<ShopFeature>(feature);
    case FeatureID::FreeCash: return std::make_unique<FreeCashFeature>(feature);
    case FeatureID::StarterBundle: return std::make_unique<StarterBundleFeature>(feature);
    case FeatureID::Interstitials: return std::make_unique<InterstitialsFeature>(feature);
    case FeatureID::Piggy: return std::make_unique<PiggyFeature>(feature);
    case FeatureID::RoyalAdsFirstTimeIngress: return std::make_unique<RoyalAdsFirstTimeIngressFeature>(feature);
    case FeatureID::RoyalAdsFirstTimeUpsell: return std::make_unique<RoyalAdsFirstTimeUpsellFeature>(feature);
    case FeatureID::TimeTraveller: return std::make_unique<TimeTravellerFeature>(feature);
    case FeatureID::VaultFastLane: return std::make_unique<VaultFastLaneFeature>(feature);
    case FeatureID::VaultEraStart: return std::make_unique<VaultEraStartFeature>(feature);
    case FeatureID::Vault: return std::make_unique<VaultFeature>(feature);
    default: return std::make_unique<DefaultFeatureHandler>(feature);
    }
}

// A new FeatureConditionType needs its case here, because FeatureUnlocker stores one evaluator for
// each enum value and counts on it being there.
std::unique_ptr<IUnlockConditionEvaluator> FeatureFactory::CreateConditionEvaluator(FeatureConditionType type) {
    switch (type) {
    case FeatureConditionType::ZoneLevelReached: return std::make_unique<Evaluator<IsZoneLevelReached>>();
    case FeatureConditionType::StationAddedToZone: return std::make_unique<Evaluator<AreStationsAdded>>();
    case FeatureConditionType::MissionsCompleted: return std::make_unique<Evaluator<AreMissionsCompleted>>();
    case FeatureConditionType::GachaCardLevelReached: return std::make_unique<Evaluator<IsCardLevelReached>>();
    case FeatureConditionType::EnabledOnGameSceneLoad: return std::make_unique<Evaluator<IsAlwaysMet>>();
    case FeatureConditionType::ABTestTreatment: return std::make_unique<Evaluator<HasTreatment>>();
    }
    return nullptr;
}

} // namespace Tovak
