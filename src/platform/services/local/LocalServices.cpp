#include "platform/services/local/LocalServices.h"

#include <fmt/format.h>

namespace Platform {

LocalServices::LocalServices(const Clock& clock, Device& device, Dispatcher& dispatcher,
                             const std::filesystem::path& dataFolder)
    : m_Context{clock, device, dispatcher, Journal, dataFolder}, Journal(clock, dataFolder) {}

OnlineServices LocalServices::Interfaces() {
    return {Ads,       Store,     Review,   SignIn,      Accounts,  Cloud,
            Documents, Analytics, Gameplay, Attribution, AppEvents, Crashes};
}

void LocalServices::SetNextOutcome(std::string_view service, std::string_view outcome) {
    const std::initializer_list<StandIn*> all{&Ads,       &Store,     &Review,   &SignIn,      &Accounts,  &Cloud,
                                              &Documents, &Analytics, &Gameplay, &Attribution, &AppEvents, &Crashes};
    std::vector<std::string_view> names;
    for (StandIn* standIn : all) {
        if (standIn->Name() == service)
            return standIn->SetNextOutcome(ParseOutcome(outcome));
        names.push_back(standIn->Name());
    }
    throw std::invalid_argument(
        fmt::format("unknown service '{}'; expected one of {}", service, fmt::join(names, ", ")));
}

} // namespace Platform
