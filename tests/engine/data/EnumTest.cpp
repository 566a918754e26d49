/*
 * Checks that enums declared with NAMED_ENUM turn into names and back, with values that follow the
 * declaration.
 */
#include "engine/data/Enum.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using ::testing::ElementsAre;

// Values count on from the last number given, so Caution is 5 and Flashing is -1. A trailing comma
// is accepted.
NAMED_ENUM(Aspect, Off, Clear = 4, Caution, Danger = -2, Flashing, );

TEST(NamedEnum, NamesAndNumbersGoBothWaysInDeclarationOrder) {
    EXPECT_THAT(EnumValues<Aspect>(),
                ElementsAre(Aspect::Off, Aspect::Clear, Aspect::Caution, Aspect::Danger, Aspect::Flashing));
    for (const Aspect aspect : EnumValues<Aspect>())
        EXPECT_EQ(ParseEnum<Aspect>(EnumName(aspect)), aspect) << EnumName(aspect);
    EXPECT_EQ(static_cast<int>(ParseEnum<Aspect>("Caution").value()), 5);
    EXPECT_EQ(static_cast<int>(ParseEnum<Aspect>("Flashing").value()), -1);

    EXPECT_EQ(EnumName(static_cast<Aspect>(9)), "9");
    EXPECT_FALSE(ParseEnum<Aspect>(""));
    EXPECT_FALSE(ParseEnum<Aspect>("Green"));
    // A value given as another enumerator's name is refused.
    EXPECT_THROW(EnumTable("A, B = A"), std::logic_error);
}

} // namespace
