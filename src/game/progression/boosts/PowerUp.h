#pragma once

#include "game/Game.h"

namespace Tovak {

// The timed boosts. The values are in save files and never change.
NAMED_ENUM(PowerUp, Overall_Profit_Boost_2x = 1, Auto_Tissue_Stocking_45s, Instant_Service_30s, Train_Speed_2x,
           Automate_Stocking, NONE = 1000);

NAMED_ENUM(PowerUpState, Inactive, Active);

// The buttons on the way to a boost that onboarding can point at.
NAMED_ENUM(StackedRVUIType, IngressBtn, ActivateBtn);

} // namespace Tovak
