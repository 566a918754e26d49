/*
 * Forwards the game's analytics calls to one provider, so that callers need not know which
 * services receive them. Init selects the provider and starts it, and must run before any other
 * call, because the forwarding methods use m_provider without a check. They add no filtering,
 * queueing or error handling; all of that is up to the provider.
 */
#include "game/services/online/Stats.h"

#include "engine/content/Fields.h"
#include "game/services/online/GAFirebaseStats.h"

namespace Tovak {

REGISTER_CLASS(Stats);
REGISTER_CLASS(NullStats);
REGISTER_CLASS(ZumikaStats);

void Stats::Describe(Fields& fields) {
    // Declared as required because Init uses the reference without testing it.
    fields.Required("m_gaFirebaseStats", m_gaFirebaseStats);
}

void Stats::Init() {
    // The only place that chooses the provider. The conversion to the interface needs the full
    // class, which the header only declares, hence the include above.
    m_provider = m_gaFirebaseStats;
    m_provider->Init();
}

void Stats::SetUserId(std::string_view userId) {
    m_provider->SetUserId(userId);
}

void Stats::SetABTestCustomDimension(int treatmentValue) {
    m_provider->SetABTestCustomDimension(treatmentValue);
}

void Stats::StartRetentionLogging() {
    m_provider->StartRetentionLogging();
}

void Stats::PublishMainProgression(std::string_view dim1, std::string_view dim2, std::string_view dim3) {
    m_provider->PublishMainProgression(dim1, dim2, dim3);
}

// The defaults for the optional levels come from the declaration in the header, so the provider
// gets all six arguments, with levels left out by the caller arriving as absent.
void Stats::PublishProgression(std::string_view dim1, Dimension dim2, Dimension dim3, Dimension dim4, Dimension dim5,
                               bool sendFirebase) {
    m_provider->PublishProgression(dim1, dim2, dim3, dim4, dim5, sendFirebase);
}

void Stats::PublishResourceSource(int amount, std::string_view itemType, std::string_view itemId) {
    m_provider->PublishResourceSource(amount, itemType, itemId);
}

void Stats::PublishResourceSink(int amount, std::string_view itemType, std::string_view itemId) {
    m_provider->PublishResourceSink(amount, itemType, itemId);
}

void Stats::PublishChestPurchase(std::string_view chestType, int value) {
    m_provider->PublishChestPurchase(chestType, value);
}

void Stats::PublishGachaUpgrade(std::string_view cardName, int newLevel, float value) {
    m_provider->PublishGachaUpgrade(cardName, newLevel, value);
}

void Stats::PublishIAPPurchase(std::string_view currency, int priceCents, std::string_view itemId) {
    m_provider->PublishIAPPurchase(currency, priceCents, itemId);
}

void Stats::PublishRVShown(std::string_view placementId) {
    m_provider->PublishRVShown(placementId);
}

void Stats::PublishInterstitialShown() {
    m_provider->PublishInterstitialShown();
}

// The parameters are passed on by reference, without a copy.
void Stats::LogBQEvent(std::string_view eventName, const Platform::EventParameters& parameters) {
    m_provider->LogBQEvent(eventName, parameters);
}

} // namespace Tovak
