/*
 * Builds a snapshot of the running game as one Value map. Look starts it with the clock, passes
 * the same map to DescribeGame for the state of the game, then adds errors, visible texts, audit
 * findings and reachable targets. The file-local helpers turn each piece into plain maps and
 * lists. A service that does not exist yet yields null or an empty container instead of dropping
 * its key, so a reader can count on each key being there.
 */
#include "playtest/Look.h"

#include "engine/core/Time.h"
#include "engine/ui/UiAudit.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "playtest/Driver.h"

namespace Playtest {

using Platform::Value;
using Tovak::TovakSDK;

namespace {

Value Describe(const Target& target) {
    return Value::Map({{"name", target.Name},
                       {"label", target.Label},
                       {"x", Engine::RoundToInt(target.Pixel.x)},
                       {"y", Engine::RoundToInt(target.Pixel.y)},
                       {"enabled", target.IsEnabled}});
}

Value Describe(const std::vector<Engine::UiFault>& faults) {
    Value list = Value::List();
    for (const Engine::UiFault& fault : faults)
        list.Append(Value::Map({{"where", fault.Where}, {"text", fault.Text}, {"why", fault.Why}}));
    return list;
}

Value DescribeWallet() {
    Value wallet = Value::Map();
    // Without the currency service the wallet stays an empty map, not null, so looking up a coin
    // in it finds nothing instead of a balance of zero.
    if (TovakSDK::Currency)
        for (const auto currency : Engine::EnumValues<Tovak::Bindings::Currency>())
            wallet.Set(Engine::EnumName(currency), TovakSDK::Currency->GetCurrencyCount(currency));
    return wallet;
}

Value DescribeHint() {
    const std::optional<Vec2> pixel = HintPixel();
    if (!pixel)
        return Value();
    return Value::Map(
        {{"x", Engine::RoundToInt(pixel->x)}, {"y", Engine::RoundToInt(pixel->y)}, {"hold", IsHintAHold()}});
}

// Null where the town has none to give, as in a later era.
Value DescribeOnboarding() {
    const Engine::Ref<Tovak::OnboardingManager> onboarding = TovakSDK::Onboarding;
    return onboarding ? Value(onboarding->IsOnboardingComplete()) : Value();
}

Value MissingKeys() {
    const Engine::Ref<Tovak::LocalizationManager> localization = TovakSDK::Localization;
    const std::vector<std::string> keys = localization ? localization->MissingKeys() : std::vector<std::string>();
    return Value::List({keys.begin(), keys.end()});
}

} // namespace

// Rounds to the nearest thousandth, halves away from zero: 12.34567 becomes 12345.67, then 12346,
// then 12.346.
double ToThousandths(double number) {
    return std::round(number * 1000) / 1000;
}

void DescribeGame(Value& answer) {
    answer.Set("era", TovakSDK::GameLevel ? Value(TovakSDK::GameLevel->CurrentLevelNumber()) : Value());
    answer.Set("wallet", DescribeWallet());
    answer.Set("hint", DescribeHint());
    answer.Set("onboarded", DescribeOnboarding());
    answer.Set("played", TovakSDK::DB ? Value(ToThousandths(TovakSDK::DB->GetTotalPlayTimeSeconds())) : Value());
}

Value Look(const Driver& driver) {
    Value answer = Value::Map();
    answer.Set("time", ToThousandths(Engine::Time::Now()));
    DescribeGame(answer);
    answer.Set("errors", driver.ErrorCount());

    const std::vector<std::string> texts = VisibleTexts();
    answer.Set("texts", Value::List({texts.begin(), texts.end()}));
    answer.Set("missing_keys", MissingKeys());
    // One audit feeds all six lists below, so they describe the same moment.
    const Engine::UiAudit audit = Engine::UiAudit::Take();
    answer.Set("clipped", Describe(audit.Clipped));
    answer.Set("missing_glyphs", Describe(audit.MissingGlyphs));
    answer.Set("overlaps", Describe(audit.Overlaps));
    answer.Set("out_of_reach", Describe(audit.OutOfReach));
    answer.Set("placeholders", Describe(audit.Placeholders));
    answer.Set("sticks_out", Describe(audit.SticksOut));
    // Set returns a reference to the stored list, and the loop fills it in place. No other key is
    // set on the answer while that reference is in use.
    Value& targets = answer.Set("targets", Value::List());
    for (const Target& target : ReachableTargets())
        targets.Append(Describe(target));
    return answer;
}

} // namespace Playtest
