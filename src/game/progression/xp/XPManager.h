#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

class XPEffectUI;
class XPManagerUI;

struct XPUpdatedEventData : IEventData {
    explicit XPUpdatedEventData(int newXP) : NewXP(newXP) {}

    int NewXP;
};

// Experience: one point for each zone unlocked and each milestone reached. It is the wallet's Star balance, and so is
// kept across eras. Every change raises XP::Updated.
class XPManager : public Component, public ITovakManager, public ICurrencyUpdateListener {
public:
    // Reserved among the account's keys; nothing is stored under it.
    static constexpr std::string_view Key_XPManager = "XPManager_Key";
    static constexpr std::string_view GetPayloadKey() { return Key_XPManager; }

    void Describe(Fields& fields) override;
    void Init() override;

    int CurrentXP() const { return m_CurrentXP; }

    // Both credit at once. The counter follows when the big star has flown to it, or without delay.
    void CollectXP(int amt);
    void CollectXPSilent(int amt);

    // Credits when a small star from that object on the screen lands on the counter.
    void CollectXP(int amt, Ref<GameObject> from);

    void ShowUI();
    void HideUI();

    // Gives the scene's camera its big star.
    void SetupXPEffectUI();
    Ref<Camera> GetCamera();

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override;
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

private:
    Ref<XPEffectUI> m_XpEffectTemplate;
    Ref<XPManagerUI> m_XpManagerUI;

    int m_CurrentXP = 0;
    Ref<XPEffectUI> m_XpEffectUI;
    Ref<Camera> m_MainCamera;
};

} // namespace Tovak
