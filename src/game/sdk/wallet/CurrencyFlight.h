#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/wallet/CollectionData.h"

namespace Tovak {

// The way of a flight over the screen.
struct FlightPath {
    Vec2 From;
    Vec2 To;
};

NAMED_ENUM(FlightKind, Collect, Spend);

// The books of one flight of currency icons: what each icon is worth, and how much has been paid.
class CurrencyFlight {
public:
    CurrencyFlight(Bindings::Currency currency, const CollectionData& data, FlightKind kind, bool isSilent,
                   Action onComplete);

    // What the icons of such a flight pay together: a whole number for a currency that has no fractions.
    static double TotalOf(Bindings::Currency currency, const CollectionData& data);

    int IconCount() const { return m_IconCount; }
    bool IsOpen() const { return m_IsOpen; }

    // Pay one icon's share, and all that is left. The last share closes the flight and runs its completion, after which
    // both do nothing.
    void Land() { PayUpTo(m_Landed + 1); }
    void Settle() { PayUpTo(m_IconCount); }

private:
    double WorthOfFirst(int icons) const;
    void PayUpTo(int icons);

    Bindings::Currency m_Currency;
    FlightKind m_Kind;
    bool m_IsSilent;
    Action m_OnComplete;

    int m_IconCount = 0;
    double m_Weight = 0;
    double m_Total = 0;
    int m_Landed = 0;
    bool m_IsOpen = true;
};

} // namespace Tovak
