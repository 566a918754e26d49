/*
 * Sets one service to fail, stay silent or answer slowly, then starts the game and waits for scene
 * 1 to become current within 5.2 seconds. Twelve services crossed with three outcomes make 36
 * runs. The game then plays on for ten seconds, so that answers arriving after the load meet a
 * running town.
 */
#include "engine/core/Scenes.h"
#include "engine/data/Strings.h"
#include "game/services/abtest/ABTestManager.h"
#include "support/PlayedGame.h"
#include "support/TestWorld.h"

namespace Tovak {
namespace {

struct Service {
    std::string Name;

    // What the game is meant to log when this service fails.
    std::string Complaint;
};

void PrintTo(const Service& service, std::ostream* out) {
    *out << service.Name;
}

const Service k_Services[] = {
    {"ads"},
    {"store", "IAP Initialization Failed"},
    {"review"},
    {"sign-in"},
    {"accounts", "sign-in failed"},
    {"cloud", "Could not resolve all"},
    {"documents", "Error fetching user data"},
    {"analytics"},
    {"gameplay"},
    {"attribution"},
    {"app-events", "Failed to Initialize"},
    {"crashes"},
};

class Outage : public Testing::PlayedGame, public testing::WithParamInterface<std::tuple<Service, std::string>> {};

TEST_P(Outage, TheTownLoadsWithinTheGatesTimeAndLateAnswersDoNoHarm) {
    constexpr double k_GateSeconds = 5;
    constexpr double k_SwitchSeconds = 0.2;

    const auto& [service, outcome] = GetParam();
    std::optional<Testing::ExpectedError> complaint;
    // Only a failure is expected to log, and only for services with a complaint in the table; for
    // "ads" the optional stays empty.
    if (outcome == "fail" && !service.Complaint.empty())
        complaint.emplace(service.Complaint);

    Play(fmt::format("service {} {}", service.Name, outcome));
    EXPECT_TRUE(Game().WaitUntil([] { return Scenes::Get().CurrentIndex() == 1; }, k_GateSeconds + k_SwitchSeconds));
    EXPECT_TRUE(ABTestManager::IS_VAULT_AB_T1);
    Play("wait 10");
}

INSTANTIATE_TEST_SUITE_P(Services, Outage,
                         testing::Combine(testing::ValuesIn(k_Services), testing::Values("fail", "silent", "slow")),
                         [](const testing::TestParamInfo<Outage::ParamType>& info) {
                             // GoogleTest allows no hyphen in a test name, so "sign-in" with
                             // "fail" becomes sign_in_fail.
                             const std::string name = std::get<0>(info.param).Name + "_" + std::get<1>(info.param);
                             return Strings::Replace(name, "-", "_");
                         });

} // namespace
} // namespace Tovak
