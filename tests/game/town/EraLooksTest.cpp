// Each era is a town of its own: no two share a palette or a ground plan, so that none is another recoloured.

#include "engine/content/Codec.h"
#include "engine/render/ColorPalette.h"
#include "engine/render/Environment.h"
#include "engine/render/Ground.h"
#include "engine/render/GroundShape.h"
#include "engine/render/Water.h"
#include "game/town/TownManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/zones/IStationZone.h"
#include "support/GameTest.h"

#include <map>

namespace Testing {
namespace {

using namespace Tovak;

// Two colours closer than this in every channel look alike.
constexpr float k_SameColour = 0.04f;

// Two towns whose zones, taken in the order that they open, each stand within this of the other's stand in one plan.
// A zone's ground is 150 wide.
constexpr float k_SamePlaces = 60;

// Two towns whose water lies mostly in the same places have one shore: this part of all the water of the two.
constexpr float k_SameWater = 0.8f;

// Where water is looked for: a square about the town, in steps of this many units.
constexpr float k_Reach = 1600;
constexpr float k_Step = 32;

struct EraLook {
    std::map<std::string, Color> Palette; // every colour name, as the era paints it
    std::vector<Vec2> Zones;              // [x, z] of each zone, in the order that they open
    std::vector<bool> Water;              // for each point of the square, whether it is water
};

std::vector<std::vector<Vec2>> OutlinesOf(const Component& component, std::string_view field) {
    const Value fields = Decoding::WritePolymorphic(component, {.For = CodecContext::Purpose::Clone});
    std::vector<std::vector<Vec2>> outlines;
    if (const Value* shapes = fields.Find(field))
        for (const Value& shape : shapes->Items())
            outlines.push_back(Decode<std::vector<Vec2>>(*shape.Find("polygon")));
    return outlines;
}

EraLook LookOfThisTown() {
    EraLook look;
    const Value defaults = Decoding::WritePolymorphic(ColorPalette::Default(), {});
    for (const auto& [name, colour] : defaults.Find("colors")->Entries())
        look.Palette[name] = ColorPalette::Current().Find(name).value();

    const TownTrainSystem& town = *TovakSDK::Town->GetTownSystem<TownTrainSystem>();
    for (const ServiceType service : town.AllServices()) {
        const Vec3 place = town.GetStationZoneFor(service)->Object().Position();
        look.Zones.emplace_back(place.x, place.z);
    }

    std::vector<std::pair<Vec2, std::vector<Vec2>>> shores;
    for (const Ref<Water>& water : Scenes::Get().FindAll<Water>()) {
        const Vec3 origin = water->Object().Position();
        for (std::vector<Vec2>& outline : OutlinesOf(*water, "shapes"))
            shores.emplace_back(Vec2(origin.x, origin.z), std::move(outline));
    }
    for (float z = -k_Reach; z <= k_Reach; z += k_Step)
        for (float x = -k_Reach; x <= k_Reach; x += k_Step)
            look.Water.push_back(std::ranges::any_of(shores, [&](const auto& shore) {
                return DistanceToPolygon(shore.second, Vec2(x, z) - shore.first) < 0;
            }));
    return look;
}

bool ShareAPalette(const EraLook& a, const EraLook& b) {
    return std::ranges::all_of(a.Palette, [&](const auto& entry) {
        const Color& other = b.Palette.at(entry.first);
        const Color& own = entry.second;
        return std::max({std::abs(own.R - other.R), std::abs(own.G - other.G), std::abs(own.B - other.B)}) <
               k_SameColour;
    });
}

float MaxDistanceOfZones(const EraLook& a, const EraLook& b) {
    const std::size_t count = std::min(a.Zones.size(), b.Zones.size());
    float most = 0;
    for (std::size_t i = 0; i < count; ++i)
        most = std::max(most, glm::distance(a.Zones[i], b.Zones[i]));
    return most;
}

float SharedWater(const EraLook& a, const EraLook& b) {
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < a.Water.size(); ++i) {
        both += a.Water[i] && b.Water[i];
        either += a.Water[i] || b.Water[i];
    }
    return either ? static_cast<float>(both) / static_cast<float>(either) : 1;
}

class EraLooks : public TownTest {};

TEST_F(EraLooks, NoTwoErasShareAPaletteOrAGroundPlan) {
    const std::vector<std::string> scenes = Scenes::Get().ListedScenes();
    std::map<int, EraLook> looks;
    for (int era = 1; era < std::ssize(scenes); ++era) {
        TovakSDK::ScreenManager->SwitchScene(era);
        EnterTown();
        looks[era] = LookOfThisTown();
        ASSERT_FALSE(looks[era].Zones.empty()) << scenes[era];
    }
    ASSERT_GE(looks.size(), 2u);
    // A town beside itself is one town recoloured at most, which each measure must see.
    const EraLook& first = looks.begin()->second;
    EXPECT_TRUE(ShareAPalette(first, first));
    EXPECT_LT(MaxDistanceOfZones(first, first), k_SamePlaces);
    EXPECT_GT(SharedWater(first, first), k_SameWater);
    for (const auto& [era, look] : looks) {
        for (const auto& [other, theirs] : looks) {
            if (other <= era)
                continue;
            SCOPED_TRACE(fmt::format("eras {} and {}", era, other));
            EXPECT_FALSE(ShareAPalette(look, theirs)) << "their colours are alike";
            EXPECT_GE(MaxDistanceOfZones(look, theirs), k_SamePlaces) << "their zones stand in the same places";
            EXPECT_LE(SharedWater(look, theirs), k_SameWater) << "their water lies in the same places";
        }
    }
}

} // namespace
} // namespace Testing
