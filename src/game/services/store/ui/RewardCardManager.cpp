/*
 * Lends out reward cards from a pool with one queue per reward kind, and fills them in. Get takes
 * a waiting card or builds one from a template, moves it under the caller's parent and has it show
 * the entry; Release hides it and queues it again. Cards wait inactive, and Configure is what
 * turns them on. The kind stored on the card, not the entry, decides which queue it returns to.
 */
#include "game/services/store/ui/RewardCardManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/TextToastManager.h"
#include "game/sdk/support/LargeNumberCalculator.h"

namespace Tovak {

REGISTER_CLASS(RewardCardManager);
REGISTER_CLASS(RewardCardUI);

// Leaves the sprite key at None, so the card shows no icon unless the caller sets IconOverride on
// the result.
RewardEntry RewardEntry::OfGeneric(Bindings::Currency currency, double amount, std::string title,
                                   std::string toastText) {
    return {RewardKind::Generic,  amount, std::move(title), std::move(toastText), {}, currency, {},
            RewardSpriteKey::None};
}

void RewardCardManager::Describe(Fields& fields) {
    fields("m_KindPrefabs", m_KindPrefabs);
    fields("m_PoolRoot", m_PoolRoot);
    fields("m_PoolSizes", m_PoolSizes);
    fields("m_RewardSprites", m_RewardSprites);
}

void RewardCardManager::Init() {
    // Emptied first, so a second Init does not queue the same cards twice.
    m_Pool.clear();
    if (!m_PoolRoot)
        return;
    // Inactive cards must be included, since waiting cards are switched off. Each is filed under
    // the kind saved with it.
    for (const Ref<RewardCardUI>& card : m_PoolRoot->GetComponentsInChildren<RewardCardUI>(Inactive::Include)) {
        card->Object().SetActive(false);
        Enqueue(card);
    }
}

Ref<RewardCardUI> RewardCardManager::Get(const RewardEntry& entry, Ref<GameObject> parent,
                                         std::optional<Color> bannerColor) {
    Ref<RewardCardUI> card = Dequeue(entry.Kind);
    if (!card)
        card = CreateCard(entry.Kind);
    if (!card)
        return nullptr;
    // Pooled cards come from other parents, so the scale is set back to one after the move.
    card->Object().SetParent(parent, Keep::Local);
    card->Object().SetLocalScale(Vec3(1));
    card->Configure(entry, GetIcon(entry), bannerColor);
    return card;
}

// Give a card back once for each Get. A second Release would queue it twice, and two later callers
// could be lent the same card.
void RewardCardManager::Release(Ref<RewardCardUI> card) {
    if (!card)
        return;
    card->Object().SetActive(false);
    if (m_PoolRoot)
        card->Object().SetParent(m_PoolRoot, Keep::Local);
    Enqueue(card);
}

void RewardCardManager::Enqueue(Ref<RewardCardUI> card) {
    m_Pool[card->Kind()].push_back(card);
}

Ref<RewardCardUI> RewardCardManager::Dequeue(RewardKind kind) {
    const auto queue = m_Pool.find(kind);
    if (queue == m_Pool.end())
        return nullptr;
    // Entries whose card no longer exists are dropped on the way, as can happen when a card is
    // destroyed while queued. With an empty reference ahead of a live card, the first is discarded
    // and the second returned.
    while (!queue->second.empty()) {
        const Ref<RewardCardUI> card = queue->second.front();
        queue->second.pop_front();
        if (card)
            return card;
    }
    return nullptr;
}

Ref<RewardCardUI> RewardCardManager::CreateCard(RewardKind kind) {
    const Ref<RewardCardUI> prefab = PrefabForKind(kind);
    if (!prefab)
        return nullptr;
    const Ref<RewardCardUI> card = m_PoolRoot ? Instantiate(prefab, m_PoolRoot) : Instantiate(prefab, Object());
    // Set to the kind asked for, even when the template was the Generic fallback. Otherwise
    // Release would file the card under a kind that Get does not search for this request.
    card->SetPoolKind(kind);
    card->Object().SetActive(false);
    return card;
}

// A kind without its own template borrows the Generic one; null means that is absent too, and Get
// then returns null.
Ref<RewardCardUI> RewardCardManager::PrefabForKind(RewardKind kind) const {
    if (m_KindPrefabs.IsEmpty())
        return nullptr;
    if (const Ref<RewardCardUI> prefab = m_KindPrefabs.GetOr(kind))
        return prefab;
    return m_KindPrefabs.GetOr(RewardKind::Generic);
}

// An override wins for any kind. Without one, only Generic entries look up a sprite by key; others
// get no icon.
Ref<Sprite> RewardCardManager::GetIcon(const RewardEntry& entry) const {
    if (entry.IconOverride)
        return entry.IconOverride;
    return entry.Kind == RewardKind::Generic ? GetSprite(entry.SpriteKey) : nullptr;
}

Ref<Sprite> RewardCardManager::GetSprite(RewardSpriteKey key) const {
    if (key == RewardSpriteKey::None)
        return nullptr;
    return m_RewardSprites.GetOr(key);
}

void RewardCardUI::Describe(Fields& fields) {
    fields("m_Icon", m_Icon);
    fields("m_QuantityText", m_QuantityText);
    fields("m_TitleText", m_TitleText);
    fields("m_Banner", m_Banner);
    fields("m_Button", m_Button);
    fields("m_ThisRect", m_ThisRect);
    fields("m_PoolKind", m_PoolKind);
}

void RewardCardUI::Awake() {
    if (!m_ThisRect)
        m_ThisRect = GetComponent<RectTransform>();
    HookButton();
}

// Called from both Awake and Configure, whichever comes first. The flag keeps it to one
// connection, so a reused card does not show its toast several times per tap.
void RewardCardUI::HookButton() {
    if (m_HookedButton || !m_Button)
        return;
    m_Button->OnClick.Connect(this, &RewardCardUI::OnClicked);
    m_HookedButton = true;
}

void RewardCardUI::Configure(const RewardEntry& entry, Ref<Sprite> icon, std::optional<Color> bannerColor) {
    HookButton();
    m_ToastText = entry.ToastText;
    if (m_Banner && bannerColor)
        m_Banner->SetColor(*bannerColor);
    if (m_Icon) {
        m_Icon->SetSprite(icon);
        // With no sprite the image is switched off, and a reused card gets it back as soon as an
        // entry has one.
        m_Icon->SetEnabled(static_cast<bool>(icon));
    }
    if (m_QuantityText) {
        // The key sets the decimals: none for Vault, at most one for Gems, at most two otherwise.
        // Entries from OfGeneric carry None, so even a gem reward made that way uses two.
        const std::string_view format = entry.SpriteKey == RewardSpriteKey::Vault  ? "{0:0}{1}"
                                        : entry.SpriteKey == RewardSpriteKey::Gems ? "{0:0.#}{1}"
                                                                                   : "{0:0.##}{1}";
        // An amount of zero or less clears the text, which also removes the number of the card's
        // previous entry.
        m_QuantityText->SetText(entry.Amount > 0 ? LargeNumberCalculator::FormatNumber(entry.Amount, format) : "");
    }
    if (m_TitleText)
        m_TitleText->SetText(entry.Title);
    Object().SetActive(true);
}

void RewardCardUI::OnClicked() {
    // A standard exception from the toast ends here as a log line instead of passing into the
    // button's click signal.
    try {
        if (!m_ToastText.empty() && TovakSDK::Toast)
            TovakSDK::Toast->Show(m_ToastText, m_ThisRect);
    } catch (const std::exception& error) {
        Log::Error("[RewardCardUI] OnClicked failed: {0}", error.what());
    }
}

} // namespace Tovak
