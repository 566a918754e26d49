#pragma once

#include "platform/services/Analytics.h"

namespace Platform {

struct AttributedPurchase {
    std::string ProductId;
    std::string CurrencyCode;
    int Quantity = 1;
    double UnitPrice = 0;
    std::string TransactionId;
};

// The service that measures which campaign brought an install, and what the install earns.
class Attribution {
public:
    virtual ~Attribution() = default;

    // Events are cached from Start on. Connect opens a session, at start and after every pause.
    virtual void Start(const std::string& key, bool withDebugLogs) = 0;
    virtual void Connect() = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;

    // An empty value sends the name alone.
    virtual void SendEvent(std::string_view name, std::string_view value) = 0;
    virtual void SendPurchase(const AttributedPurchase& purchase) = 0;
    virtual void SendAdImpression(std::string_view json) = 0;
};

// An advertising network's own log of what players do.
class AppEvents {
public:
    virtual ~AppEvents() = default;

    virtual void Initialize(Reply<> ready) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void EnableAdvertiserIdCollection() = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(std::string_view name, std::optional<float> value, EventParameters parameters) = 0;
};

} // namespace Platform
