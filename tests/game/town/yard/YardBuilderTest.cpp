#include "engine/content/Codec.h"
#include "engine/spline/Spline.h"
#include "game/trains/core/TrainStation.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Tovak;

class YardBuilder : public TownTest {
protected:
    // Era 1's ladder on its side: the platforms are driven southward, and the line northward.
    Ref<GameObject> SpawnYard(const std::string& outTrunk = "[[0, -240], [270, -240]]") {
        return Spawn("yard:\n  out: " + outTrunk + R"(
  in: [[270, 240], [0, 240]]
  zones:
    - {name: Zone, id: GS_9, at: [0, 0], heading: 180, stations: 3, goods: true, template: templates/town/goods-zone,
       with: {service: Service_Goods_3, after: Service_Goods_3, economy: eras/1/zones/G1, currency: Wheat,
              field: {name: Field, template: eras/1/goods/wheat-field}}}
  lines: [{stops: [[300, 100], [240, -100]]}]
)");
    }

    static void ExpectAt(const Vec3& point, float x, float z) {
        EXPECT_LT(glm::distance(point, Vec3(x, 0, z)), 0.1f) << point.x << ", " << point.z;
    }
};

TEST_F(YardBuilder, ATurnedZoneStillMeetsTheTrunks) {
    const Ref<TrainStation> first = SpawnYard()->Find("Zone/Station0")->GetComponent<TrainStation>();
    const Spline& reception = *first->GetSpline();
    EXPECT_EQ(first->UniqueId(), "GS_9_1");
    ExpectAt(reception.Evaluate(0).Position, 190, 240);
    ExpectAt(reception.Evaluate(first->StationPoint()).Position, 26, -24);
    ExpectAt(reception.Evaluate(first->TrainExitPercentage()).Position, 170, -240);
}

TEST_F(YardBuilder, StopsComeInDrivingOrderOnTheSideWhereTheyWereWritten) {
    const Ref<GameObject> line = SpawnYard()->Find("RS_1");
    const Vec3 first = line->Find("Substation0")->Position();
    const Vec3 second = line->Find("Substation1")->Position();
    EXPECT_NEAR(first.z, -100, 0.1);
    EXPECT_LT(first.x, 270);
    EXPECT_NEAR(second.z, 100, 0.1);
    EXPECT_GT(second.x, 270);
}

TEST_F(YardBuilder, AShortTrunkIsRefused) {
    EXPECT_THAT([&] { SpawnYard("[[0, -240], [200, -240]]"); },
                ::testing::ThrowsMessage<DataError>(::testing::HasSubstr("a trunk of at least 255 units")));
}

} // namespace
} // namespace Testing
