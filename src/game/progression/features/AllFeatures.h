/*
 * Declares the handlers that turn a feature's unlock state into visible effects. Each handler
 * takes two calls, OnSilentEnable to apply the feature quietly and OnUnlock to announce it. Two
 * intermediate classes make these final and route them to one private Enable, so a concrete
 * feature supplies only its effect and the base keeps the repeat rules. Those bases differ in what
 * happens after the announcement: one still accepts quiet calls but no second announcement, the
 * other refuses quiet calls but would announce again.
 */
#pragma once

#include "game/progression/features/FeatureFactory.h"

// The handler of each feature. Handlers save nothing, and are made afresh for every game scene.
namespace Tovak::AllFeatures {

// Does nothing. It serves the features whose owners watch for the unlock themselves.
class DefaultFeatureHandler : public IFeature {
public:
    explicit DefaultFeatureHandler(FeatureID featureId) : m_FeatureId(featureId) {}

    FeatureID FeatureId() const final { return m_FeatureId; }
    void OnSilentEnable() override {}
    void OnUnlock() override {}

private:
    FeatureID m_FeatureId;
};

// Tells Enable which call it came from: Silent from OnSilentEnable, Announced from OnUnlock.
enum class Manner { Silent, Announced };

// Is announced once at most, and can be applied quietly at any time.
class AnnouncedOnceFeature : public DefaultFeatureHandler {
public:
    using DefaultFeatureHandler::DefaultFeatureHandler;

    // Leaves m_IsUnlocked untouched, so a quiet call neither uses up the one announcement nor is
    // blocked by it. Enable must therefore tolerate being repeated.
    void OnSilentEnable() final { Enable(Manner::Silent); }
    void OnUnlock() final;

private:
    virtual void Enable(Manner manner) = 0;

    // Guards OnUnlock only. It lives in the handler, so a new handler can announce once more.
    bool m_IsUnlocked = false;
};

// Is applied quietly only until it has been announced.
class QuietUntilAnnouncedFeature : public DefaultFeatureHandler {
public:
    using DefaultFeatureHandler::DefaultFeatureHandler;

    void OnSilentEnable() final;
    void OnUnlock() final;

private:
    // Private but still overridable: features define the effect, and the base's two final methods
    // decide when it runs.
    virtual void Enable(Manner manner) = 0;

    // Guards OnSilentEnable only. Quiet calls before the unlock each run Enable; after it they do
    // nothing.
    bool m_IsUnlocked = false;
};

// The inherited constructor stays public although the using line sits in the private part, because
// inherited constructors keep the access they have in the base.
class ProfitBoostFeature final : public AnnouncedOnceFeature {
    using AnnouncedOnceFeature::AnnouncedOnceFeature;
    void Enable(Manner manner) override;
};

class SpeedBoostFeature final : public AnnouncedOnceFeature {
    using AnnouncedOnceFeature::AnnouncedOnceFeature;
    void Enable(Manner manner) override;
};

class MissionsFeature final : public AnnouncedOnceFeature {
    using AnnouncedOnceFeature::AnnouncedOnceFeature;
    void Enable(Manner manner) override;
};

class SagaMapFeature final : public AnnouncedOnceFeature {
    using AnnouncedOnceFeature::AnnouncedOnceFeature;
    void Enable(Manner manner) override;
};

class ShopFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

class StarterBundleFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

class InterstitialsFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

class PiggyFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

class RoyalAdsFirstTimeIngressFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

class RoyalAdsFirstTimeUpsellFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

class TimeTravellerFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

class VaultFastLaneFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

class VaultFeature final : public QuietUntilAnnouncedFeature {
    using QuietUntilAnnouncedFeature::QuietUntilAnnouncedFeature;
    void Enable(Manner manner) override;
};

// Derives from the default handler directly, so it has no Enable, no Manner and no flag.
class VaultEraStartFeature final : public DefaultFeatureHandler {
public:
    using DefaultFeatureHandler::DefaultFeatureHandler;

    void OnSilentEnable() override;
    // Both calls activate the offer in the same way, and each repeat reaches the offer again.
    void OnUnlock() override { OnSilentEnable(); }
};

// No player is offered free cash through the unlock.
class FreeCashFeature final : public DefaultFeatureHandler {
public:
    using DefaultFeatureHandler::DefaultFeatureHandler;

    static bool ShouldSkipFreeCashForExistingPlayer() { return true; }
};

} // namespace Tovak::AllFeatures
