#pragma once

#include "platform/Value.h"
#include "platform/services/Reply.h"

namespace Platform {

// What accounts, documents, cloud analytics and crash reports stand on.
class CloudBackend {
public:
    virtual ~CloudBackend() = default;

    // An error is the name of the status that keeps the backend from running on this device.
    virtual void CheckDependencies(Reply<> done) = 0;
};

// Collections and document ids in turn: {"users", userId, "support-tickets", ticketId}.
using DocumentPath = std::vector<std::string>;

// The cloud's database of maps. A player can reach only {"users", their own id} and what lies under it.
class CloudDocuments {
public:
    virtual ~CloudDocuments() = default;

    // A document that does not exist is a success with a null value.
    virtual void Get(DocumentPath path, Reply<Value> done) = 0;

    // Replaces the whole document.
    virtual void Set(DocumentPath path, Value document, Reply<> done) = 0;

    // A field set to this is stored as the time of the write: {"seconds", "nanoseconds"} since 1970, UTC.
    static Value ServerTimestamp() { return Value::Map({{"$serverTimestamp", true}}); }
};

} // namespace Platform
