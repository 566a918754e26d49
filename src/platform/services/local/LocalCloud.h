#pragma once

#include "platform/services/CloudBackend.h"
#include "platform/services/local/StandIn.h"

namespace Platform {

class Accounts;

class LocalCloud final : public CloudBackend, public StandIn {
public:
    explicit LocalCloud(const StandInContext& context) : StandIn(context, "cloud") {}

    void CheckDependencies(Reply<> done) override {
        Serve({.Call = "check-dependencies", .ScriptedError = "Unavailable"}, std::move(done));
    }
};

// One JSON file for each document, under "cloud" in the data folder. Every request goes to the disk, so a file can be
// edited while the game runs.
class LocalDocuments final : public CloudDocuments, public StandIn {
public:
    LocalDocuments(const StandInContext& context, const Accounts& accounts)
        : StandIn(context, "documents"), m_Accounts(accounts) {}

    // Where a document lies, whoever may read it.
    std::filesystem::path FileOf(const DocumentPath& path) const;

    void Get(DocumentPath path, Reply<Value> done) override;
    void Set(DocumentPath path, Value document, Reply<> done) override;

private:
    void CheckAccess(const DocumentPath& path) const;
    void ClearTheWayTo(const std::filesystem::path& file) const;
    Value Now() const;

    const Accounts& m_Accounts;
};

} // namespace Platform
