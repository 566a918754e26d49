/*
 * Keeps the database record of each managed pile in step with the pile. At start it gathers the
 * piles, connects to their change signals and refills them from their records. After that, each
 * announced change reads the record, alters one count and writes it back. UniqueId is the only
 * link between a pile and its record, so it must differ between piles and stay the same from one
 * session to the next.
 */
#include "game/production/items/StockPersistenceManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/data/Format.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/LevelPool.h"

namespace Tovak {

REGISTER_CLASS(SavedStock);
REGISTER_CLASS(StockPersistenceManager);

void StockPersistenceManager::Payload::Describe(Fields& fields) {
    fields("StockData", StockData, AtLeast(0));
}

void StockPersistenceManager::Describe(Fields& fields) {
    fields.Required("m_LevelPool", m_LevelPool);
    fields("m_StocksToManage", m_StocksToManage);
}

void StockPersistenceManager::OnAwake() {
    // Marked piles join those that content lists, inactive ones included.
    for (const Ref<SavedStock>& mark : Scenes::Get().FindAll<SavedStock>(Inactive::Include)) {
        const Ref<ProceduralStockSystem> stock = mark->GetComponent<ProceduralStockSystem>();
        // A pile that is both listed and marked must appear once, or it would be refilled twice
        // from the same record.
        if (std::ranges::find(m_StocksToManage, stock) == m_StocksToManage.end())
            m_StocksToManage.push_back(stock);
    }
    for (const Ref<ProceduralStockSystem>& stock : m_StocksToManage)
        stock->OnStockCapacityChange.Connect(
            this, [stock](Change change, Item::Type itemType) { OnStockCapacityChange(*stock, change, itemType); });
    // Refilling adds items without notifying, so the connections made above don't count the saved
    // items a second time.
    BuildStocksAtStart();
}

void StockPersistenceManager::BuildStocksAtStart() {
    for (const Ref<ProceduralStockSystem>& stock : m_StocksToManage) {
        const Payload record = RecordOf(*stock);
        // The record holds counts, not order: a pile of wheat, coal and wheat comes back with its
        // two wheat next to each other.
        for (const auto& [itemType, count] : record.StockData)
            Refill(*stock, itemType, count);
    }
}

void StockPersistenceManager::Refill(ProceduralStockSystem& stockSystem, Item::Type itemType, int count) {
    for (; count > 0 && !stockSystem.IsStockFull(); --count) {
        const Ref<Item> item = m_LevelPool->GetItemFromPool(itemType);
        // When the pool has nothing to give, this kind is left short and the saved count stays as
        // it was.
        if (!item)
            return;
        item->Object().SetActive(true);
        stockSystem.AddItemWithoutTweenAndWithoutNotifying(item);
    }
}

StockPersistenceManager::Payload StockPersistenceManager::RecordOf(const ProceduralStockSystem& stockSystem) {
    return TovakSDK::DB->GetPayload<Payload>(stockSystem.UniqueId);
}

void StockPersistenceManager::OnStockCapacityChange(const ProceduralStockSystem& stockSystem, Change change,
                                                    Item::Type itemType) {
    Payload record = RecordOf(stockSystem);
    if (change == Change::Added)
        ++record.StockData[itemType];
    else if (change == Change::Removed && record.StockData.GetOr(itemType) > 0)
        --record.StockData[itemType];
    else
        return;
    TovakSDK::DB->SetPayload(stockSystem.UniqueId, record);
}

void StockPersistenceManager::CacheStocks() {
    m_StocksToManage = Scenes::Get().FindAll<ProceduralStockSystem>();
}

void StockPersistenceManager::AssignUniqueIds() {
    int number = 0;
    // Numbers follow the order of the list. Reordering it and numbering again ties existing
    // records to other piles.
    for (const Ref<ProceduralStockSystem>& stock : m_StocksToManage)
        stock->UniqueId = Format("S_{0}", ++number);
}

void StockPersistenceManager::ResetPayload() {
    // Only the records are emptied; the items lying in the piles stay there.
    for (const Ref<ProceduralStockSystem>& stock : m_StocksToManage)
        TovakSDK::DB->SetPayload(stock->UniqueId, Payload{});
}

std::string StockPersistenceManager::DebugDump() const {
    std::string text;
    for (const Ref<ProceduralStockSystem>& stock : m_StocksToManage) {
        text += stock->UniqueId + "\n";
        const Payload record = RecordOf(*stock);
        for (const auto& [itemType, count] : record.StockData)
            text += Format(" {0} - {1}\n", itemType, count);
        text += "\n";
    }
    return text;
}

} // namespace Tovak
