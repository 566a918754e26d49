/*
 * Guides the steered miner through a stored sequence of steps, one point of interest at a time.
 * Entering the zone loads the record and starts the current step: after a wait, one routine keeps
 * the line and arrow in place while another measures the distance to the goal. Arrival closes the
 * step, saves the next index and tries to start that step. Leaving the zone stops the routines but
 * not the progress, so the same step begins again on the next entry.
 */
#include "game/production/resources/ResourceOnboardingHandler.h"

#include "engine/content/Fields.h"
#include "engine/nav/NavAgent.h"
#include "engine/spline/Spline.h"
#include "game/production/mine/Miner.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(ResourceOnboardingHandler);

namespace {

constexpr double k_CheckSeconds = 0.2;
constexpr float k_ArrowHeight = 6;

} // namespace

void ResourceOnboardingHandler::OBConfig::Describe(Fields& fields) {
    fields.Required("PointOfInterest", PointOfInterest);
    fields("WaitTime", WaitTime);
    fields("DistanceCheck", DistanceCheck);
    fields("TriggerManually", TriggerManually);
}

void ResourceOnboardingHandler::Payload::Describe(Fields& fields) {
    fields("IsOnboardingComplete", IsOnboardingComplete);
    fields("ActiveOBIndex", ActiveOBIndex);
}

void ResourceOnboardingHandler::Describe(Fields& fields) {
    fields("m_FarmerOBDict", m_FarmerOBDict);
    fields.Required("m_ArrowTM", m_ArrowTM);
    fields.Required("m_SplineComputer", m_SplineComputer);
    fields.Required("m_SplineObj", m_SplineObj);
}

void ResourceOnboardingHandler::Initialise(Ref<Miner> miner) {
    m_FarmerTM = &miner->Agent->Object();
}

void ResourceOnboardingHandler::OnExit() {
    CloseOB();
}

// False during the wait before a step, because the distance check starts only together with the
// line and arrow.
bool ResourceOnboardingHandler::IsGuiding() const {
    return m_CollisionCheckRoutine.IsRunning();
}

void ResourceOnboardingHandler::CheckForOB() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(KEY_FARMER_OB);
    if (!m_Payload->IsOnboardingComplete)
        StartOB(false);
}

// A call while a step is already on its way starts nothing more.
void ResourceOnboardingHandler::StartOB(bool triggeredManually) {
    // The record comes from CheckForOB and the miner from Initialise, so PlayNextOB does nothing
    // before both have run.
    if (!m_Payload || !m_FarmerTM)
        return;
    // The stored index picks the letter, so 2 means C. An index outside the letters, or a letter
    // with no entry, starts nothing.
    const OBConfig* config = m_FarmerOBDict.Find(static_cast<FarmerOBType>(m_Payload->ActiveOBIndex));
    if (m_Payload->ActiveOBIndex < 0 ||
        m_Payload->ActiveOBIndex >= static_cast<int>(EnumValues<FarmerOBType>().size()) || !config)
        return;
    m_CurrentOBConfig = *config;
    // A manual step that is reached automatically only clears the guide; it then waits for
    // PlayNextOB.
    if (!m_CurrentOBConfig.TriggerManually || triggeredManually) {
        if (m_WaitRoutine.IsRunning() || m_CollisionCheckRoutine.IsRunning())
            return;
        m_PointOfInterest = m_CurrentOBConfig.PointOfInterest;
        m_WaitRoutine = StartRoutine(WaitBeforeStart(m_CurrentOBConfig.WaitTime));
    } else {
        CloseOB();
    }
}

Routine ResourceOnboardingHandler::WaitBeforeStart(float seconds) {
    co_await Seconds(seconds);
    m_ArrowTM->SetActive(true);
    m_SplineObj->SetActive(true);
    // ArrowRoutine first waits for the end of the frame, so the points are set here once to keep
    // the old line from showing.
    SetNodePositions();
    m_ArrowRoutine = StartRoutine(ArrowRoutine());
    m_CollisionCheckRoutine = StartRoutine(CollisionCheckRoutine());
    m_WaitRoutine = {};
}

void ResourceOnboardingHandler::SetNodePositions() {
    if (!m_FarmerTM || !m_PointOfInterest)
        return;
    const Vec3 from = m_FarmerTM->Position();
    const Vec3 to = m_PointOfInterest->Position();
    m_SplineComputer->SetPoints({from, to});
    m_ArrowTM->SetPosition(to + Axis::Up * k_ArrowHeight);
}

Routine ResourceOnboardingHandler::ArrowRoutine() {
    while (true) {
        co_await EndOfFrame();
        SetNodePositions();
    }
}

Routine ResourceOnboardingHandler::CollisionCheckRoutine() {
    while (true) {
        co_await Seconds(k_CheckSeconds);
        if (m_FarmerTM && m_PointOfInterest &&
            glm::distance(m_FarmerTM->Position(), m_PointOfInterest->Position()) < m_CurrentOBConfig.DistanceCheck) {
            MarkOBStepComplete();
            co_return;
        }
    }
}

void ResourceOnboardingHandler::MarkOBStepComplete() {
    // Clears the handles first; otherwise StartOB would find the distance check still running and
    // return.
    CloseOB();
    if (!m_Payload)
        return;
    Payload& payload = *m_Payload;
    ++payload.ActiveOBIndex;
    // With three entries, finishing index 1 saves 2 and goes on to C. Finishing index 2 gives 3,
    // which equals the count, so the guide is stored as complete.
    if (payload.ActiveOBIndex < m_FarmerOBDict.Count()) {
        Save();
        StartOB(false);
    } else {
        payload.IsOnboardingComplete = true;
        Save();
    }
}

void ResourceOnboardingHandler::CloseOB() {
    m_ArrowRoutine.Stop();
    m_CollisionCheckRoutine.Stop();
    m_WaitRoutine.Stop();
    m_ArrowRoutine = m_CollisionCheckRoutine = m_WaitRoutine = {};
    m_SplineObj->SetActive(false);
    m_ArrowTM->SetActive(false);
}

void ResourceOnboardingHandler::Save() const {
    if (m_Payload)
        TovakSDK::DB->SetPayload(KEY_FARMER_OB, *m_Payload);
}

} // namespace Tovak
