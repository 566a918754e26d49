/*
 * Loads small YAML definitions into a test world and checks the objects, assets and saved records
 * that come out. The sample classes bind their members to keys in Describe, and REGISTER_CLASS
 * lets content refer to them by class name. Content tests go from AddFile to Spawn or LoadScene,
 * while the record tests need no world and pass values through ToSaved and FromSaved. Faults
 * surface as a DataError, or are gathered in a SaveFaults where one is passed.
 */
#include "engine/content/Content.h"

#include "engine/content/Fields.h"
#include "engine/content/Parameters.h"
#include "engine/content/WiredCalls.h"
#include "engine/content/Yaml.h"
#include "platform/Json.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;
using ::testing::HasSubstr;

// Busy = 5 makes Asleep 6, so a saved number differs from the position in this list.
NAMED_ENUM(Mood, Calm, Busy = 5, Asleep);

class SampleAsset : public Asset {
public:
    // Goes before the references in content: tuning/dear is the entry dear of samples/tuning.yaml.
    static constexpr std::string_view k_Folder = "samples/";
    void Describe(Fields& fields) override {
        fields("price", Price);
        fields("weight", Weight);
    }
    double Price = 0;
    double Weight = 0;
};
REGISTER_CLASS(SampleAsset);

struct SampleRule : Configurable {
    void Describe(Fields& fields) override { fields("limit", Limit); }
    int Limit = 0;
};
REGISTER_CLASS(SampleRule);

class Sample : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("count", Count);
        fields("mood", State);
        fields("target", Target);
        fields("peer", Peer);
        fields("asset", Tuning);
        fields("rules", Rules);
        fields("calls", Calls);
        // Offers Add by name to the calls in content. The lambda captures this, so it changes the
        // component that Describe ran on.
        fields.Method<int>("Add", [this](int amount) { Count += amount; });
    }

    int Count = 0;
    Mood State = Mood::Calm;
    Ref<GameObject> Target;
    Ref<Sample> Peer;
    Ref<SampleAsset> Tuning;
    // Holds base pointers, so the type key in content picks the class, and a copied Sample needs
    // rules of its own.
    std::vector<std::unique_ptr<Configurable>> Rules;
    WiredCalls Calls;
};
REGISTER_CLASS(Sample);

using ContentLoading = Testing::TestWorld;

TEST_F(ContentLoading, TemplatesTakeParametersChildrenAndOverrides) {
    // With boards 3 and gap 2, top becomes 6, the boards are Board0 to Board2 at heights 0, 2 and
    // 4, and Ladder is left out because 3 > 5 is false.
    AddFile("kit.yaml", R"(
shelf:
  params: {boards: required, gap: 2, top: "${boards * gap}"}
  slot: Top
  components: {Sample: {count: $boards, mood: Busy}}
  children:
    - {each: $boards, name: Board$index, at: [0, "${index * gap}", 0]}
    - {name: Top, at: [0, $top, 0]}
    - {name: Ladder, if: "${boards > 5}"}
)");
    // The Sample given here merges with the template's: target is added while count and mood stay.
    // The slot puts Vase under Top, which is where its height of 6 comes from.
    const Ref<GameObject> shelf = Spawn(R"(
template: kit/shelf
with: {boards: 3}
components: {Sample: {target: Vase}}
children: [{name: Vase}]
overrides: {Board1: {active: false}, Board0: remove}
)");
    const Ref<Sample> sample = shelf->GetComponent<Sample>();
    EXPECT_EQ(sample->Count, 3);
    EXPECT_EQ(sample->State, Mood::Busy);
    EXPECT_EQ(sample->Target->Path(), "/shelf/Top/Vase");
    EXPECT_EQ(sample->Target->Position(), Vec3(0, 6, 0));
    EXPECT_FALSE(shelf->Find("Board1")->IsActive());
    // These are Board1, Board2 and Top: Board0 was removed, whereas the inactive Board1 still
    // counts.
    EXPECT_EQ(shelf->ChildCount(), 3);
}

TEST_F(ContentLoading, ACopyPointsIntoItselfAndSharesWhatLiesOutside) {
    // dear takes weight 1 from its base and replaces the price, hence the product 9 * 1 below.
    AddFile("samples/tuning.yaml", "{plain: {price: 2, weight: 1}, dear: {base: tuning/plain, price: 9}}");
    LoadScene(R"(
objects:
  - name: Outside
  - name: Original
    components:
      Sample: {count: 1, target: /Outside, peer: Part, asset: tuning/dear, rules: [{type: SampleRule, limit: 4}],
               calls: {call: Part.Add, with: 10}}
    children: [{name: Part, components: {Sample: {count: 2, peer: ..}}}]
)");
    const Ref<Sample> original = Scenes::Get().Find("Original")->GetComponent<Sample>();
    const Ref<Sample> copy = Instantiate(original);
    // Runs the copied call of Part.Add with 10. It reaches the copy's own Part, 2 + 10 = 12, and
    // leaves the original's at 2.
    copy->Calls();

    EXPECT_EQ(copy->Peer->Peer, copy);
    EXPECT_EQ(copy->Peer->Count, 12);
    EXPECT_EQ(original->Peer->Count, 2);
    EXPECT_EQ(copy->Target, original->Target);
    EXPECT_EQ(copy->Tuning, original->Tuning);
    EXPECT_EQ(copy->Tuning->Price * copy->Tuning->Weight, 9);
    EXPECT_EQ(dynamic_cast<SampleRule&>(*copy->Rules.at(0)).Limit, 4);
}

TEST_F(ContentLoading, EveryFaultGivesItsLineAndLeavesNothingBehind) {
    // needy cannot be built unless the caller gives a size, and loop contains itself, so its
    // expansion has to end in an error.
    AddFile("kit.yaml", "{needy: {params: {size: required}}, loop: {children: [{template: kit/loop}]}}");
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Sampel: }", ":2: unknown class 'Sampel'"},
        {"components: {SampleRule: }", ":2: expected a component"},
        {"components: {Sample: }", ":2: expected a value for the required field 'count'"},
        {"components: {Sample: {count: 1, cuont: 2}}", ":2: unknown field 'cuont' of Sample; expected one of: count,"},
        {"components: {Sample: {count: many}}", ":2: expected a whole number, found the text \"many\""},
        {"components: {Sample: {count: 1, mood: Cross}}", "expected one of: Calm, Busy, Asleep"},
        {"components: {Sample: {count: 1, target: Nowhere}}", ":2: expected an object at 'Nowhere'"},
        {"components: {Sample: {count: 1, asset: none}}", ":2: there is no 'samples/none'"},
        {"components: {Sample: {count: 1, calls: Explode}}", ":2: expected a component that lists the method"},
        {"components: {Sample: {count: 1, target: x}}\nchildren: [{name: x}, {name: x}]", ":2: 'x' could be"},
        {"template: kit/needy", ":2: expected the parameter 'size'"},
        {"template: kit/needy\nwith: {sise: 1}", ":3: unknown parameter 'sise'"},
        {"template: kit/loop", "is made of itself"},
        {"at: [1, 2]", ":2: expected a list of 3 entries"},
        {"at: $where", ":2: unknown parameter '$where'"},
        {"colour: red", ":2: unknown object key 'colour'"},
        {"name: again", ":2: the key 'name' is given twice"},
        {"at: [1, 2", "test.yaml:3:"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_THAT([&] { Spawn("name: Thing\n" + line + "\n"); },
                    ::testing::ThrowsMessage<DataError>(HasSubstr(message)))
            << line;
    // Counted after all the cases, so a single failed Spawn that kept a half-built object would
    // show here.
    EXPECT_EQ(Scenes::Get().CountObjects(), 0);
}

TEST_F(ContentLoading, ExpressionsFollowTheUsualPrecedence) {
    // With a = 3 the first case is 1 + 2 * -3 = -5. The operator || yields the operand itself,
    // here y, and not a truth value. $$ stands for a plain dollar sign, and the full stop after $a
    // is not taken as the start of a path.
    const std::pair<std::string, std::string> cases[] = {
        {"${1 + 2 * -a}", "-5"},
        {"${(1 + a) / 8}", "0.5"},
        {"${a % 2 == 1 && !none ? 'odd' : 'even'}", "odd"},
        {"${none || list[len(list) - 1]}", "y"},
        {"$list.0-${max(a, 7)} costs $$$a.", "x-7 costs $3."},
    };
    for (const auto& [text, expected] : cases) {
        Value definition = ParseYaml("params: {a: 3, none: null, list: [x, y]}", "test.yaml");
        // Set stores the text as it is, so its quotes, colons and brackets do not pass through the
        // YAML parser.
        definition.Set("result", text);
        EXPECT_EQ(FillParameters(definition).At("result").AsText(), expected) << text;
    }
}

struct SavedRecord {
    void Describe(Fields& fields) {
        fields("Balances", Balances);
        fields("Level", Level);
    }
    std::map<Mood, double> Balances;
    int Level = 1;
};

TEST(SavedRecords, ReadBackAcrossVersionsAndStayFinite) {
    // JSON has no number for infinity; the balance comes back as the largest finite double.
    Value saved = ToSaved(SavedRecord{{{Mood::Asleep, std::numeric_limits<double>::infinity()}}, 4});
    // A key that Describe does not name is ignored, and a missing one leaves the member's default,
    // here Level 1.
    saved.Set("FromALaterVersion", true);
    saved.Take("Level");
    const SavedRecord record = FromSaved<SavedRecord>(saved);
    EXPECT_EQ(record.Balances.at(Mood::Asleep), std::numeric_limits<double>::max());
    EXPECT_EQ(record.Level, 1);

    // 1e30 fits no int, and without a SaveFaults to note it in, the read throws.
    saved.Set("Level", 1e30);
    EXPECT_THROW(FromSaved<SavedRecord>(saved), DataError);
}

// A save keeps the values of enums, which never change, where content keeps their names; either reads back.
TEST(SavedRecords, HoldEnumValuesAndStillReadNames) {
    struct Moods {
        void Describe(Fields& fields) {
            fields("Now", Now);
            fields("Seen", Seen);
            fields("Hours", Hours);
        }
        Mood Now = Mood::Calm;
        std::vector<Mood> Seen;
        std::map<Mood, int> Hours;
    };
    const Moods moods{Mood::Asleep, {Mood::Busy, Mood::Calm}, {{Mood::Busy, 2}, {Mood::Asleep, 8}}};
    // JSON keys are strings, so Busy becomes "5" there. std::map sorts by the enum's value, which
    // puts 5 before 6.
    EXPECT_EQ(Platform::WriteJson(ToSaved(moods)), R"({"Now":6,"Seen":[5,0],"Hours":{"5":2,"6":8}})");
    EXPECT_EQ(Platform::WriteJson(Encode(moods)),
              R"({"Now":"Asleep","Seen":["Busy","Calm"],"Hours":{"Busy":2,"Asleep":8}})");

    // Names and numbers may be mixed in one list or map: 5 in Seen is Busy, and the key 6 in Hours
    // is Asleep.
    const Moods named =
        FromSaved<Moods>(ParseYaml("{Now: Busy, Seen: [Asleep, 5], Hours: {Calm: 1, 6: 3}}", "old.json"));
    EXPECT_EQ(named.Now, Mood::Busy);
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(named.Seen, (std::vector{Mood::Asleep, Mood::Busy}));
    EXPECT_EQ(named.Hours, (std::map<Mood, int>{{Mood::Calm, 1}, {Mood::Asleep, 3}}));
}

struct RangedRecord {
    void Describe(Fields& fields) {
        // The bound applies to the map's values one by one, not to the map as a whole.
        fields("Balances", Balances, AtLeast(0));
        // OrNearest turns 99 into 6 on a plain read, yet the fault is still noted under Level.
        fields("Level", Level, Between(1, 6).OrNearest());
        fields("Seen", Seen);
        fields("Name", Name);
    }
    std::map<Mood, double> Balances;
    int Level = 1;
    std::vector<Mood> Seen;
    std::string Name = "none";
};

// Each field, entry and item stands on its own: what cannot be used is noted with its place and keeps what was there.
TEST(SavedRecords, AreReadPartByPartWithinTheirRanges) {
    // Calm is below 0, Cross is no Mood, 1.0e+400 overflows a double, [1] is a list in place of a
    // Mood, and Name holds a list where a text belongs.
    const Value stored = ParseYaml(
        "{Balances: {Calm: -1, Busy: 5, Cross: 2, Asleep: 1.0e+400}, Level: 99, Seen: [Calm, Cross, [1]], Name: [x]}",
        "gameData.es3");
    SaveFaults faults;
    const RangedRecord record = FromSaved<RangedRecord>(stored, {}, faults);
    EXPECT_EQ(record.Balances, (std::map<Mood, double>{{Mood::Busy, 5}}));
    EXPECT_EQ(record.Level, 6) << "the nearest bound";
    EXPECT_EQ(record.Seen, std::vector{Mood::Calm});
    EXPECT_EQ(record.Name, "none");
    std::vector<std::string> places;
    for (const SaveFaults::Fault& fault : faults.Found())
        places.push_back(fault.Where);
    // The number after Seen is the position in the stored list, counted from 0, and not in the
    // shorter list that was kept.
    EXPECT_THAT(places, ::testing::UnorderedElementsAre("Balances/Calm", "Balances/Cross", "Balances/Asleep", "Level",
                                                        "Seen/1", "Seen/2", "Name"));

    // Over a sound copy, what is refused keeps the copy's value, and no nearest bound is taken.
    SaveFaults again(true);
    const RangedRecord sound{{{Mood::Calm, 4}, {Mood::Asleep, 7}}, 3};
    const RangedRecord mended = FromSaved<RangedRecord>(stored, sound, again);
    // The refused -1 and 1.0e+400 give way to the copy's 4 and 7, while the usable 5 for Busy is
    // added from the stored data.
    EXPECT_EQ(mended.Balances, (std::map<Mood, double>{{Mood::Calm, 4}, {Mood::Busy, 5}, {Mood::Asleep, 7}}));
    EXPECT_EQ(mended.Level, 3);

    SaveFaults whole;
    // A text in place of the record leaves no parts to read, so the sound copy comes back and
    // IsWhole() is true.
    EXPECT_EQ(FromSaved<RangedRecord>(Value("broken"), sound, whole).Level, 3);
    EXPECT_TRUE(whole.IsWhole());
}

} // namespace
