#pragma once

#include "game/production/items/StockGrid.h"

namespace Tovak {

// Where an employee is hired and where it waits.
struct EmployeeData {
    PosRot UnlockPosRot;
    PosRot IdlePosRot;

    void Describe(Fields& fields);
};

} // namespace Tovak
