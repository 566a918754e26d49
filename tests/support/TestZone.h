#pragma once

#include "game/sdk/events/Events.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/stations/IStation.h"
#include "game/town/stations/StationManager.h"
#include "game/town/zones/IStationZone.h"
#include "support/GameTest.h"

namespace Testing {

// The first town with one more zone, of a service that it does not use. That zone has three stations without trains. It
// costs 500, its level L costs 10 x 2^(L - 1) and pays 100 at first, and level 3 is a milestone.
class ZoneTest : public TownTest {
protected:
    static constexpr Tovak::ServiceType k_Service = Tovak::ServiceType::Service_Goods_3;

    ZoneTest() { BuildZone(); }

    // Sets the zone up as a town system does, on whatever the save holds.
    void BuildZone();
    void RestartWithZone();

    // Unlocks the zone for nothing, opens its first station and then fills the wallet.
    void OpenZone(double coins);

    Engine::Ref<Tovak::IStation> Station(std::size_t index) const { return Zone->Stations().at(index); }
    std::vector<Tovak::IBAvailabilityState> States() const;

    static double Coins();
    static void SetCoins(double coins);

    Engine::Ref<Tovak::IStationZone> Zone;
};

// Keeps the payloads of one event.
template <class Data>
class Heard : public Engine::Tracked, public Tovak::IEventsListener, public std::vector<Data> {
public:
    explicit Heard(Tovak::TovakEvent event) { Tovak::TovakSDK::Events->AddListener(this, {event}); }

    void OnEvent(Tovak::TovakEvent, const Tovak::IEventData& data) override {
        this->push_back(dynamic_cast<const Data&>(data));
    }
};

} // namespace Testing
