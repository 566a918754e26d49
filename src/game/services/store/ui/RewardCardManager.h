#pragma once

#include "game/cards/vault/data/VaultItem.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/support/SerializedDictionary.h"

#include <deque>
#include <optional>

namespace Tovak {

class RewardCardUI;

NAMED_ENUM(RewardKind, Generic);
NAMED_ENUM(RewardSpriteKey, None, BasicChest, PackedChest, GoldChest, Gems, Vault);

// One reward of a pack, as an offer shows it.
struct RewardEntry {
    RewardKind Kind = RewardKind::Generic;
    double Amount = 0;
    std::string Title;
    std::string ToastText;
    Ref<Sprite> IconOverride;
    Bindings::Currency Currency{};
    VaultItem VaultCard{};
    RewardSpriteKey SpriteKey = RewardSpriteKey::None;

    static RewardEntry OfGeneric(Bindings::Currency currency, double amount, std::string title, std::string toastText);
};

using KindPrefabDict = SerializedDictionary<RewardKind, Ref<RewardCardUI>>;
using RewardSpriteDict = SerializedDictionary<RewardSpriteKey, Ref<Sprite>>;
using PoolSizeDict = SerializedDictionary<RewardKind, int>;

// Lends the small cards that show what a pack holds. Whoever gets one gives it back with Release.
//
//     m_Cards.push_back(TovakSDK::RewardCard->Get(RewardEntry::OfGeneric(Currency::Jewel, 500, "Gems", ""), m_Row));
class RewardCardManager : public Component, public ITovakManager {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    // Null when there is no card template for the kind.
    Ref<RewardCardUI> Get(const RewardEntry& entry, Ref<GameObject> parent,
                          std::optional<Color> bannerColor = std::nullopt);
    void Release(Ref<RewardCardUI> card);

private:
    void Enqueue(Ref<RewardCardUI> card);
    Ref<RewardCardUI> Dequeue(RewardKind kind);
    Ref<RewardCardUI> CreateCard(RewardKind kind);
    Ref<Sprite> GetIcon(const RewardEntry& entry) const;
    Ref<Sprite> GetSprite(RewardSpriteKey key) const;
    Ref<RewardCardUI> PrefabForKind(RewardKind kind) const;

    KindPrefabDict m_KindPrefabs;
    Ref<GameObject> m_PoolRoot;
    PoolSizeDict m_PoolSizes;
    RewardSpriteDict m_RewardSprites;
    std::map<RewardKind, std::deque<Ref<RewardCardUI>>> m_Pool;
};

// A reward's icon, amount and title, with an optional coloured banner. A tap shows its toast text.
class RewardCardUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Configure(const RewardEntry& entry, Ref<Sprite> icon, std::optional<Color> bannerColor = std::nullopt);
    void SetPoolKind(RewardKind kind) { m_PoolKind = kind; }
    RewardKind Kind() const { return m_PoolKind; }
    void HookButton();
    void OnClicked();

protected:
    void Awake() override;

private:
    Ref<Image> m_Icon;
    Ref<Label> m_QuantityText;
    Ref<Label> m_TitleText;
    Ref<Image> m_Banner;
    Ref<Button> m_Button;
    Ref<RectTransform> m_ThisRect;
    RewardKind m_PoolKind = RewardKind::Generic;
    std::string m_ToastText;
    bool m_HookedButton = false;
};

} // namespace Tovak
