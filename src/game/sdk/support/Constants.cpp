/*
 * Adapts level numbers to the shared looping helper and shortens coin amounts for display.
 */
#include "game/sdk/support/Constants.h"

#include "engine/data/Format.h"
#include "game/sdk/support/Helper.h"

#include <algorithm>

namespace Tovak::Constants {

int GetLoopingNumber(int currentNumber, int maxNumber, int numberToLoopAfter) {
    if (maxNumber < 1)
        return 0;
    // The helper wants the number before the first repeated one, hence the minus one: 11 with 10
    // and 5 passes 4, which gives a period of 6 and the answer 5.
    return Helper::GetResolvedLevelNumber(std::max(currentNumber, 1), maxNumber,
                                          std::clamp(numberToLoopAfter, 1, maxNumber) - 1);
}

std::string GetCointCountAsString(double displayValue) {
    if (displayValue >= 1'000'000)
        return Format("{0}M", std::trunc(displayValue / 100'000) / 10);
    // Truncating keeps the text from overstating: 1,299 gives 12, then 1.2K, and 999,999 stays
    // 999.9K.
    if (displayValue >= 1'000)
        return Format("{0}K", std::trunc(displayValue / 100) / 10);
    return Format("{0}", displayValue);
}

} // namespace Tovak::Constants
