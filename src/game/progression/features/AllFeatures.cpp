/*
 * Carries out each feature's unlock by calling the manager that owns the effect, such as the menu
 * bar, the missions, the shop offers or the vault. The shared OnSilentEnable and OnUnlock methods
 * decide whether the effect runs and hand a Manner to the feature's Enable. Enable then chooses
 * between plain activation and extras such as a tutorial or popup, though several features act
 * alike in both manners. Services are reached through TovakSDK's static pointers, so those a
 * feature uses must be set before its handler is called.
 */
#include "game/progression/features/AllFeatures.h"

#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/offers/IAPVaultEraStartOfferUI.h"
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"
#include "game/cards/vault/offers/VaultIAPHandler.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/eras/TimeTraveller.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/missions/MissionManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/InterstitialFrequencyManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/StarterBundle.h"
#include "game/services/store/piggy/PiggyManager.h"
#include "game/services/store/ui/IAPNoAdsOfferPopupUI.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/ui/hud/MenuBar.h"

namespace Tovak::AllFeatures {

namespace {

void ShowMenuItem(MenuBarItem item, Manner manner, Action onUnlocked = {}) {
    TovakSDK::Features->GetContext().MenuBar->UnlockAndShowMenuBarItem(item, std::move(onUnlocked),
                                                                       manner == Manner::Announced);
}

// An announced boost clears the view, flies in, and is then explained.
void ShowBoost(MenuBarItem item, Manner manner, Action playTutorial) {
    // The silent path drops playTutorial and leaves the camera and the current selection alone.
    if (manner == Manner::Silent) {
        ShowMenuItem(item, manner);
        return;
    }
    // The camera move and deselection are requested before the item is shown. The tutorial goes to
    // the menu bar as its onUnlocked callback and is not started here.
    TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::Default, .ForceDeselectUI = true});
    ShowMenuItem(item, manner, std::move(playTutorial));
}

} // namespace

void AnnouncedOnceFeature::OnUnlock() {
    // The exchange sets the flag before Enable runs and returns the old value. The first call
    // reads false and announces; a second reads true and does nothing, even if it comes from
    // inside Enable.
    if (!std::exchange(m_IsUnlocked, true))
        Enable(Manner::Announced);
}

void QuietUntilAnnouncedFeature::OnSilentEnable() {
    if (!m_IsUnlocked)
        Enable(Manner::Silent);
}

void QuietUntilAnnouncedFeature::OnUnlock() {
    // Set before Enable, so a silent enable that arrives during the announcement is already
    // skipped. The old value is not tested, so a second OnUnlock announces again.
    m_IsUnlocked = true;
    Enable(Manner::Announced);
}

void ProfitBoostFeature::Enable(Manner manner) {
    ShowBoost(MenuBarItem::ProfitBoost, manner, [] { TovakSDK::Tutorial->PlayTutorial(Tutorial::FreeProfitTutorial); });
}

void SpeedBoostFeature::Enable(Manner manner) {
    ShowBoost(MenuBarItem::SpeedBoost, manner, [] { TovakSDK::Tutorial->PlayTutorial(Tutorial::SpeedBoostTutorial); });
}

void MissionsFeature::Enable(Manner manner) {
    // Runs in both manners, and silent calls still get through after the announcement, so one
    // handler can call this more than once.
    TovakSDK::Missions->StartMissions();
    if (manner == Manner::Announced && TovakSDK::GameLevel->CurrentLevelNumber() == GameLevelManagerV2::k_FirstEra) {
        TovakSDK::Tutorial->PlayTutorial(Tutorial::MissionTutorial);
    }
}

void SagaMapFeature::Enable(Manner) {
    // Passes Silent whatever the caller asked for, so even the announced unlock shows the map's
    // item without an announcement.
    ShowMenuItem(MenuBarItem::Saga, Manner::Silent);
}

void ShopFeature::Enable(Manner manner) {
    ShowMenuItem(MenuBarItem::SHOP, manner);
}

void StarterBundleFeature::Enable(Manner) {
    TovakSDK::IAP->StarterBundle()->ActivateFeature();
}

void InterstitialsFeature::Enable(Manner) {
    TovakSDK::Ads->InterstitialFrequencyManager()->EnableFeature();
}

void PiggyFeature::Enable(Manner manner) {
    TovakSDK::Piggy->Activate(manner == Manner::Announced);
}

void RoyalAdsFirstTimeIngressFeature::Enable(Manner) {
    if (ABTestManager::IS_NO_ADS_ROYAL_ITERATION_AB_T1)
        TovakSDK::IAP->UI()->ShowIngress_NoAdsRoyalOffer();
}

void RoyalAdsFirstTimeUpsellFeature::Enable(Manner manner) {
    // A silent enable opens no popup, whereas the ingress feature above shows its entry in both
    // manners.
    if (manner == Manner::Announced && ABTestManager::IS_NO_ADS_ROYAL_ITERATION_AB_T1)
        TovakSDK::IAP->UI()->IAPRoyalNoAdsOfferPopupUI()->ShowOfferPopupOncePerSession({});
}

void TimeTravellerFeature::Enable(Manner) {
    TovakSDK::SagaMap->TimeTraveller()->Activate();
}

void VaultFastLaneFeature::Enable(Manner) {
    // The handler and its offer are tested in turn, so if either is absent the offer simply stays
    // inactive.
    if (ABTestManager::IS_VAULT_AB_T1)
        if (const Ref<VaultIAPHandler> offers = TovakSDK::IAP->VaultIAPHandler(); offers && offers->FastLaneOffer())
            offers->FastLaneOffer()->ActivateFeature();
}

void VaultEraStartFeature::OnSilentEnable() {
    if (ABTestManager::IS_VAULT_AB_T1)
        if (const Ref<VaultIAPHandler> offers = TovakSDK::IAP->VaultIAPHandler(); offers && offers->EraStartOffer())
            offers->EraStartOffer()->ActivateFeature();
}

void VaultFeature::Enable(Manner) {
    if (!ABTestManager::IS_VAULT_AB_T1)
        return;
    // A scene without the vault's button still opens the fast lane and the onboarding.
    if (const Ref<VaultUI> ui = TovakSDK::Vault ? TovakSDK::Vault->UI() : nullptr; ui && ui->IngressUI())
        ui->ShowIngress();
    // Goes through the feature system instead of activating the offer directly, and runs whether
    // or not the ingress was shown.
    TovakSDK::Features->ManualUnlock(FeatureID::VaultFastLane, false);
    // The manner is ignored, so a silent enable also starts the onboarding for as long as no draw
    // has been made.
    if (TovakSDK::Vault && !TovakSDK::Vault->HasDrawnBefore())
        TovakSDK::Tutorial->PlayTutorial(Tutorial::VaultOnboardingTutorial);
}

} // namespace Tovak::AllFeatures
