/*
 * Reads the last quit time once on waking and replaces it only when the game quits, so during a
 * session the elapsed time runs from the previous quit.
 */
#include "game/sdk/progress/SessionManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(SessionManager);

void SessionManager::Payload::Describe(Fields& fields) {
    fields("LastQuitTime", LastQuitTime);
}

void SessionManager::OnAwake() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(SessionKey);
}

void SessionManager::SaveData() {
    m_Payload.LastQuitTime = DateTime::Now();
    TovakSDK::DB->SetPayload(SessionKey, m_Payload);
}

} // namespace Tovak
