#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/upgrades/IBSecondaryUpgradeEntryUI.h"

namespace Tovak {

class IBUpgradeManager;

// Carried by Secondary.UpgradeDone.
struct SecondaryUpgradeEventData : IEventData {
    IBUpgrade Upgrade = IBUpgrade::SERVICE_1_CUSTOMER;
    int Index = 0; // in the list as it was written
};

// Carried by Secondary.UpgradePossibleStateChange.
struct UpgradePossibleStateChangeEventData : IEventData {
    bool IsUpgradePossible = false;
};

// The shop of the secondary upgrades: a row for each offer of an active service that has not been bought, cheapest
// first. It keeps its rows up to date also while it is closed.
class IBSecondaryUpgradePanelUI : public Component, public ICurrencyUpdateListener, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY = "IBSecondaryUpgradePanelUI_Key";

    void Describe(Fields& fields) override;

    // The second adds the rows of services that have become active since.
    void Initialize(Ref<IBUpgradeManager> upgradeManager);
    void Rebuild();

    void Show();
    void Hide();
    bool IsPanelActive() const { return m_PanelParent->IsActive(); }
    // Where a guide leads out of the panel; a panel without one gives none.
    Ref<GameObject> CloseBtnTransform() const { return m_CloseButton; }

    // Some row is affordable. The panel announces each change, for the badge on the menu bar.
    bool IsUpgradePossible() const { return m_IsUpgradePossible; }
    void UpdateEntries(double availableIncome);

    // Both throw for a row that there never was. The second gives none for one that was bought in this scene.
    Ref<IBSecondaryUpgradeEntryUI> GetEntryAt(int index) const;
    Ref<IBSecondaryUpgradeEntryUI> GetEntryForID(std::string_view key) const { return m_UIEntriesDict.At(key); }
    int EntryCount() const { return static_cast<int>(m_UIEntriesSet.size()); }

    // Wiggles a row, once the panel has had time to open.
    void HighlightEntryAt(std::string key);

    // The button that opens the panel belongs to the menu bar, so there is none.
    static Ref<GameObject> GetIngressButtonTM() { return nullptr; }

    // The values of the offers of one upgrade that were bought in this era, cheapest first.
    std::vector<float> BoughtValuesOf(IBUpgrade upgrade) const;

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override;
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Payload {
        OrderedSet<std::string> BoughtUpgradeKeys;

        void Describe(Fields& fields);
    };

    bool IsOnOffer(const IBSecondaryUpgradeEntry& entry) const;
    void AddRow(const IBSecondaryUpgradeEntry& entry);
    void FitContent() const;
    void OnBuyButtonClicked(Ref<IBSecondaryUpgradeEntryUI> entryUI);
    void SetIsUpgradePossible(bool isPossible);
    Routine HighlightSoon(std::string key);

    Ref<IBSecondaryUpgradeEntryUI> m_EntryTemplate;
    float m_RowPitch = 173;
    Ref<GameObject> m_PanelParent;
    Ref<GameObject> m_CloseButton;
    Ref<ScrollView> m_ScrollView;
    Ref<RectTransform> m_ContentParent;
    Ref<GameObject> m_AllUpgradesCompleted;
    Ref<Label> m_UpgradeHeaderTM;

    Ref<IBUpgradeManager> m_IBUPgradeManager;
    Ref<IBSecondaryUpgradeListSO> m_SecondaryUpgradeListSO;
    Payload m_CurrentPayload;
    std::vector<Ref<IBSecondaryUpgradeEntryUI>> m_UIEntriesSet;              // on show, cheapest first
    OrderedMap<std::string, Ref<IBSecondaryUpgradeEntryUI>> m_UIEntriesDict; // all of this scene, bought ones too
    bool m_IsUpgradePossible = false;
};

} // namespace Tovak
