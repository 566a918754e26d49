/*
 * Provides two hidden menus that open on a long press. CheatSystem listens to touch once the game
 * scene has loaded, times the press in Update, and adds the typed amount of coins when it is
 * applied. CheatMenuSystem listens while it is enabled and times only touches over the UI. In
 * both, the finger handlers just record the press, and the frame update decides when to open the
 * canvas.
 */
#include "game/ui/dormant/CheatSystem.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/wallet/CurrencyManager.h"

#include <charconv>
#include <cmath>

namespace Tovak {

REGISTER_CLASS(CheatSystem);
REGISTER_CLASS(CheatMenuSystem);

namespace {

// Long enough for any amount a developer would want.
constexpr size_t k_LongestAmount = 24;

} // namespace

void CheatSystem::Describe(Fields& fields) {
    fields.Required("m_CheatCanvas", m_CheatCanvas);
    fields.Required("m_CurrencyInputField", m_CurrencyInputField);
    fields.Required("m_ApplyButton", m_ApplyButton);
    fields.Required("m_CloseButton", m_CloseButton);
    fields("m_LongPressTime", m_LongPressTime);
    fields.Check(m_LongPressTime >= 0, "m_LongPressTime", "not negative");
    fields.Method<std::string>("Type", [this](const std::string& character) { TypeCharacter(character); });
    fields.Method("Erase", [this] { EraseCharacter(); });
}

void CheatSystem::Init() {
    m_CheatCanvas->SetActive(false);
    // Init can run twice, as it hides the canvas and Start calls it whenever the canvas is hidden.
    // The flag keeps the buttons from being connected again.
    if (!m_IsWired) {
        m_ApplyButton->OnClick.Connect(this, &CheatSystem::OnApplyButtonClicked);
        m_CloseButton->OnClick.Connect(this, &CheatSystem::OnCloseButtonClicked);
        m_IsWired = true;
    }
    if (TovakSDK::Events)
        TovakSDK::Events->AddListener(this, {TovakEvent::Core::GameSceneLoaded});
    Log::Info("CheatSystem: Initialized as ITovakManager");
}

void CheatSystem::Start() {
    // Placed in a scene rather than under the SDK object, it starts itself.
    if (!m_CheatCanvas->IsActive())
        Init();
}

void CheatSystem::OnEvent(TovakEvent event, const IEventData&) {
    if (event == TovakEvent::Core::GameSceneLoaded)
        StartTouchListening();
}

void CheatSystem::StartTouchListening() {
    // A later scene load sends the event again, and the handlers must not be connected twice.
    if (m_IsListeningToTouch)
        return;
    Input::Get().OnFingerDown.Connect(this, &CheatSystem::HandleFingerDown);
    Input::Get().OnFingerUp.Connect(this, &CheatSystem::HandleFingerUp);
    m_IsListeningToTouch = true;
    Log::Info("CheatSystem: Started listening to touch input");
}

void CheatSystem::StopTouchListening() {
    if (!m_IsListeningToTouch)
        return;
    Input::Get().OnFingerDown.Disconnect(this, &CheatSystem::HandleFingerDown);
    Input::Get().OnFingerUp.Disconnect(this, &CheatSystem::HandleFingerUp);
    m_IsListeningToTouch = false;
    // The release of a finger still down will no longer be heard, so the press is dropped here;
    // otherwise Update would go on timing it.
    m_IsPressed = false;
    Log::Info("CheatSystem: Stopped listening to touch input");
}

void CheatSystem::OnDisable() {
    StopTouchListening();
}

void CheatSystem::OnDestroy() {
    StopTouchListening();
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
    Log::Info("CheatSystem: Cleaned up on destroy");
}

void CheatSystem::HandleFingerDown(const Finger&) {
    // A second finger does not restart the clock; time counts from the first.
    if (m_IsPressed)
        return;
    m_IsPressed = true;
    m_PressStartTime = Time::Now();
}

void CheatSystem::HandleFingerUp(const Finger&) {
    m_IsPressed = false;
}

void CheatSystem::Update() {
    // With a press time of 3, a press at 10 opens the menu in the first update at 13 or later. The
    // press is then cleared, so after closing it takes a new one to open the menu again.
    if (m_IsPressed && !m_CheatMenuEnabled && Time::Now() - m_PressStartTime >= m_LongPressTime) {
        ShowCheatMenu();
        m_IsPressed = false;
    }
}

void CheatSystem::ShowCheatMenu() {
    m_CheatCanvas->SetActive(true);
    m_CheatMenuEnabled = true;
    SetField("");
}

void CheatSystem::CloseCheatMenu() {
    m_CheatCanvas->SetActive(false);
    m_CheatMenuEnabled = false;
}

void CheatSystem::TypeCharacter(std::string_view character) {
    const std::string text = m_CurrencyInputField->PlainText();
    // Text that would pass the limit is dropped whole: at 23 one more character fits, at 24 none
    // does.
    if (text.size() + character.size() <= k_LongestAmount)
        SetField(text + std::string(character));
}

void CheatSystem::EraseCharacter() {
    std::string text = m_CurrencyInputField->PlainText();
    // Calling pop_back on an empty string is undefined.
    if (!text.empty())
        text.pop_back();
    SetField(text);
}

void CheatSystem::SetField(std::string_view text) {
    m_CurrencyInputField->SetText(text);
}

// Takes the whole text or nothing: " 250 " gives 250 and "0" gives 0, while "12a", "-5" and an
// empty text give no value.
std::optional<double> CheatSystem::ParseAmount(std::string_view text) {
    // The cast matters because isspace is undefined for negative char values.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    double value = 0;
    // from_chars skips no leading white space, hence the trimming above. It stops at the first
    // character it cannot use, so the end is compared to catch a tail such as the "a" in "12a".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    // A wallet holds no NaN, no infinity and no debt.
    if (!std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

void CheatSystem::OnApplyButtonClicked() {
    const std::optional<double> amount = ParseAmount(m_CurrencyInputField->PlainText());
    if (!amount) {
        Log::Warning("CheatSystem: Invalid currency amount entered");
        return;
    }
    if (!TovakSDK::Instance()) {
        Log::Error("CheatSystem: TovakSDK.Instance is null");
        return;
    }
    if (!TovakSDK::Currency) {
        Log::Error("CheatSystem: Could not find CurrencyManager");
        return;
    }
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, *amount);
    Log::Info("CheatSystem: Added {0} coins via cheat system", *amount);
    // Cleared only after success: a refused amount stays for correction, and a second tap cannot
    // add the same one again.
    SetField("");
}

void CheatMenuSystem::Describe(Fields& fields) {
    fields.Required("m_CheatCanvas", m_CheatCanvas);
    fields("m_SceneIndex", m_SceneIndex);
    fields("m_HoldTime", m_HoldTime);
    fields.Method("CloseCheatMenu", [this] { CloseCheatMenu(); });
}

// Each enabling connects what the matching OnDisable disconnects, so no flag is needed here.
void CheatMenuSystem::OnEnable() {
    Input::Get().OnFingerDown.Connect(this, &CheatMenuSystem::HandleFingerDown);
    Input::Get().OnFingerUp.Connect(this, &CheatMenuSystem::HandleFingerUp);
}

void CheatMenuSystem::OnDisable() {
    Input::Get().OnFingerDown.Disconnect(this, &CheatMenuSystem::HandleFingerDown);
    Input::Get().OnFingerUp.Disconnect(this, &CheatMenuSystem::HandleFingerUp);
    // No release can arrive after disconnecting, so the touch is forgotten now.
    m_InTouch = false;
}

void CheatMenuSystem::HandleFingerDown(const Finger& finger) {
    if (!finger.IsOverUi)
        return;
    // Unlike in CheatSystem, another finger over the UI restarts the clock.
    m_TouchStartTime = Time::Now();
    m_InTouch = true;
}

void CheatMenuSystem::HandleFingerUp(const Finger&) {
    m_InTouch = false;
}

void CheatMenuSystem::LateUpdate() {
    // The comparison is strict, so a hold of exactly m_HoldTime is not yet enough.
    if (m_InTouch && Time::Now() - m_TouchStartTime > m_HoldTime)
        m_CheatCanvas->SetActive(true);
}

void CheatMenuSystem::CloseCheatMenu() {
    m_CheatCanvas->SetActive(false);
}

} // namespace Tovak
