/*
 * Runs the screens of a level and the widgets on them. CanvasManager indexes its screens by type
 * in Awake, and each change of screen goes through _SwitchCanvas, which hides the current one,
 * paints the next and shows it. m_IsGameOver latches as soon as a won or lost screen is asked for
 * and blocks later requests from SwitchCanvas, SwitchCanvasAfter and the start button. The text
 * widgets refresh whenever they are enabled. MultiplierMeter works apart from the manager: its
 * pointer swings until Stop, and Update turns the angle into the active zone.
 */
#include "game/templates/screens/CanvasManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/data/Random.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/templates/levels/IGameController.h"

namespace Tovak {

REGISTER_CLASS(CanvasEntity);
REGISTER_CLASS(CanvasManager);
REGISTER_CLASS(LevelNumberUI);
REGISTER_CLASS(SimpleUI);
REGISTER_CLASS(SuccessMessageUI);
REGISTER_CLASS(MultiplierMeter);

namespace {

bool IsGameOverType(CanvasType type) {
    return type == CanvasType::GameOverSuccessScreen || type == CanvasType::GameOverFailScreen;
}

// The level of the controller in charge; none when no controller has put itself in place.
std::optional<int> ControllerLevel() {
    const Ref<TovakSDK> sdk = TovakSDK::Instance();
    if (!sdk || !sdk->Controller)
        return std::nullopt;
    return sdk->Controller->CurrentLevelNumber();
}

// Compared with a strict less-than: levels 1 and 2 get the fixed word, and level 3 is the first to
// pick from the list.
constexpr int k_LevelsThatAlwaysAmaze = 3;

} // namespace

void CanvasEntity::Describe(Fields& fields) {
    fields("m_CanvasType", m_CanvasType);
    fields("m_ShowAppreciation", m_ShowAppreciation);
    fields("m_Appreciation", m_Appreciation);
    fields("m_ShowCoinEffect", m_ShowCoinEffect);
    fields("m_CoinEffect", m_CoinEffect);
    fields("m_CoinValueText", m_CoinValueText);
    fields("m_ShowCustomMessage", m_ShowCustomMessage);
    fields("m_CustomText", m_CustomText);
}

void CanvasEntity::Paint(std::string_view customMessage, int coinCount) {
    // An empty message is written too, which clears whatever text the label had.
    if (m_CanvasType == CanvasType::GameOverFailScreen && m_ShowCustomMessage && m_CustomText)
        m_CustomText->SetText(customMessage);
    if (m_CanvasType != CanvasType::GameOverSuccessScreen)
        return;
    if (m_ShowAppreciation && m_Appreciation) {
        // Showing it again picks a new word.
        m_Appreciation->Object().SetActive(false);
        m_Appreciation->Object().SetActive(true);
    }
    if (m_ShowCoinEffect) {
        if (m_CoinValueText)
            m_CoinValueText->SetText(std::to_string(coinCount));
        if (m_CoinEffect)
            m_CoinEffect->SetActive(true);
    }
}

void CanvasManager::Describe(Fields& fields) {
    fields.Required("m_CanvasEntities", m_CanvasEntities);
    fields.Method("_Handle_Button_Start", [this] { _Handle_Button_Start(); });
    fields.Method("_Handle_Button_Next", [this] { _Handle_Button_Next(); });
}

void CanvasManager::Awake() {
    for (const Ref<CanvasEntity>& entity : m_CanvasEntities) {
        if (m_CanvasTypeToEntityDict.Contains(entity->CanvasType()))
            throw std::invalid_argument("the screen " + EnumName(entity->CanvasType()) + " is listed twice");
        m_CanvasTypeToEntityDict.Set(entity->CanvasType(), entity);
    }
}

void CanvasManager::Start() {
    // A won or lost screen may have been asked for before this runs and must stay. An earlier
    // switch to GameScene is not kept: the start screen replaces it.
    if (!m_IsGameOver)
        _SwitchCanvas(CanvasType::StartScreen, {}, 0);
}

void CanvasManager::_CheckAndUpdateGameOver(CanvasType expectedType) {
    if (IsGameOverType(expectedType))
        m_IsGameOver = true;
}

void CanvasManager::SwitchCanvas(CanvasType type, std::string_view customMessage, int coinCount) {
    if (m_IsGameOver)
        return;
    _CheckAndUpdateGameOver(type);
    _SwitchCanvas(type, customMessage, coinCount);
}

void CanvasManager::SwitchCanvasAfter(CanvasType type, float time, std::string customMessage, int coinCount) {
    if (m_IsGameOver)
        return;
    // The flag is set now, not when the screen appears. With a time of 2, a request made one
    // second later is already refused and IsGameOver is true.
    _CheckAndUpdateGameOver(type);
    // The callback owns its copy of the message, because a view could outlast the caller's text.
    // It uses _SwitchCanvas, since SwitchCanvas would return at once on the flag set above.
    After(time, [this, type, customMessage = std::move(customMessage), coinCount] {
        _SwitchCanvas(type, customMessage, coinCount);
    });
}

void CanvasManager::_SwitchCanvas(CanvasType type, std::string_view customMessage, int coinCount) {
    // Asking for the current screen again does nothing, so a new message or coin count is not
    // painted.
    if (m_CurrentCanvasEntity && m_CurrentCanvasEntity->CanvasType() == type)
        return;
    if (m_CurrentCanvasEntity)
        m_CurrentCanvasEntity->Hide();
    m_CurrentCanvasEntity = m_CanvasTypeToEntityDict.At(type);
    // Painting comes before showing, so the screen appears with its new text already in place.
    m_CurrentCanvasEntity->Paint(customMessage, coinCount);
    m_CurrentCanvasEntity->Show();
}

void CanvasManager::_Handle_Button_Start() {
    if (!m_IsGameOver)
        _SwitchCanvas(CanvasType::GameScene, {}, 0);
}

void CanvasManager::_Handle_Button_Next() {
    Scenes::Get().Load(Scenes::Get().CurrentName());
}

void LevelNumberUI::Describe(Fields& fields) {
    fields.Required("m_LevelTM", m_LevelTM);
}

void LevelNumberUI::OnEnable() {
    if (const std::optional<int> level = ControllerLevel())
        m_LevelTM->SetText("Level " + std::to_string(*level));
}

void SuccessMessageUI::Describe(Fields& fields) {
    fields.Required("m_MessageTM", m_MessageTM);
    fields("m_Appreciations", m_Appreciations);
}

void SuccessMessageUI::OnEnable() {
    // Without a controller the level counts as one of the first.
    const int level = ControllerLevel().value_or(1);
    if (level < k_LevelsThatAlwaysAmaze || m_Appreciations.empty())
        m_MessageTM->SetText("AMAZING!");
    else
        m_MessageTM->SetText(Random::Pick(m_Appreciations));
}

void MultiplierMeter::Zone::Describe(Fields& fields) {
    fields("multiplier", multiplier);
    fields("text", text);
    fields("angleToZone", angleToZone);
}

void MultiplierMeter::Describe(Fields& fields) {
    fields.Required("transform_Pointer", transform_Pointer);
    fields("m_ForwardTime", m_ForwardTime);
    fields("m_BackwardTime", m_BackwardTime);
    fields("m_ForwardEase", m_ForwardEase);
    fields("m_BackwardEase", m_BackwardEase);
    fields("zones", zones);
    fields("m_CoinValue", m_CoinValue);
    fields("m_ActualCoinsValue", m_ActualCoinsValue);
    fields("m_MultiplierButton", m_MultiplierButton);
    fields("m_NoThanksButton", m_NoThanksButton);
    fields("coinsEarnedInLevel", coinsEarnedInLevel);
    // Update falls back to index 3 and GetActiveMultipier looks that zone up, so fewer than four
    // would be out of range.
    fields.Check(zones.size() >= 4, "zones", "at least four zones");
    fields.Method("CollectMultiplier", [this] { CollectMultiplier(); });
    fields.Method("Stop", [this] { Stop(); });
    fields.Method("DisableButtons", [this] { DisableButtons(); });
}

void MultiplierMeter::OnEnable() {
    // Read once here, so coinsEarnedInLevel must be set before the meter is enabled. The
    // multiplied value is refreshed in Update instead.
    if (m_ActualCoinsValue)
        m_ActualCoinsValue->SetText(std::to_string(coinsEarnedInLevel));
}

void MultiplierMeter::Start() {
    if (m_Stop)
        return;
    // The swing turns back at -1 and not at 0, where SwingAngle would give 360 and land in the
    // last zone.
    pointerTween =
        TweenSequence(this)
            .Append(Tween::LocalRotate(transform_Pointer, Vec3(0, 0, -179), m_ForwardTime).Ease(m_ForwardEase))
            .Append(Tween::LocalRotate(transform_Pointer, Vec3(0, 0, -1), m_BackwardTime).Ease(m_BackwardEase))
            .Loops(Tween::k_Forever);
    for (const Zone& zone : zones)
        if (zone.text)
            zone.text->SetText("X" + std::to_string(zone.multiplier));
}

float MultiplierMeter::SwingAngle() const {
    // Negative turns read back as angles below 360: -179 comes back as 181 and gives 179, -1 as
    // 359 and gives 1.
    return 360 - ToEuler(transform_Pointer->LocalRotation()).z;
}

void MultiplierMeter::Update() {
    const float angle = SwingAngle();
    // The first limit that the angle does not pass wins, so the first three zones must be in
    // rising order. With limits 45, 90 and 135, an angle of 45 is in zone 0, 100 in zone 2 and 150
    // in zone 3, whose own limit is not read here.
    activeZone = 3;
    for (int i = 0; i < 3; ++i)
        if (angle <= static_cast<float>(zones[static_cast<std::size_t>(i)].angleToZone)) {
            activeZone = i;
            break;
        }
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (zones[i].text)
            zones[i].text->SetColor(static_cast<int>(i) == activeZone ? Color{0, 1, 0, 1} : Color{1, 1, 1, 1});
    if (m_CoinValue)
        m_CoinValue->SetText(std::to_string(GetActiveMultipier() * coinsEarnedInLevel));
}

void MultiplierMeter::CollectMultiplier() {
    // After Stop or DisableButtons a late press leaves pickedMultiplier as it was, which is 2 if
    // nothing was collected or assigned.
    if (m_Stop)
        return;
    Stop();
    // Uses the zone found by the last Update, the one the player saw lit.
    pickedMultiplier = GetActiveMultipier();
}

void MultiplierMeter::Stop() {
    m_Stop = true;
    pointerTween.Kill();
}

void MultiplierMeter::DisableButtons() {
    Stop();
    if (m_MultiplierButton)
        m_MultiplierButton->SetInteractable(false);
    if (m_NoThanksButton)
        m_NoThanksButton->SetInteractable(false);
}

} // namespace Tovak
