#include "game/sdk/GameManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(GameManager);

namespace {

constexpr std::string_view FirstTimeCurrency = "First_Time_Currency";

} // namespace

void GameManager::Describe(Fields& fields) {
    BaseGameManager::Describe(fields);
    fields("m_FirstTimeCurrency", m_FirstTimeCurrency);
}

void GameManager::OnAwake() {
    Helper::DoItOnce(FirstTimeCurrency, [this] {
        TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, m_FirstTimeCurrency);
    });
}

void GameManager::OnAllAwakeDone() {
    TovakSDK::Instance()->GameReady();
}

} // namespace Tovak
