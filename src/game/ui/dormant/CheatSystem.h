#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"

#include <optional>

namespace Tovak {

// A developer's panel that adds coins: a finger held down long enough, once the game scene is up, opens it. The amount
// is typed on the panel's keys into its field.
class CheatSystem : public Component, public ITovakManager, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    void StartTouchListening();
    void StopTouchListening();
    bool IsListeningToTouch() const { return m_IsListeningToTouch; }

    void ShowCheatMenu();
    void CloseCheatMenu();
    bool IsCheatMenuOpen() const { return m_CheatMenuEnabled; }

    void OnApplyButtonClicked();
    void OnCloseButtonClicked() { CloseCheatMenu(); }

    // The field's keys: one character more, or one fewer.
    void TypeCharacter(std::string_view character);
    void EraseCharacter();

    // The amount that the field holds: a finite number that is not negative, written whole.
    static std::optional<double> ParseAmount(std::string_view text);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleFingerDown(const Finger& finger);
    void HandleFingerUp(const Finger& finger);
    void SetField(std::string_view text);

    Ref<GameObject> m_CheatCanvas;
    Ref<Label> m_CurrencyInputField;
    Ref<Button> m_ApplyButton;
    Ref<Button> m_CloseButton;
    float m_LongPressTime = 8;

    bool m_IsPressed = false;
    double m_PressStartTime = 0;
    bool m_CheatMenuEnabled = false;
    bool m_IsListeningToTouch = false;
    bool m_IsWired = false;
};

// A developer canvas that a finger held on the user interface opens.
class CheatMenuSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void CloseCheatMenu();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void HandleFingerDown(const Finger& finger);
    void HandleFingerUp(const Finger& finger);

    Ref<GameObject> m_CheatCanvas;
    int m_SceneIndex = 2;
    float m_HoldTime = 5;
    bool m_InTouch = false;
    double m_TouchStartTime = 0;
};

} // namespace Tovak
