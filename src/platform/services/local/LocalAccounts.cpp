#include "platform/services/local/LocalAccounts.h"

#include "platform/Device.h"

namespace Platform {

namespace {

constexpr std::string_view k_CurrentUser = "currentUser";
constexpr std::string_view k_LinkedUser = "linkedUser";

} // namespace

void LocalSignIn::Authenticate(std::function<void(SignInStatus)> done) {
    Answer({.Call = "authenticate", .IsCancellable = true}, [this, done = std::move(done)](Outcome outcome) {
        if (outcome != Outcome::Ok)
            return Call(done, outcome == Outcome::Cancel ? SignInStatus::Cancelled : SignInStatus::Failed);
        if (!IsAuthenticated())
            m_AccessCode = Context().Device.NewGuid();
        Call(done, SignInStatus::Success);
    });
}

void LocalSignIn::RequestAccessCode(Reply<std::string> done) {
    Serve({"request-access-code"}, std::move(done), [this] {
        if (!IsAuthenticated())
            throw std::runtime_error("the player is not signed in");
        return m_AccessCode;
    });
}

LocalAccounts::LocalAccounts(const StandInContext& context, const LocalSignIn& signIn)
    : StandIn(context, "accounts"), m_SignIn(signIn), m_File(context.DataFolder / "accounts.json"),
      m_State(m_File.Load()) {}

std::optional<CloudUser> LocalAccounts::CurrentUser() const {
    const std::string id = Stored(k_CurrentUser);
    if (id.empty())
        return std::nullopt;
    return CloudUser{id, id != Stored(k_LinkedUser)};
}

void LocalAccounts::SignInAnonymously(Reply<CloudUser> done) {
    Serve({"sign-in-anonymously"}, std::move(done), [this] {
        const std::optional<CloudUser> user = CurrentUser();
        return user ? *user : Become("", false);
    });
}

void LocalAccounts::SignIn(const GamesCredential& credential, Reply<CloudUser> done) {
    Serve({"sign-in"}, std::move(done), [this, credential] {
        Verify(credential);
        return Become(Stored(k_LinkedUser), true);
    });
}

void LocalAccounts::Link(const GamesCredential& credential, Reply<CloudUser> done) {
    Serve({"link"}, std::move(done), [this, credential] {
        Verify(credential);
        const std::string id = Stored(k_CurrentUser);
        if (id.empty())
            throw std::runtime_error("nobody is signed in");
        if (const std::string linked = Stored(k_LinkedUser); !linked.empty() && linked != id)
            throw std::runtime_error("the games account belongs to another user");
        return Become(id, true);
    });
}

void LocalAccounts::SignOut() {
    Note("sign-out");
    m_State.Take(k_CurrentUser);
    m_File.Store(m_State);
}

std::string LocalAccounts::Stored(std::string_view key) const {
    const Value* value = m_State.Find(key);
    return value && value->IsText() ? value->AsText() : "";
}

void LocalAccounts::Verify(const GamesCredential& credential) const {
    if (!m_SignIn.Issued(credential.AccessCode))
        throw std::runtime_error("the credential is not valid");
}

CloudUser LocalAccounts::Become(std::string id, bool isLinked) {
    Value state = m_State;
    if (id.empty())
        id = NewId(state);
    state.Set(k_CurrentUser, id);
    if (isLinked)
        state.Set(k_LinkedUser, id);
    if (!m_File.Store(state))
        throw std::runtime_error("the account cannot be stored");
    m_State = std::move(state);
    return {id, !isLinked};
}

} // namespace Platform
