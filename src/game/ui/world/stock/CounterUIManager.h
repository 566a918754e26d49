#pragma once

#include "game/sdk/core/IManager.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/ui/world/stock/CounterUI.h"

namespace Tovak {

class TovakPool;

using ItemImageDict = SerializedDictionary<Item::Type, Ref<Sprite>>;

// Lends out the counters that float over stocks.
class CounterUIManager : public Component, public IManager {
public:
    static constexpr std::string_view k_PoolId = "CounterPool";

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // A counter comes hidden, for the caller to show.
    Ref<CounterUI> GetCounterUI(const CounterUI::Settings& settings);
    void ReleaseCounterUI(Ref<CounterUI> counterUI);

    // A kind without a picture of its own shows its currency's.
    Ref<Sprite> GetItemImage(Item::Type itemType) const;

protected:
    void OnDestroy() override;

private:
    Ref<TovakPool> m_CounterPool;
    Ref<CounterUI> m_CounterTemplate;
    ItemImageDict m_ItemImageDict;
};

} // namespace Tovak
