/*
 * Parses small INI texts and checks keys, values and sections, all of which are looked up without
 * regard to case, Cyrillic included.
 */
#include "game/core/localization/IniReader.h"

#include <gmock/gmock.h>

namespace Tamberlo::Game {
namespace {

using testing::ElementsAre;

TEST(IniReader, ReadsEachKindOfLine) {
    // Lines starting with ; or # are skipped, and the first = divides a line, so sum holds "a=b".
    // The later WORD replaces the value of word, but the key keeps its first spelling and place.
    const IniReader ini("; note=1\r\n# note=2\r\n two = one\\ntwo \r\nword\n\nsum=a=b\n=empty\nWORD=again\nЁж=да");

    EXPECT_THAT(ini.GetKeys(""), ElementsAre("two", "word", "sum", "", "Ёж"));
    for (const auto& [key, value] :
         {std::pair{"TWO", "one\ntwo"}, {"word", "again"}, {"sum", "a=b"}, {"", "empty"}, {"ёЖ", "да"}}) {
        EXPECT_EQ(ini.GetValue(key), value) << key;
    }
    EXPECT_EQ(ini.GetValue("note", "", "none"), "none");
}

TEST(IniReader, ARepeatedHeaderEmptiesItsSection) {
    // [s] reopens S under its first spelling and drops A, so b alone is left.
    const IniReader ini("a=1\n[S]\nA = 2\n[T]\n[s]\nb=3");

    EXPECT_THAT(ini.GetSections(), ElementsAre("S", "T"));
    EXPECT_EQ(ini.GetValue("a"), "1");
    EXPECT_THAT(ini.GetKeys("S"), ElementsAre("b"));
    EXPECT_THAT(ini.GetKeys("missing"), ElementsAre());
}

} // namespace
} // namespace Tamberlo::Game
