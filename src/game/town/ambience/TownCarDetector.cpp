/*
 * Reports car bodies that cross a trigger. A detector filters colliders by tag and signals its
 * area, and the handler repeats the signals of its detectors as its own. The handler relays
 * nothing until its Init has run, because the connections are made there.
 */
#include "game/town/ambience/TownCarDetector.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/sdk/Bindings.h"

namespace Tovak {

REGISTER_CLASS(TownCarDetector);
REGISTER_CLASS(TownCarDetectionHandler);

namespace {

bool IsCarBody(const Collider& collider) {
    return collider.Object().Tag() == EnumName(Bindings::Tags::CarBody);
}

} // namespace

void TownCarDetector::Describe(Fields& fields) {
    fields("m_Area", m_Area);
}

void TownCarDetector::OnTriggerEnter(Collider& other) {
    if (IsCarBody(other))
        OnEntered(m_Area);
}

void TownCarDetector::OnTriggerExit(Collider& other) {
    if (IsCarBody(other))
        OnExited(m_Area);
}

void TownCarDetectionHandler::Describe(Fields& fields) {
    fields("m_CarBodyDetectionDictionary", m_CarBodyDetectionDictionary);
}

void TownCarDetectionHandler::Init() {
    for (const auto& [area, detector] : m_CarBodyDetectionDictionary) {
        // The key replaces the area that the detector loaded from its own fields.
        detector->Init(area);
        detector->OnEntered.Connect(this, &TownCarDetectionHandler::HandleTriggerEntered);
        detector->OnExited.Connect(this, &TownCarDetectionHandler::HandleTriggerExited);
    }
}

} // namespace Tovak
