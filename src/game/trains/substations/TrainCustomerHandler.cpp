/*
 * Registers the handler class, whose methods are all inline in the header.
 */
#include "game/trains/substations/TrainCustomerHandler.h"

namespace Tovak {

REGISTER_CLASS(TrainCustomerHandler);

} // namespace Tovak
