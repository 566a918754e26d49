#pragma once

#include "game/Game.h"

namespace Tovak {

// One of the fixed events of the main bus, such as TovakEvent::Mission::Claimed. A small value, cheap to copy.
class TovakEvent {
public:
    // The whole catalogue in declaration order, and an event's place in it by Equals.
    static const std::vector<TovakEvent>& GetAll();
    static int IndexOf(TovakEvent event);

    // The scope, a point and the name.
    std::string_view Id() const { return m_Id; }

    // The bus and == tell all events apart. Equals and CompareTo go by the identifier, which two events share.
    bool operator==(const TovakEvent& other) const { return m_Number == other.m_Number; }
    bool Equals(TovakEvent other) const { return m_Id == other.m_Id; }
    int CompareTo(TovakEvent other) const { return m_Id.compare(other.m_Id); }

    struct Tutorial {
        static const TovakEvent Complete, StepComplete;
    };
    struct Features {
        static const TovakEvent FeatureUnlocked;
    };
    struct Gacha {
        static const TovakEvent CardUpgraded, CardUnlocked, CardAcquired, CardFragmentsAdded, CardReadyForUpgrade,
            PanelUIOpen, PanelUIClosed, RewardUIPanelOpen, RewardUIPanelClosed, CardPopupUIOpen, CardPopupUIClosed;
    };
    struct XP {
        static const TovakEvent Updated;
    };
    struct CloudDB {
        static const TovakEvent UserReady;
    };
    struct Localization {
        static const TovakEvent LanguageChanged;
    };
    struct Vault {
        static const TovakEvent ItemUnlocked, ItemAcquired, ItemUpgraded, ItemFragmentsAdded, ItemReadyForUpgrade,
            PanelUIOpen, PanelUIClosed, ItemPopupUIOpen, ItemPopupUIClosed, RevealClosed;
    };
    struct SagaMapV2 {
        static const TovakEvent PassiveIncomeAvailableForCollection, PassiveIncomeCollected, PanelOpen, PanelClosed;
    };
    struct Ads {
        static const TovakEvent AdWatchStarted, AdWatched, AdWatchMilestoneReached;
    };
    struct Investor {
        static const TovakEvent UIPanelActive, UIPanelInActive;
    };
    struct Core {
        static const TovakEvent GameSceneLoaded;
    };
    struct ABTest {
        static const TovakEvent ABTestValuesLocked;
    };
    struct IAP {
        static const TovakEvent UserDataApplied, Initialized, ProductPurchased, ProductPurchasedUnique, UIPanelOpen,
            UIPanelClosed, NoAdsUpsellChoiceSelected, NoAdsOfferPanelOpen, NoAdsOfferPanelClosed;
    };
    struct Secondary {
        static const TovakEvent UpgradeDone, UpgradePossibleStateChange;
    };
    struct GameLevel {
        static const TovakEvent Complete;
    };
    struct Mission {
        static const TovakEvent Start, Complete, Claimed, PopupOpen, PopupClosed;
    };
    struct OfflineRewards {
        static const TovakEvent Claimed;
    };
    struct StackedRV {
        static const TovakEvent Activated, PopupOpen, PopupClosed;
    };
    struct IStationZone {
        static const TovakEvent IncomeCollectedAtZone, IncomeShownAtZone, ZoneUpgrade, StationAddedToZone;
    };
    struct ZoneUpgrade {
        static const TovakEvent AutomationEnabled, AutomationDisabled;
    };
    struct Unlocker {
        static const TovakEvent UnlockingInitiated;
    };
    struct SingularPanel {
        static const TovakEvent Open, Close;
    };
    struct GoodsZone {
        static const TovakEvent CollectionDone;
    };
    struct TrainSubstation {
        static const TovakEvent CustomerServed, UnlockComplete;
    };

private:
    friend class Events;

    explicit TovakEvent(std::string_view id);

    std::string_view m_Id;
    std::size_t m_Number;
};

// What an event carries. Listeners ask for the class they expect and get null for any other.
struct IEventData {
    virtual ~IEventData() = default;

    template <std::derived_from<IEventData> T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

struct EmptyEventData : IEventData {};

class IEventsListener {
public:
    virtual ~IEventsListener() = default;

    virtual void OnEvent(TovakEvent event, const IEventData& data) = 0;
};

} // namespace Tovak
