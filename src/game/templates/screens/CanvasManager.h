#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/sdk/core/Singletons.h"
#include "game/ui/IUIObject.h"

namespace Tovak {

class SuccessMessageUI;

NAMED_ENUM(CanvasType, StartScreen, GameScene, GameOverSuccessScreen, GameOverFailScreen);

// One of the level templates' full screens.
class CanvasEntity : public Component {
public:
    void Describe(Fields& fields) override;

    Tovak::CanvasType CanvasType() const { return m_CanvasType; }

    // Fills in what the screen shows of the level's end, and shows or hides it.
    void Paint(std::string_view customMessage, int coinCount);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    Tovak::CanvasType m_CanvasType = Tovak::CanvasType::StartScreen;
    bool m_ShowAppreciation = true;
    Ref<SuccessMessageUI> m_Appreciation;
    bool m_ShowCoinEffect = true;
    Ref<GameObject> m_CoinEffect;
    Ref<Label> m_CoinValueText;
    bool m_ShowCustomMessage = true;
    Ref<Label> m_CustomText;
};

// Shows one of the four screens of a level: start, play, won and lost. Once the level is won or lost no other screen
// can be asked for, until the scene loads again.
class CanvasManager : public SingletonMB<CanvasManager> {
public:
    void Describe(Fields& fields) override;

    void SwitchCanvas(CanvasType type, std::string_view customMessage = {}, int coinCount = 0);
    void SwitchCanvasAfter(CanvasType type, float time, std::string customMessage = {}, int coinCount = 0);
    void TestCanvasChange(CanvasType type) { _SwitchCanvas(type, {}, 0); }

    // Bound to the start and next buttons. Next plays the scene again: the next attempt, or the next level.
    void _Handle_Button_Start();
    void _Handle_Button_Next();

    bool IsGameOver() const { return m_IsGameOver; }
    Ref<CanvasEntity> CurrentCanvasEntity() const { return m_CurrentCanvasEntity; }

protected:
    void Awake() override;
    void Start() override;

private:
    void _SwitchCanvas(CanvasType type, std::string_view customMessage, int coinCount);
    void _CheckAndUpdateGameOver(CanvasType expectedType);

    std::vector<Ref<CanvasEntity>> m_CanvasEntities;
    Ref<CanvasEntity> m_CurrentCanvasEntity;
    OrderedMap<CanvasType, Ref<CanvasEntity>> m_CanvasTypeToEntityDict;
    bool m_IsGameOver = false;
};

// "Level 3", for the level that the controller in charge plays.
class LevelNumberUI : public IUIObject {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<Label> m_LevelTM;
};

// A widget without behaviour of its own.
class SimpleUI : public IUIObject {};

// A word of praise for a won level, picked each time it shows.
class SuccessMessageUI : public IUIObject {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<Label> m_MessageTM;
    std::vector<std::string> m_Appreciations{"AWESOME!",   "YOU ROCK!", "INCREDIBLE!", "WOW!",
                                             "ON A ROLL!", "SWEET!",    "CLEANED!",    "AMAZING!"};
};

// A pointer that swings over zones of reward multipliers until the player takes one.
class MultiplierMeter : public Component {
public:
    struct Zone {
        int multiplier = 1;
        Ref<Label> text;
        // The greatest swing angle that still belongs to the zone.
        int angleToZone = 0;

        void Describe(Fields& fields);
    };

    int coinsEarnedInLevel = 0;
    int pickedMultiplier = 2;

    void Describe(Fields& fields) override;

    void CollectMultiplier();
    void Stop();
    void DisableButtons();
    int GetActiveMultipier() const { return zones.at(static_cast<std::size_t>(activeZone)).multiplier; }
    int ActiveZone() const { return activeZone; }

    // From 1 to 179 over a swing.
    float SwingAngle() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Update() override;

    Ref<GameObject> transform_Pointer;
    float m_ForwardTime = 0;
    float m_BackwardTime = 0;
    Engine::Ease m_ForwardEase = Engine::Ease::Linear;
    Engine::Ease m_BackwardEase = Engine::Ease::Linear;
    std::vector<Zone> zones;
    Ref<Label> m_CoinValue;
    Ref<Label> m_ActualCoinsValue;
    Ref<Button> m_MultiplierButton;
    Ref<Button> m_NoThanksButton;
    int activeZone = 0;
    Tween pointerTween;
    bool m_Stop = false;
};

} // namespace Tovak
