/*
 * Plays the SDK's visual and haptic feedback in a simulated world and checks what a player would
 * notice after a given time. The tests share a fixture that first runs past the prewarm, then
 * drive the SDK's managers or spawn their own from YAML. Nothing happens between two checks unless
 * a test moves the clock with Run, in seconds, or with Step, in frames. The order of request,
 * elapsed time and check is therefore what each test is about.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Environment.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/effects/ParticleManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/feedback/FeedbackManager.h"
#include "game/sdk/feedback/TextToastManager.h"
#include "game/sdk/feedback/TextToastUI.h"
#include "game/sdk/palettes/PaletteManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/settings/SettingsManager.h"
#include "game/services/store/IAPManager.h"
#include "platform/Host.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;
using Bindings::Particles;

class Effects : public Testing::SdkTest {
protected:
    // Lets the prewarm pass.
    Effects() { Run(2); }

    // Returns an empty reference when the manager turns the request down, as it does during a
    // cool-off, so callers must check it before they look inside.
    static Ref<ParticleSystem> Play(Particles id) { return TovakSDK::FX->PlayFXPersistent(id, {}); }
    // The cast is to a reference, so a device of another class throws std::bad_cast instead of
    // giving a count that means nothing.
    int Haptics() { return dynamic_cast<Platform::ScriptedDevice&>(World().Host().GetDevice()).HapticCount; }
};

TEST_F(Effects, EveryEffectShowsSomethingAndAllButTheLoopGoBack) {
    EXPECT_EQ(Haptics(), 0);
    for (const Particles id : EnumValues<Particles>()) {
        // The copy is still readable more than four seconds later, because a finished effect is
        // switched off and not destroyed.
        const Ref<ParticleSystem> copy = Play(id);
        // Ends the test at the first effect that gives no copy, since the lines below dereference
        // it.
        ASSERT_TRUE(copy) << EnumName(id);
        Run(0.3);
        EXPECT_GT(copy->ParticleCount(), 0) << EnumName(id);
        EXPECT_GT(copy->Object().LocalScale().x, 0.5f) << EnumName(id);
        Run(4);
        // By now 4.3 seconds have passed. Sleeping is the one loop and must still be active, while
        // the others must have ended and gone inactive by themselves.
        EXPECT_EQ(copy->Object().IsActive(), id == Particles::Sleeping) << EnumName(id);
    }
}

TEST_F(Effects, AnEffectCoolsOff) {
    EXPECT_TRUE(Play(Particles::Upgrade));
    Step();
    // One frame after the first play the same effect is refused. Another 0.3 seconds later it is
    // accepted again, so the cool-off lies between those two times.
    EXPECT_FALSE(Play(Particles::Upgrade));
    Run(0.3);
    EXPECT_TRUE(Play(Particles::Upgrade));
}

TEST_F(Effects, ALoopEndsWhenItIsReturnedOrItsSceneGoes) {
    const Ref<ParticleSystem> returned = Play(Particles::Sleeping);
    // Both requests fall into the same frame and both must give a copy, so the cool-off that holds
    // back Upgrade must not apply here.
    const Ref<ParticleSystem> forgotten = Play(Particles::Sleeping);
    TovakSDK::FX->ReturnFX(returned);
    EXPECT_FALSE(returned->IsPlaying());
    EXPECT_TRUE(forgotten->IsPlaying());
    // The empty scene replaces the one in which the loop was started. Nobody returned this copy,
    // so the change of scene has to stop it.
    LoadScene("objects: []");
    EXPECT_FALSE(forgotten->IsPlaying());
}

TEST_F(Effects, TheNextEraHasItsOwnCoins) {
    const Ref<ParticleSystem> gold = Play(Particles::CoinBurst);
    // The address is taken now because the copy no longer exists after the level is completed. It
    // is compared later and never dereferenced.
    const ParticleEffect* goldEffect = &gold->Effect();
    TovakSDK::GameLevel->CompleteLevel();
    Step();
    // The old era's copy is destroyed and not kept for reuse, otherwise the next burst could still
    // show the old coins.
    EXPECT_FALSE(gold);
    EXPECT_NE(&Play(Particles::CoinBurst)->Effect(), goldEffect);
}

TEST_F(Effects, AOneOffIsPlacedWithItsOffsetAndDestroysItself) {
    AddFile("test/dust.yaml", "{particles: dust, components: {DestroyParticleAfter: }}");
    const Ref<ParticleManager> manager = Spawn(R"(
components:
  ParticleManager:
    particlesConfiguration: [{particle: Upgrade, particleSystem: "template:test/dust", positionOffset: [0, 1, 0]}])")
                                             ->GetComponent<ParticleManager>();
    manager->Init();
    // The last argument delays the effect by a second, so the copy is looked for after 1.2
    // seconds.
    manager->PlayParticleAfter(Particles::Upgrade, {5, 0, 5}, 1);
    Run(1.2);
    const Ref<ParticleSystem> copy = Scenes::Get().FindFirst<ParticleSystem>();
    // The requested place (5, 0, 5) plus the configured offset (0, 1, 0) gives (5, 1, 5).
    EXPECT_EQ(copy->Object().Position(), Vec3(5, 1, 5));
    Run(2);
    EXPECT_FALSE(copy);
}

TEST_F(Effects, HapticsAreSpacedOutAndHeedTheSetting) {
    // The requests fall at 0, 0.1 and 0.25 seconds. The second follows the first too closely and
    // is dropped, which leaves two. The last pause of 0.3 seconds rules out the spacing as the
    // reason why the request after the loop is dropped.
    for (const double pause : {0.1, 0.15, 0.3}) {
        TovakSDK::Haptic->PlayHaptic(HapticPreset::Success);
        Run(pause);
    }
    EXPECT_EQ(Haptics(), 2);
    TovakSDK::Settings->SetCanPlayHaptik(false);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::Success);
    EXPECT_EQ(Haptics(), 2);
}

TEST_F(Effects, ToastsStayOnScreenPlayWhilePausedAndAreReused) {
    // The anchor sits in the top right corner, where a long toast centred on it would run off the
    // screen.
    const Ref<GameObject> screen = Spawn("{canvas: 0, children: [{rect: {anchor: top-right, size: 50}}]}");
    const auto show = [&](int count) {
        for (int i = 0; i < count; ++i)
            TovakSDK::Toast->Show("A rather long notice", screen->Child(0).GetComponent<RectTransform>());
    };
    // With game time stopped, the toasts can only move and end if they run on unscaled time.
    Time::SetScale(0);
    show(7);
    Step(50);
    const std::vector<Ref<TextToastUI>> toasts = Scenes::Get().FindAll<TextToastUI>();
    ASSERT_EQ(toasts.size(), 7u);
    // Max is the upper right corner of the toast, the one that would leave the screen first at
    // this anchor.
    EXPECT_TRUE(Screen::Get().SafeArea().Contains(toasts[0]->GetComponent<RectTransform>()->ScreenRect().Max));
    Step(15);
    EXPECT_TRUE(Scenes::Get().FindAll<TextToastUI>().empty());

    show(7);
    // Killing the tweens cuts the toasts off halfway. They must still switch themselves off, or
    // they would stay on screen for good.
    Tween::KillAll();
    EXPECT_TRUE(Scenes::Get().FindAll<TextToastUI>().empty());
    // Still seven objects after fourteen toasts, so the second batch reused those of the first.
    EXPECT_EQ(Scenes::Get().FindAll<TextToastUI>(Inactive::Include).size(), 7u);
}

TEST_F(Effects, AToastRisesFromItsAnchorsPivotAndNeedsNeitherTextNorGroup) {
    // The toast has neither a label nor a canvas group, so showing it must cope without both.
    AddFile("test/bare-toast.yaml", "{rect: [100, 40], components: {TextToastUI: }}");
    const Ref<GameObject> screen = Spawn(R"(
canvas: 0
components: {TextToastManager: {m_ToastRoot: ., m_ToastPrefab: "template:test/bare-toast", m_PoolSize: 1}}
children: [{rect: {size: 100, pivot: [0, 0]}}])");
    const Ref<TextToastManager> toasts = screen->GetComponent<TextToastManager>();
    toasts->Init();
    Step();
    // The pivot [0, 0] puts the anchor's position in its lower left corner. A toast that started
    // from the centre of the 100 by 100 rect would be 50 off on both axes.
    const Ref<RectTransform> anchor = screen->Child(0).GetComponent<RectTransform>();
    toasts->Show("Hello", anchor);
    const Ref<TextToastUI> toast = screen->GetComponentInChildren<TextToastUI>();
    ASSERT_TRUE(toast);
    EXPECT_NEAR(toast->Object().Position().x, anchor->Object().Position().x, 0.01f);
    EXPECT_NEAR(toast->Object().Position().y, anchor->Object().Position().y, 0.01f);
    Run(1.8);
    // At the end of its life the toast has risen by 120 and is inactive, with its last position
    // still in place.
    EXPECT_NEAR(toast->Object().Position().y, anchor->Object().Position().y + 120, 0.01f);
    EXPECT_FALSE(toast->Object().IsActive());
}

TEST_F(Effects, ADancingTextShowsForASecond) {
    TovakSDK::Feedback->TestDancingText();
    Run(0.9);
    EXPECT_TRUE(Scenes::Get().FindFirst<DancingTextFeedback>());
    Run(0.2);
    EXPECT_FALSE(Scenes::Get().FindFirst<DancingTextFeedback>());
}

TEST_F(Effects, TheWidthClampKeepsItsMarginsAndGivesUpAFight) {
    const Ref<GameObject> parent = Spawn("{rect: 100, children: [{rect: 10, components: {UIMaxWidthClamp: }}]}");
    RectTransform& element = RectTransform::Of(parent->Child(0));
    // The margins take 80 and the limit is 900: 600 leaves 520, 1000 would leave 920 and is cut to
    // 900, and 60 would leave -20 and becomes 0. The element starts at 10, so the clamp also
    // widens it.
    for (const auto& [room, width] : {std::pair(60.f, 0.f), {600, 520}, {1000, 900}}) {
        RectTransform::Of(*parent).SetWidth(room);
        Step();
        EXPECT_EQ(element.Width(), width);
    }
    // Something else sets the width to 300 before each frame. The clamp puts 900 back eight times
    // and then yields, so that two writers don't undo each other's work forever.
    for (int fight = 1; fight <= 10; ++fight) {
        element.SetWidth(300);
        Step();
        EXPECT_EQ(element.Width(), fight <= 8 ? 900 : 300);
    }
}

TEST_F(Effects, TheRoyalPurchaseHidesAnElement) {
    const Ref<GameObject> offer = Spawn("components: {UIHideForRoyalPlayer: }");
    EXPECT_TRUE(offer->IsActive());
    // The flag is set before the event because the element reacts inside TriggerEvent. No frame
    // passes before the check.
    TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED = true;
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::ProductPurchased);
    EXPECT_FALSE(offer->IsActive());
}

TEST_F(Effects, PalettesTakeTurnsWithTheirScenery) {
    const Ref<GameObject> object = Spawn(R"(
components:
  Environment:
  PaletteManager:
    m_PaletteConfigs:
      DefaultLevels:
        LoopEvery: 2
        PaletteDataSet:
          - {EnvironemntObject: Day, Palette: {FogColor: [1, 0, 0], ColorConfigs: {Unknown: "#ffffff"}}}
          - EnvironemntObject: Night
            Palette: {FogColor: [0, 0, 1], SkyBoxMaterial: {colors: {_Color: [0, 0, 0.2]}}}
children: [{name: Day, active: false}, {name: Night, active: false}])");
    const Ref<PaletteManager> palettes = object->GetComponent<PaletteManager>();
    constexpr auto world = PaletteManager::PaletteWorld::DefaultLevels;
    palettes->Init();
    // With LoopEvery at 2 each palette lasts two turns: turns 0 and 1 are Day, 2 and 3 are Night,
    // and turn 4 wraps round to Day.
    for (const bool isNight : {false, false, true, true, false}) {
        palettes->ApplyPaletteFor(world);
        EXPECT_EQ(Environment::Current().Haze.B, isNight);
        // Day has no sky material, so its return in the last turn must also clear the sky that
        // Night has set.
        EXPECT_EQ(Environment::Current().Sky, isNight ? std::optional(Color{0, 0, 0.2f}) : std::nullopt);
        EXPECT_EQ(object->Find("Night")->IsActive(), isNight);
        EXPECT_EQ(object->Find("Day")->IsActive(), !isNight);
        palettes->IncrementPaletteFor(world);
    }
    // World numbers count from one, so world 4 is turn 3, and 3 / 2 = 1 picks Night. Counted from
    // zero it would be Day.
    palettes->ApplyPaletteBasedOnWorldNumber(world, 4);
    EXPECT_EQ(Environment::Current().Haze.B, 1);
}

} // namespace
