#pragma once

#include "engine/render/Picture.h"

namespace Engine {

class Model;

// A square, anti-aliased picture of a model on a transparent ground, filling the square but for a thin margin.
// It is drawn on the processor and needs no GL; it takes some milliseconds, so keep the result.
Picture DrawModelIcon(const Model& model, int size);

} // namespace Engine
