#pragma once

#include "game/Game.h"
#include "platform/services/AdService.h"

namespace Tovak {

// Posts the revenue of each paid ad impression to the game's own backend, if it has been given one. A report is sent
// once, off the main thread, and losing it is only worth a warning.
class ILRDValidator : public Component {
public:
    void Describe(Fields& fields) override;

    void TrackILRD(const Platform::AdInfo& adInfo, std::string_view placementId);

    static std::string GetCountryCode();

    // Every experiment's treatment, as in {"vault":1}.
    static std::string GetABTestDataJson();

private:
    static std::string ILRDPayload(std::string_view userId, const Platform::AdInfo& adInfo,
                                   std::string_view placementId);
    void SendILRDRequest(std::string body);

    // With its scheme, and without a path.
    std::string m_Host;
};

} // namespace Tovak
