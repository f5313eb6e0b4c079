/*
 * Fills a state with globals, a function and a cached chunk, renews it, and checks what is dropped
 * and what carries over. Renewal is also tried from inside a running script, where it must be
 * refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/Errors.h"
#include "support/Script.h"
#include "vm/State.h"

using namespace vm;

TEST(State, RenewingFreesEverythingAndKeepsTheRandomStreamAndTheFolders) {
    State S(3);
    S.fileRoots.data = {"/somewhere"};
    for (int i = 0; i < 100; ++i)
        S.setGlobal("t" + std::to_string(i), Value(S.newTable()));
    S.setGlobal("f", S.fn("f", [](State&, Args) { return Values(); }));
    testsupport::runScript(S, "return 1 + 1");
    uint64_t serial = S.serial();
    // This copy is taken before renewing, so both generators must draw the same next number.
    Random expected = S.random();
    S.renew();
    EXPECT_EQ(S.tableCount(), 1u);  // the new globals
    EXPECT_EQ(S.functionCount(), 0u);
    EXPECT_EQ(S.stringCount(), 0u);
    EXPECT_TRUE(S.chunkCache.empty());
    EXPECT_NE(S.serial(), serial);  // keys intern their texts anew
    EXPECT_TRUE(S.global("t0").isNil());
    EXPECT_EQ(S.random().next(), expected.next());
    EXPECT_EQ(S.fileRoots.data, std::vector<std::string>{"/somewhere"});
    EXPECT_EQ(testsupport::runScript(S, "return 20 + 1").number(), 21);
}

TEST(State, IsNeverRenewedUnderARunningScript) {
    State S;
    S.setGlobal("renew", S.fn("renew", [](State& S, Args) {
        S.renew();
        return Values();
    }));
    EXPECT_EQ(testsupport::errorOf([&] { testsupport::runScript(S, "renew()"); }),
              "a script state cannot be renewed while a script runs");
    // The refusal must come before anything is freed, so the global is still there.
    EXPECT_FALSE(S.global("renew").isNil());
}
