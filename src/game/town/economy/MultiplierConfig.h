#pragma once

#include "game/Game.h"

#include <map>

namespace Tovak {

// The names of the milestone tables.
NAMED_ENUM(MultiplierConfig, None, L1_Passenger, L1_Goods, L2_Passenger, L2_Goods, L3_Passenger, Level2_L1_Passenger,
           Level2_L2_Passenger, Level2_L3_Passenger, Level2_L1_Goods, Level2_L2_Goods, Level3_L1_Passenger,
           Level3_L2_Passenger, Level3_L3_Passenger, Level3_L1_Goods, Level3_L2_Goods, Level3_L3_Goods,
           L2_Passenger_New, L1_Goods_New, Level4_L1_Passenger, Level4_L2_Passenger, Level4_L3_Passenger,
           Level4_L1_Goods, Level4_L2_Goods, Level2_L3_Passenger_New, L3_Z1_EconomyIteration, L3_Z2_EconomyIteration,
           L3_Z3_EconomyIteration, L3_Z4_EconomyIteration, L3_Z5_EconomyIteration, L3_Z6_EconomyIteration,
           L4_Z1_EconomyIteration, L4_Z2_EconomyIteration, L4_Z3_EconomyIteration, L4_Z4_EconomyIteration,
           L4_Z5_EconomyIteration, L5_Z1_EconomyIteration, L5_Z2_EconomyIteration, L5_Z3_EconomyIteration,
           L5_Z4_EconomyIteration, L5_Z5_EconomyIteration, L5_Z6_EconomyIteration, L6_Z1_EconomyIteration,
           L6_Z2_EconomyIteration, L6_Z3_EconomyIteration, L6_Z4_EconomyIteration, L6_Z5_EconomyIteration,
           L1_Passenger_FunnelFix, L1_Goods_FunnelFix, L2_Passenger_FunnelFix, L2_Goods_FunnelFix,
           L3_Passenger_FunnelFix, Level2_L1_Passenger_FunnelFix, Level2_L1_Goods_FunnelFix,
           Level2_L2_Passenger_FunnelFix, Level2_L2_Goods_FunnelFix, Level2_L3_Passenger_FunnelFix);

// Each milestone's level, and the factor by which reaching it multiplies a value.
using MilestoneTable = std::map<int, int>;

// Every table by its name. That of None is empty.
const std::map<MultiplierConfig, MilestoneTable>& MultipliersConfigDict();

} // namespace Tovak
