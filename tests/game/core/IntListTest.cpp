/*
 * Turns int lists into JSON text and back, and expects no result for input that isn't a flat array
 * of whole numbers fitting an int; "[ ]" is a valid empty list, while "" is refused.
 */
#include "game/core/IntList.h"

#include <gmock/gmock.h>

namespace Tamberlo::Game {

TEST(IntList, ReadsWhatItWritesAndRefusesAnythingElse) {
    EXPECT_EQ(ToJsonText({1, -20, 3}), "[1,-20,3]");
    EXPECT_EQ(ParseIntList(" [1, -20,\n3] "), (std::vector{1, -20, 3}));
    EXPECT_EQ(ParseIntList("[ ]"), std::vector<int>());
    for (std::string_view text : {"", "[", "1,2", "[1,]", "[1.5]", "[\"1\"]", "[[1]]", "[99999999999]", "null"}) {
        EXPECT_FALSE(ParseIntList(text)) << text;
    }
}

} // namespace Tamberlo::Game
