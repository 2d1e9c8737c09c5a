#include "core/Rules.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

TEST(GameStart, StoresTheNameSeedsOnceAndPicksLaneThenKind)
{
    core::PlayState state;
    ScriptedRandom random;
    random.addPicks({4, 2});
    core::gameStart(state, random, u"名前");
    EXPECT_EQ(state.playerName, u"名前");
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(state.lane, 4);
    EXPECT_EQ(state.kind, 2);
    EXPECT_TRUE(state.tickRunning);
}
