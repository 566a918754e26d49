#include "platform/services/local/LocalAccounts.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/SoundFields.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr std::string_view k_CurrentUser = "currentUser";
constexpr std::string_view k_LinkedUser = "linkedUser";
constexpr std::string_view k_IdsIssued = "idsIssued";
// Written by a sign-out, so that a file without a current user is told from one that lost it.
constexpr std::string_view k_SignedOut = "signedOut";

bool IsTrue(const Value& value) {
    return value.IsBool() && value.AsBool();
}

// Every user id is made by NewId, as "local-", a part of a guid, "-" and the count of ids issued; any other text would
// sign the player into a user that has none of their cloud document.
bool IsUserId(const Value& value) {
    constexpr std::string_view k_Prefix = "local-";
    if (!IsNonEmptyText(value) || !value.AsText().starts_with(k_Prefix))
        return false;
    const std::string_view id = value.AsText();
    const std::size_t dash = id.rfind('-');
    const std::string_view number = id.substr(dash + 1);
    return dash > k_Prefix.size() && !number.empty() && number.size() < 20 && number.front() != '0' &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

// Every file of a player who has had a user counts the ids that it gave out, and one that holds no count, as `{}`, is
// damaged while a backup holds one.
DurableFile AccountsFile(const std::filesystem::path& folder) {
    return DurableFile(folder / "accounts.json", {std::string(k_IdsIssued)});
}

// A damaged file would sign the player into a new user, whose cloud document holds none of their purchases, overrides
// and grants, so whatever the file lost is taken from its backups.
Value LoadAccounts(const DurableFile& file) {
    std::string text;
    Value state = file.Load(&text);
    const Value* signedOut = state.Find(k_SignedOut);
    const ExpectedField fields[] = {
        {k_IdsIssued, "a count", IsCount},
        {k_CurrentUser, "a user id", IsUserId, !signedOut || !IsTrue(*signedOut)},
        {k_LinkedUser, "a user id", IsUserId, false},
        {k_SignedOut, "true", IsTrue, false},
    };
    // The file is written when a user is made or linked, which may be once in a player's life; a sound one that has no
    // backup yet is given one.
    std::error_code missing;
    if (MendFields(file, state, text, fields) ||
        (!text.empty() && !std::filesystem::exists(WithSuffix(file.Path(), ".bak"), missing)))
        file.Store(state);
    return state;
}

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
    : StandIn(context, "accounts"), m_SignIn(signIn), m_File(AccountsFile(context.DataFolder)),
      m_State(LoadAccounts(m_File)) {}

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
    m_State.Set(k_SignedOut, true);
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
    state.Take(k_SignedOut);
    if (isLinked)
        state.Set(k_LinkedUser, id);
    if (!m_File.Store(state))
        throw std::runtime_error("the account cannot be stored");
    m_State = std::move(state);
    return {id, !isLinked};
}

} // namespace Platform
