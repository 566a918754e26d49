#include "game/sdk/Bindings.h"

#include "engine/content/Codec.h"
#include "engine/core/World.h"

namespace Tovak::Bindings {

namespace {

// Sensors ask at every contact, so the names are looked up once.
struct LayerTable : System {
    LayerTable() {
        for (const Layers layer : EnumValues<Layers>())
            Numbers.push_back(Decoding::Layer(EnumName(layer)));
    }

    std::vector<int> Numbers;
};

} // namespace

int LayerNumber(Layers layer) {
    return GetSystem<LayerTable>().Numbers.at(static_cast<std::size_t>(layer));
}

} // namespace Tovak::Bindings
