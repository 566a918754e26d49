/*
 * Checks that the ordered containers keep insertion order, also through a save, and that SlotSet
 * fills freed slots again.
 */
#include "engine/content/Fields.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/OrderedSet.h"
#include "engine/data/SlotSet.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

TEST(OrderedMap, KeepsInsertionOrderThroughReplacementAndRemoval) {
    OrderedMap<std::string, int> map{{"wheat", 1}, {"coal", 2}, {"fish", 3}};
    map.Set("wheat", 10);
    EXPECT_TRUE(map.Remove("coal"));
    // coal was removed above, so it is inserted anew at the end, starting from 0.
    map["coal"] += 5;
    EXPECT_FALSE(map.TryAdd("fish", 0));
    EXPECT_THAT(map.Keys(), ElementsAre("wheat", "fish", "coal"));
    EXPECT_THAT(map.Values(), ElementsAre(10, 3, 5));

    EXPECT_EQ(map.RemoveIf([](const std::string&, int count) { return count < 10; }), 2);
    EXPECT_EQ(map.GetOr("fish", -1), -1);
    EXPECT_THROW(map.At("fish"), std::out_of_range);
    // Add throws on a key that is present, where TryAdd returns false and Set replaces the value.
    EXPECT_THROW(map.Add("wheat", 0), std::invalid_argument);
}

TEST(OrderedMap, EntriesStayPutAndCopiesStandAlone) {
    auto original = std::make_unique<OrderedMap<std::string, int>>();
    int& first = (*original)["first"];
    for (int i = 0; i < 100; ++i)
        original->Add(std::to_string(i), i);
    // The reference was taken before 100 insertions and must still reach the entry. It is dead
    // once original is reset.
    first = 7;

    const OrderedMap<std::string, int> copy = *original;
    first = 8;
    original.reset();
    EXPECT_EQ(copy.At("first"), 7);
}

TEST(SlotSet, ReusesTheSlotFreedLast) {
    SlotSet<char> set;
    for (const char member : {'a', 'b', 'c', 'a'})
        set.Add(member);
    set.Remove('a');
    set.Remove('b');
    EXPECT_THAT(set.ToVector(), ElementsAre('c'));
    for (const char member : {'a', 'b', 'd'})
        set.Add(member);
    // a and b held the first two slots. a now takes the second, freed last, b the first, and d a
    // new one at the end.
    EXPECT_THAT(set.ToVector(), ElementsAre('b', 'a', 'c', 'd'));

    // Members may be removed while the set is being walked.
    for (const char member : set)
        set.Remove(member);
    EXPECT_TRUE(set.IsEmpty());
}

TEST(Collections, AreSavedInTheirOrder) {
    using Ledger = OrderedMap<int, OrderedSet<std::string>>;
    const Ledger ledger{{9, {"z", "a", "z"}}, {2, {}}};
    // The second z is a duplicate and is dropped.
    EXPECT_EQ(ledger.At(9).Count(), 2);
    EXPECT_TRUE(FromSaved<Ledger>(ToSaved(ledger)) == ledger);
}
