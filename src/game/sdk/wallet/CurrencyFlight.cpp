#include "game/sdk/wallet/CurrencyFlight.h"

#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

using Bindings::Currency;

namespace {

constexpr int k_ShareBits = 32;

bool ComesInWholeNumbers(Currency currency) {
    return currency == Currency::Jewel || currency == Currency::SkipIt || currency == Currency::Potion;
}

// Drops the lowest binary digits of a part of `total`. Shares that have room to spare add to a balance without
// rounding, where ten plain tenths of a coin would make 0.9999999999999999.
double Coarsened(double part, double total) {
    const int shift = k_ShareBits - std::ilogb(total);
    return std::ldexp(std::round(std::ldexp(part, shift)), -shift);
}

} // namespace

CurrencyFlight::CurrencyFlight(Currency currency, const CollectionData& data, FlightKind kind, bool isSilent,
                               Action onComplete)
    : m_Currency(currency), m_Kind(kind), m_IsSilent(isSilent), m_OnComplete(std::move(onComplete)) {
    if (data.UICount <= 0 || !std::isfinite(data.UICount * data.CurrencyWeight))
        return;
    m_IconCount = CeilToInt(data.UICount);
    m_Weight = data.CurrencyWeight;
    m_Total = TotalOf(currency, data);
}

double CurrencyFlight::TotalOf(Currency currency, const CollectionData& data) {
    // An amount of nothing, divided among no icons, has a weight that is not a number.
    const double total = data.UICount * data.CurrencyWeight;
    if (data.UICount <= 0 || !std::isfinite(total))
        return 0;
    return ComesInWholeNumbers(currency) ? RoundToEven(total) : total;
}

double CurrencyFlight::WorthOfFirst(int icons) const {
    if (icons == m_IconCount || m_Total == 0)
        return m_Total;
    if (ComesInWholeNumbers(m_Currency))
        return std::trunc(icons * m_Total / m_IconCount);
    return Coarsened(icons * m_Weight, m_Total);
}

// The books are brought up to date first, because a wallet listener may come back here.
void CurrencyFlight::PayUpTo(int icons) {
    if (!m_IsOpen)
        return;
    const double share = WorthOfFirst(icons) - WorthOfFirst(m_Landed);
    const bool isLast = icons == m_IconCount;
    m_Landed = icons;
    m_IsOpen = !isLast;

    if (!m_IsSilent && share != 0) {
        if (m_Kind == FlightKind::Collect)
            TovakSDK::Currency->IncrementCurrencyCountBy(m_Currency, share);
        else
            TovakSDK::Currency->ReduceCurrencyCountBy(m_Currency, share);
    }
    if (isLast)
        m_OnComplete();
}

} // namespace Tovak
