/*
 * Gives the railway and upgrade tests short ways to reach the running game and to change it. The
 * lookups are made anew on each call and nothing is cached, so they also hold after a restart.
 * Open has to come before Buy, because a service's offers are listed only once its zone is built.
 */
#pragma once

#include "game/town/railway/RailwayLineStation.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/trains/substations/TrainSubStation.h"
#include "support/TestZone.h"

namespace Testing {

using namespace Tovak;

// The first town of a new install, with shortcuts past the taps that build it.
class RailwayTest : public TownTest {
protected:
    static constexpr ServiceType k_First = ServiceType::Service_Passenger_1;
    // This service's offers have keys that begin with SERVICE_3, while those of the first begin
    // with SERVICE_1.
    static constexpr ServiceType k_Second = ServiceType::Service_Passenger_2;

    static TownTrainSystem& Trains() { return *TownTrainSystem::Current(); }
    static IBSecondaryUpgradePanelUI& Panel() { return *TovakSDK::Secondary->UI(); }
    static IStationZone& Zone(ServiceType service) { return *Trains().GetStationZoneFor(service); }
    // Lines count from 1, as their ids do: Line(2) is the station "RS_2".
    static RailwayLineStation& Line(int number) {
        return *Manager<StationManager>()->GetStationFromID("RS_" + std::to_string(number)).As<RailwayLineStation>();
    }

    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }
    static void SetCoins(double coins) { TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, coins); }

    // Builds the zone and its first stations, and leaves the wallet as it was.
    static void Open(ServiceType service, std::size_t stations = 1) {
        SetCoins(Coins() + Zone(service).ZoneUpgradeHandler->UnlockCost());
        Zone(service).Unlock();
        for (std::size_t index = 0; index < stations; ++index)
            Zone(service).Stations().at(index)->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    }

    // Buys an offer with exactly its price in the wallet.
    static void Buy(std::string_view key) {
        // Throws std::out_of_range if the offer is not listed, as before its zone is built or
        // after it was bought.
        const Ref<IBSecondaryUpgradeEntryUI> row = Panel().GetEntryForID(key);
        // Replaces the wallet instead of adding to it, so coins a test had before are gone after a
        // purchase.
        SetCoins(row->IBSecondaryUpgradeEntry().Cost);
        row->HandleBuyBtn_Click();
    }

    static std::vector<int> OpenSubstations(int line) {
        std::vector<int> indexes;
        for (const Ref<TrainSubStation>& substation : Line(line).GetSubStations())
            if (substation->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE)
                indexes.push_back(substation->SubstationIndex);
        return indexes;
    }
};

} // namespace Testing
