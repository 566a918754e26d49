/*
 * Spaces the pieces of a train along a spline, each a fixed distance behind the one before. The
 * jump and the gradual step share one method: an unlimited distance and a full turn make the step
 * a jump.
 */
#include "game/trains/core/TownTrainMovementConfig.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "game/trains/core/TrainWagon.h"

namespace Tovak {

void TownTrainMovementConfig::Describe(Fields& fields) {
    fields.Required("TrainPieces", TrainPieces);
    fields.Required("OffsetDistance", OffsetDistance);
    fields.Required("TravelDistance", TravelDistance);
    fields.Check(TravelDistance > 0, "TravelDistance", "a distance above 0");
}

GameObject& TownTrainMovementConfig::HeadTransform() const {
    return TrainPieces.at(0)->Object();
}

std::vector<Ref<TrainWagon>> TownTrainMovementConfig::GetWagons() const {
    // With fewer than two pieces the iterators below would not form a valid range.
    if (TrainPieces.size() <= 2)
        return {};
    return {TrainPieces.begin() + 1, TrainPieces.end() - 1};
}

void TownTrainMovementConfig::PlacePieces(const Spline& spline, double headPercent) const {
    MovePieces(spline, headPercent, std::numeric_limits<float>::infinity(), 1);
}

void TownTrainMovementConfig::MovePieces(const Spline& spline, double headPercent, float distance,
                                         float turnShare) const {
    const Curve& curve = spline.WorldCurve();
    const double spacing = OffsetDistance / curve.Length();
    for (std::size_t index = 0; index < TrainPieces.size(); ++index) {
        GameObject& piece = TrainPieces[index]->Object();
        // On a curve of 100 units with an OffsetDistance of 5, a head at 0.5 puts the next pieces
        // at 0.45 and 0.40. With the head at 0.03 the second piece would get -0.02 and is held at
        // 0, so pieces gather at the start of the spline.
        const SplineSample place = curve.Evaluate(Clamp01(headPercent - spacing * static_cast<double>(index)));
        piece.SetPositionAndRotation(MoveTowards(piece.Position(), place.Position, distance),
                                     Slerp(piece.Rotation(), place.Rotation(), turnShare));
    }
}

} // namespace Tovak
