#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/core/IManager.h"
#include "game/tutorials/HighlightType.h"
#include "game/tutorials/Tutorial.h"

#include <optional>

namespace Tovak {

class TutorialMarker;
class WayBack;

// The hand that shows the player where to tap or hold. There is one, so each call replaces what was shown before.
// The hand stays on its target as the camera or the panel moves, and shows only while a finger could get at the target
// there: with no camera shot under way, on the screen, under nothing else, and not greyed out. While a place in the
// town that it points at is out of sight, the way back leads there.
//
//     GameManager::Instance()->GetManager<TutorialManager>()->PointAt(button, UISpace::Screen, WithoutArrowTap);
class TutorialManager : public Component, public IManager {
public:
    static constexpr std::string_view Key_TutorialManager = "TutorialManager_Key";
    static constexpr std::string_view DBKey() { return Key_TutorialManager; }

    Ref<TutorialMarker> TutorialUIMarker;
    Signal<Tutorial> OnTutorialComplete;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    bool IsTutorialComplete(Tutorial tutorial) const { return m_Payload.CompletedTutorials.Contains(tutorial); }
    void MarkTutorialComplete(Tutorial tutorial);

    // The text is a key; it stands at `infoTextPos` from the foot of the screen, or
    // in the middle for a zero position.
    void PointAt(Ref<GameObject> transform, UISpace space, HighlightType highlightType,
                 Tutorial tutorial = Tutorial::None);
    void HoldAt(Ref<GameObject> transform, UISpace space, Tutorial tutorial, std::string_view infoText,
                Vec3 infoTextPos);
    void DisablePointing();

    // When the time is up these hide the hand, wherever it points by then.
    RoutineHandle HoldAtForTime(Ref<GameObject> transform, UISpace space, Tutorial tutorial, std::string infoText,
                                float time, Vec3 infoTextPos);
    Routine HoldRoutine(Ref<GameObject> transform, UISpace space, Tutorial tutorial, std::string infoText, float time,
                        Vec3 infoTextPos);

    // The hand follows its target by itself; these place it once more at once.
    void UpdateHand(const GameObject& target);
    void UpdateHandWorldTransform(const GameObject& target);

    // Whom the hand was last shown for, and where on the screen it points while it shows.
    Tutorial ActiveTutorial() const { return m_ActiveTutorial; }
    std::optional<Vec2> HandPoint() const;
    // What the hand is aimed at, whether or not a finger could get at it now.
    Ref<GameObject> AimedAt() const { return m_Target; }
    bool IsHandHolding() const;

    // The arrow that leads back to what a guide points at in the town, which the feature tutorials share.
    Ref<Tovak::WayBack> WayBack() const { return m_WayBack; }

    // A box that closes in on the target while all around it darkens.
    void StartFocus(const GameObject& targetTransform, Vec3 boxScale, float duration, float targetAlpha,
                    Action onComplete);
    void EndFocus();

    // A reminder that stays when the hand has gone.
    void ShowFadedHoldTextAt(Vec3 pos);
    void HideFadedHoldText() { m_FadedHoldTextTM->SetActive(false); }

private:
    struct Payload {
        OrderedSet<Tutorial> CompletedTutorials;

        void Describe(Fields& fields);
    };

    void LateUpdate() override;
    void BeginPointing(Tutorial tutorial);
    void Highlight(Ref<GameObject> target, UISpace space, bool holdRelease, std::string_view text);
    void FollowTarget();
    bool IsTargetInReach() const;
    std::optional<Vec3> PlaceInTown() const;
    Ref<GameObject> ClaimInTheWay() const;
    void FollowClaim(const GameObject& claim);

    Ref<Canvas> m_Canvas;
    Ref<Tovak::WayBack> m_WayBack;
    Ref<GameObject> m_FadedHoldTextTM;
    // The claim of the welcome back after a time away, where the town has one.
    Ref<GameObject> m_WelcomeBackClaim;

    Payload m_Payload;
    Tutorial m_ActiveTutorial = Tutorial::None;
    Ref<GameObject> m_Target;
    UISpace m_Space = UISpace::Screen;
};

} // namespace Tovak
