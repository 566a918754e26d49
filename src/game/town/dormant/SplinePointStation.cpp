/*
 * Loads a spline and a point on it after the base station's own fields.
 */
#include "game/town/dormant/SplinePointStation.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"

namespace Tovak {

REGISTER_CLASS(ReceptionWithSplineStation);
REGISTER_CLASS(SecurityCheckBigStation);
REGISTER_CLASS(SecurityCheckSmallStation);

void SplinePointStation::Describe(Fields& fields) {
    IStation::Describe(fields);
    fields("m_Spline", m_Spline);
    fields("m_StationPoint", m_StationPoint);
}

// The object's path in the message tells which station in the scene was called.
void SplinePointStation::Refuse() const {
    throw std::logic_error("service is not implemented for " + Object().Path());
}

} // namespace Tovak
