#include "game/sdk/TovakSDK.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "game/progression/xp/XPManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(TovakSDK);

namespace {

constexpr std::string_view USER_ID_KEY = "user_id";
constexpr std::string_view k_GameVersionKey = "GAME_VERSION";
constexpr int k_LeastFrameRate = 60;

// What a player of the earlier save layout is given for the progress that it cannot carry over.
struct MigrationGrant {
    int Experience;
    double Jewels;
};

std::optional<MigrationGrant> GrantForEarlierLayout() {
    if (!TovakSDK::DB->HasKey("PassengerStationZone_1"))
        return std::nullopt;
    switch (TovakSDK::GameLevel->CurrentLevelNumber()) {
    case 1: return TovakSDK::DB->HasKey("PassengerStationZone_2") ? MigrationGrant{8, 120} : MigrationGrant{4, 30};
    case 2: return MigrationGrant{14, 300};
    default: return std::nullopt;
    }
}

} // namespace

Ref<TovakSDK> TovakSDK::Instance() {
    if (!m_Instance)
        m_Instance = Scenes::Get().FindFirst<TovakSDK>();
    return m_Instance;
}

void TovakSDK::Describe(Fields& fields) {
    ManagerHost::Describe(fields);
    fields("m_InitOnAwake", m_InitOnAwake);
}

bool TovakSDK::IsManager(const Configurable& candidate) const {
    return dynamic_cast<const ITovakManager*>(&candidate) != nullptr;
}

std::vector<Ref<GameObject>> TovakSDK::PossibleCarriers() const {
    std::vector<Ref<GameObject>> children = Object().Children();
    std::erase_if(children, [](const Ref<GameObject>& child) { return !child->IsActive(); });
    return children;
}

void TovakSDK::Awake() {
    if (m_Instance && m_Instance != this) {
        Object().DestroyNow();
        return;
    }
    m_Instance = this;
    Setup();
    Object().KeepAcrossScenes();
}

void TovakSDK::Setup() {
    if (std::exchange(m_IsSDKInitialized, true))
        return;
    Platform::Device& device = World::Current().Host().GetDevice();
    device.SetTargetFrameRate(std::max(device.RefreshRate(), k_LeastFrameRate));
    LoadUserID();
    device.SetKeepAwake(true);

    // The scene registry is no manager and sits on this very object.
    for (const Ref<Component>& neighbour : Object().GetComponents<Component>())
        PublishedManagers::Add(neighbour);

    CollectManagers();
    if (!m_InitOnAwake)
        return;
    Init();
    PostInit();
    MigrateSave();
}

// The install id and the version that migrated the save are written at the first start. A preferences file without
// them, or with a value that the game never writes, takes them from its backups, so that the install keeps its id and
// a save is never migrated twice.
void TovakSDK::LoadUserID() {
    Platform::Host& host = World::Current().Host();
    const Platform::ExpectedField alwaysWritten[] = {
        {USER_ID_KEY, "a text that is not empty", Platform::IsNonEmptyText},
        {k_GameVersionKey, "a version", Platform::IsCount},
    };
    host.GetPreferences().Expect(alwaysWritten);
    m_UserID = host.GetPreferences().GetString(USER_ID_KEY);
    if (!m_UserID.empty())
        return;
    m_UserID = host.GetDevice().NewGuid();
    host.GetPreferences().SetString(USER_ID_KEY, m_UserID);
    host.GetPreferences().Save();
}

void TovakSDK::Init() {
    for (const Ref<Component>& manager : m_OrderedManagers) {
        manager.As<ITovakManager>()->Init();
        PublishedManagers::Add(manager);
    }
}

void TovakSDK::PostInit() {
    for (const Ref<Component>& manager : m_OrderedManagers)
        manager.As<ITovakManager>()->PostInit();
}

// Runs once for each install. The grant is committed before the mark, so that a crash in between cannot lose it.
void TovakSDK::MigrateSave() {
    Platform::Preferences& preferences = World::Current().Host().GetPreferences();
    if (preferences.GetInt(k_GameVersionKey, -1) != -1)
        return;
    if (const std::optional<MigrationGrant> grant = GrantForEarlierLayout()) {
        XP->CollectXPSilent(grant->Experience);
        Currency->SetCurrencyCount(Bindings::Currency::Jewel, grant->Jewels);
        DB->CommitDB();
    }
    preferences.SetInt(k_GameVersionKey, GAME_VERSION);
    preferences.Save();
}

void TovakSDK::GameReady() {
    Events->TriggerEvent(TovakEvent::Core::GameSceneLoaded);
}

void TovakSDK::RegisterGameManagerComponent(Ref<IManager> manager) {
    if (manager)
        PublishedManagers::Add(manager.As<Component>());
}

void TovakSDK::UnRegisterGameManagerComponent(Ref<IManager> manager) {
    PublishedManagers::Remove(manager.As<Component>());
}

void TovakSDK::AddAllNecessaryManagers() {
    for (const std::string_view name :
         {"DBManager", "EventManager", "CurrencyManager", "SettingsManager", "HapticManager", "ParticleManager"})
        AddManagerOfType(name);
    RefreshManagersList();
}

} // namespace Tovak
