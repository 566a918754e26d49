/*
 * Turns each report into a named entry with its details and hands it to Accept, which the five
 * classes share through StandIn. Names such as "event" and "user-id" recur between classes, so the
 * service name that each constructor passes is what tells their lines apart. Two classes also keep
 * a flag that their Initialize sets; the reports do not look at it, so one made before
 * initialization is accepted like the rest.
 */
#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/local/StandIn.h"

// The stand-ins that only listen: all they do with a report is write it to the journal.
namespace Platform {

class LocalCloudAnalytics final : public CloudAnalytics, public StandIn {
public:
    explicit LocalCloudAnalytics(const StandInContext& context) : StandIn(context, "analytics") {}

    void LogEvent(std::string_view name, EventParameters parameters) override {
        // The parameters go into a map of their own, so one that is called "name" or "time" cannot
        // collide with the keys of the line itself.
        Accept("event", {{"name", name}, {"parameters", Value::Map(std::move(parameters))}});
    }
    void SetUserId(std::string_view id) override { Accept("user-id", {{"id", id}}); }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        Accept("user-property", {{"name", name}, {"value", value}});
    }
};

class LocalGameplayAnalytics final : public GameplayAnalytics, public StandIn {
public:
    explicit LocalGameplayAnalytics(const StandInContext& context) : StandIn(context, "gameplay") {}

    void Initialize() override {
        // The comparison comes first and its result is then or-ed in, so the flag only ever goes
        // from false to true: an Ok followed by a failed second attempt leaves it true.
        Answer({"initialize"}, [this](Outcome outcome) { m_IsInitialized |= outcome == Outcome::Ok; });
    }
    bool IsInitialized() const override { return m_IsInitialized; }

    void SetUserId(std::string_view id) override { Accept("user-id", {{"id", id}}); }
    void SetCustomDimension(std::string_view value) override { Accept("custom-dimension", {{"value", value}}); }
    void TrackAdImpressions() override { Accept("track-ad-impressions"); }

    void LogProgressionComplete(std::string_view first, std::string_view second, std::string_view third,
                                std::optional<int> score) override {
        // The list keeps the three dimensions in order, with an empty one still holding its place.
        // A missing score is written as null, which keeps it distinct from a score of 0.
        Accept("progression",
               {{"dimensions", Value::List({first, second, third})}, {"score", score ? Value(*score) : Value()}});
    }
    void LogDesign(std::string_view id, float value) override { Accept("design", {{"id", id}, {"value", value}}); }
    void LogResource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                     std::string_view itemId) override {
        // Direction is carried by the flow alone: the amount is written as it was given, with no
        // sign added for a sink.
        Accept("resource", {{"flow", flow == ResourceFlow::Source ? "source" : "sink"},
                            {"currency", currency},
                            {"amount", amount},
                            {"itemType", itemType},
                            {"itemId", itemId}});
    }
    void LogBusiness(std::string_view currency, int hundredths, std::string_view itemType, std::string_view itemId,
                     std::string_view cartType) override {
        // The amount stays in hundredths of the currency, so a price of 4.99 appears as 499.
        // Divide by 100 before comparing it with the unit price of an attributed purchase, if that
        // one is in whole units.
        Accept("business", {{"currency", currency},
                            {"amount", hundredths},
                            {"itemType", itemType},
                            {"itemId", itemId},
                            {"cartType", cartType}});
    }
    void LogAdShown(AdKind kind, std::string_view adServiceName, std::string_view placement) override {
        Accept("ad-shown", {{"kind", kind == AdKind::Rewarded ? "rewarded" : "interstitial"},
                            {"adService", adServiceName},
                            {"placement", placement}});
    }

private:
    bool m_IsInitialized = false;
};

class LocalAttribution final : public Attribution, public StandIn {
public:
    explicit LocalAttribution(const StandInContext& context) : StandIn(context, "attribution") {}

    // The first argument is left unnamed and out of the entry; only the choice about debug logs is
    // put down.
    void Start(const std::string&, bool withDebugLogs) override { Accept("start", {{"debugLogs", withDebugLogs}}); }
    void Connect() override { Accept("connect"); }
    void SetCustomerUserId(std::string_view id) override { Accept("user-id", {{"id", id}}); }

    void SendEvent(std::string_view name, std::string_view value) override {
        Accept("event", {{"name", name}, {"value", value}});
    }
    void SendPurchase(const AttributedPurchase& purchase) override {
        // Quantity and unit price are written side by side and no total is worked out, so a reader
        // of the line has to multiply them.
        Accept("purchase", {{"product", purchase.ProductId},
                            {"currency", purchase.CurrencyCode},
                            {"quantity", purchase.Quantity},
                            {"unitPrice", purchase.UnitPrice},
                            {"transaction", purchase.TransactionId}});
    }
    // The text is passed on as one string and not parsed, so its quotes are escaped inside the
    // line and a reader must parse it a second time to reach its fields.
    void SendAdImpression(std::string_view json) override { Accept("ad-impression", {{"json", json}}); }
};

class LocalAppEvents final : public AppEvents, public StandIn {
public:
    explicit LocalAppEvents(const StandInContext& context) : StandIn(context, "app-events") {}

    void Initialize(Reply<> ready) override {
        Serve({"initialize"}, std::move(ready), [this] {
            // Set before the value is returned, so a `ready` that receives a value already finds
            // IsInitialized true. The monostate carries no data, but it fills the result, which is
            // what makes it count as a success.
            m_IsInitialized = true;
            return std::monostate();
        });
    }
    bool IsInitialized() const override { return m_IsInitialized; }

    void EnableAdvertiserIdCollection() override { Accept("enable-advertiser-id"); }
    void ActivateApp() override { Accept("activate"); }
    void LogEvent(std::string_view name, std::optional<float> value, EventParameters parameters) override {
        // As with a progression's score, null stands for no value and 0 for a value of zero.
        Accept("event", {{"name", name},
                         {"value", value ? Value(*value) : Value()},
                         {"parameters", Value::Map(std::move(parameters))}});
    }

private:
    bool m_IsInitialized = false;
};

class LocalCrashReporter final : public CrashReporter, public StandIn {
public:
    explicit LocalCrashReporter(const StandInContext& context) : StandIn(context, "crashes") {}

    // The choice is recorded and not kept in the object, so the later reports are written the same
    // way whichever was chosen.
    void SetUncaughtErrorsFatal(bool areFatal) override { Accept("uncaught-errors", {{"fatal", areFatal}}); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        // The key goes under "name". Setting the same key twice makes two entries, since nothing
        // here replaces the earlier one; the later entry holds the current value.
        Accept("custom-key", {{"name", key}, {"value", value}});
    }
    void ReportNonFatal(std::string_view message) override { Accept("non-fatal", {{"message", message}}); }
};

} // namespace Platform
