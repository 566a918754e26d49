#pragma once

#include "game/sdk/support/SerializedDictionary.h"
#include "game/sdk/wallet/CurrencyFlight.h"

namespace Tovak {

class CurrencyItemUI;
class TovakPool;

struct UICollectEffectSettings {
    float DisbuseTime = 0.2f; // the burst out of the source
    float CollectTime = 0.4f; // the flight to the target
    float ScaleAtDisburse = 1;
    float RotationSpeed = 0; // turns a minute

    void Describe(Fields& fields);
};

struct CurrencyCollectorConfig {
    Ref<Sprite> CurrencySprite;

    void Describe(Fields& fields);
};

using UICollectEffectSettingsDict = SerializedDictionary<UICollectEffect, UICollectEffectSettings>;
using CurrencyCollectorConfigDict = SerializedDictionary<Bindings::Currency, CurrencyCollectorConfig>;

// Flies currency icons to their counter, for the wallet. Nothing that is in the air can be lost: an icon whose tween is
// killed lands at once, and open flights are settled before the game is left, wiped or changes its scene.
class CurrencyCollector : public Component {
public:
    Tovak::CurrencyCollectorConfigDict CurrencyCollectorConfigDict;

    void Describe(Fields& fields) override;
    void Init();

    // At focus loss and quit: after those who might still start a flight, and before the save database commits.
    int ExecutionOrder() const override { return 900; }

    void Collect(Bindings::Currency currency, FlightPath path, const CollectionData& collectionData, bool isSilent,
                 Action onAnimComplete);
    void Spend(Bindings::Currency currency, FlightPath path, double count, bool isSilent, Action onAnimComplete);

    // Also settles the flights that these completions start.
    void SettleFlights();

    // The decorative stream; there is one at most.
    void StartUIEffect(Bindings::Currency currency, FlightPath path, bool isCollect);
    void EndUIEffect() { m_UIEffectRoutine.Stop(); }

    Ref<Sprite> GetSpriteForCurrency(Bindings::Currency currency) const;

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { SettleFlights(); }

private:
    // What all icons of a flight have in common.
    struct Look {
        Ref<Sprite> Picture;
        FlightPath Path;
        FlightKind Kind;
        UICollectEffectSettings Settings;
    };

    Look LookOf(Bindings::Currency currency, FlightPath path, FlightKind kind, UICollectEffect effect) const;
    void Launch(CurrencyFlight flight, const Look& look);
    Routine SpawnIcons(std::shared_ptr<CurrencyFlight> flight, Look look);
    Routine StreamIcons(Look look);
    Ref<CurrencyItemUI> ShowIcon(const Look& look);
    void FlyIcon(const Look& look, Action onArrival);

    UICollectEffectSettingsDict m_UICollectEffectSettingsDict;
    Ref<TovakPool> m_TovakPool;
    Ref<CurrencyItemUI> m_CurrencyItemPrefab;

    std::vector<std::shared_ptr<CurrencyFlight>> m_Flights;
    RoutineHandle m_UIEffectRoutine;
};

} // namespace Tovak
