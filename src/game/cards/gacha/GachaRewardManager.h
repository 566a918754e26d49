#pragma once

#include "engine/data/OrderedMap.h"
#include "game/cards/gacha/data/GachaCard.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class GachaManager;

// Decides what a chest holds and what a mission pays. It credits nothing; the reveal does:
//
//     const auto rewards = TovakSDK::Gacha->Reward()->GetChestRewardsFor(source);
//     TovakSDK::Gacha->UI()->GiveReward(ChestType::Gold, rewards, source);
class GachaRewardManager : public Component, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY = "GachaRewardManager_DB_Key";

    using Rewards = std::vector<GachaReward>;

    // Both ends can be drawn.
    struct PotionRange {
        int Least = 0;
        int Most = 0;
    };

    void Init(Ref<GachaManager> gachaManager);
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // The lines of one chest, in the order to reveal. The chest counts as given, so an era's script moves on.
    Rewards GetChestRewardsFor(GachaCurrencySource source);

    // Debugging aid: passes over one mission chest.
    void GiveChests() { GetChestRewardsFor(GachaCurrencySource::MissionChest); }

    static double GetGemRewardFor(GachaCurrencySource source);
    static double GetPotionRewardFor(GachaCurrencySource source);

    // The potions that a chest with that base holds in this era.
    static PotionRange PotionRangeFor(float basePotions);

    // The coins that a mission chest holds now, which follow the town's dearest next income upgrade.
    static double MissionChestCoins();

    // Spread fragments over a few unlocked cards, at least one to each. The second serves the gem economy.
    Rewards FindAndDistributeFragmentsMinMax(int totalFragments, int minUniqueCards, int maxUniqueCards,
                                             float rareChance, const std::vector<GachaCard>& excludeCards = {}) const;
    Rewards FindAndDistributeFragments(float rarityChance, int cardsToGive, int maxFragments) const;

    // One line for each card, where it first appeared.
    static Rewards MergeRewards(const Rewards& rewards);

private:
    struct Payload {
        OrderedMap<GachaCurrencySource, int> RewardsGivenCounter;
        int MissionChestGivenThisEraCounter = 0;

        void Describe(Fields& fields);
    };

    Rewards ChestOfTableEconomy(GachaCurrencySource source);
    Rewards MissionChestRewardsNewEconomy(int counter) const;
    Rewards ChestOfGemEconomy(GachaCurrencySource source);
    Rewards MissionChestRewards(int counter) const;

    Rewards ChooseCards(int count, float rareChance, const std::vector<GachaCard>& excludeCards) const;
    GachaRarity RarityOf(GachaCard card) const;
    void Save() const;

    Ref<GachaManager> m_GachaManager;
    Payload m_Payload;
};

} // namespace Tovak
