/*
 * Registers the two providers that show no ads.
 */
#include "game/services/ads/dormant/NullAdsProvider.h"

namespace Tovak {

REGISTER_CLASS(NullAdsProvider);
REGISTER_CLASS(ZumikaAdsProvider);

} // namespace Tovak
