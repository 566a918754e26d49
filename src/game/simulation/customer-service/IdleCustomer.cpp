/*
 * Binds the range of a product customer's purchase amount to its named content field.
 */
#include "game/simulation/customer-service/IdleCustomer.h"

#include "engine/content/Fields.h"

namespace Tovak::IdlePlotter {

REGISTER_CLASS(IdleCustomer);

void IdleCustomer::Describe(Fields& fields) {
    fields("ProductPurchaseAmtMinMax", ProductPurchaseAmtMinMax);
}

} // namespace Tovak::IdlePlotter
