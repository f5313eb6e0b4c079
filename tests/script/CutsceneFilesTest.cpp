// Cutscene files as a level load reads them: a fresh registry per level, rows looked up by
// number, switched-off rows passed over, trees checked as they are built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Errors.h"
#include "support/FixtureLevel.h"

using namespace vm;
using Strings = std::vector<std::string>;

namespace {

struct CutsceneFiles : testsupport::FixtureLevel {
    void SetUp() override { newGame(); }
    Strings triggers() {
        Strings out;
        for (const std::string& t : of("trigger"))
            if (t.starts_with("morning") || t.starts_with("evening")) out.push_back(t);
        return out;
    }
};

}  // namespace

TEST_F(CutsceneFiles, ALevelReadsOnlyItsOwnFileUnderAnEditorNumberAnotherLevelUsed) {
    loadLevel("script/levels/cutscene_first");
    ASSERT_EQ(num("#animationsList"), 1);
    EXPECT_TRUE(eval("animationsList[1].allowAutoSkip").isFalse());
    ASSERT_NE(game().runCutscene("rounds"), nullptr);
    game().advance(100);
    EXPECT_EQ(triggers(), (Strings{"morningRound", "morningChart", "morningTea", "morningNote"}));

    loadLevel("script/levels/cutscene_second");
    EXPECT_EQ(num("#animationsList"), 2);
    EXPECT_TRUE(eval("animationsDesc[24371].list[1]").isNil());
    EXPECT_TRUE(eval("animationsDesc[24371].list[4]").isNil());
    EXPECT_TRUE(eval("animationsDesc[24371].allowAutoSkip").isNil());
    EXPECT_TRUE(eval("animationsDesc[24371].treeComments").isNil());  // read by nobody
    ASSERT_NE(game().runCutscene("rounds"), nullptr);
    game().advance(100);
    // Row 1 is missing, row 3 is switched off: only the second file's two enabled rows run.
    EXPECT_EQ(triggers(), (Strings{"eveningRound", "eveningNote"}));
}

TEST_F(CutsceneFiles, ATreeHoldingATextIsRefused) {
    loadLevel("script/levels/cutscene_second");
    EXPECT_NE(testsupport::errorOf([&] {
                  game().runCutscene("misfiled");
              }).find("This is not a number: five (2)"),
              std::string::npos);
}
