/*
 * Checks how a file of text assignments becomes entries in the global `texts` table, and how bad
 * lines are reported. Each test gets a fresh State with the runtime opened, feeds it file contents
 * through `apply`, then reads entries back with `text`. Later calls to `apply` in one test work on
 * the same registry. The last test goes through `runModule` instead, with files found under a data
 * root.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Modules.h"
#include "engine/Runtime.h"
#include "engine/TextFiles.h"
#include "support/Errors.h"

using namespace vm;
using testsupport::errorOf;

namespace {

struct TextFiles : ::testing::Test {
    State S;
    void SetUp() override { engine::openRuntime(S); }
    void apply(const std::string& text) { engine::applyTextFile(S, text, "Text.lua"); }
    // Gives nil both when there is no registry table and when the key is absent, so an isNil check
    // alone does not tell the two apart.
    Value text(const char* key) {
        Table* t = S.global("texts").table();
        return t ? t->rawget(key) : Value();
    }
};

}  // namespace

TEST_F(TextFiles, ReadsTheRegistryStatementTextsCommentsAndBlankLines) {
    // The first line ends in CRLF and the others in LF, so both endings have to be accepted within
    // one file.
    apply(
        "texts = texts or {}\r\n"
        "-- the lobby\n"
        "   -- before the shift\n"
        "\n"
        "texts[\"A\"] = \"Say \\\"hi\\\"\"\n"
        "texts[\"B\"]=\"\\“pakket\\”\"\n"
        "texts[\"C\"] = \"a \\\\ b\"  \n"
        "texts[\"EMPTY\"] = \"\"\n"
        "texts[\"GONE\"] = nil\n");
    EXPECT_EQ(text("A").str(), "Say \"hi\"");
    EXPECT_EQ(text("B").str(), "“pakket”");  // a backslash before any other character drops
    // The file holds two backslashes here and the value one. The blanks after the closing quote
    // are not part of the text and are no error.
    EXPECT_EQ(text("C").str(), "a \\ b");
    EXPECT_EQ(text("EMPTY").str(), "");
    EXPECT_TRUE(text("GONE").isNil());
}

TEST_F(TextFiles, TheRegistryStatementKeepsARegistryAndAssigningNoValueRemoves) {
    apply("texts = texts or {}\ntexts[\"KEPT\"] = \"one\"\ntexts[\"LATER\"] = \"two\"\n");
    Table* first = S.global("texts").table();
    apply("texts = texts or {}\ntexts[\"LATER\"] = nil\n");
    // Compares the table's address: a fresh table with the old entries copied in would fail, and
    // so would any holder of the old pointer.
    EXPECT_EQ(S.global("texts").table(), first);
    EXPECT_EQ(text("KEPT").str(), "one");
    EXPECT_TRUE(text("LATER").isNil());
}

TEST_F(TextFiles, AMalformedLineNamesFileAndLineAndChangesNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"texts[\"A\"] = \"a\" texts[\"B\"] = \"b\"", "Text.lua:line 2: unexpected text after"},
        {"texts[\"A\"] = \"a\" -- note", "Text.lua:line 2: unexpected text after"},
        {"texts.A = \"a\"", "Text.lua:line 2: expected '['"},
        {"texts['A'] = \"a\"", "Text.lua:line 2: expected a key in double quotes"},
        {"texts[\"A-1\"] = \"a\"", "Text.lua:line 2: the key \"A-1\" is not made of"},
        {"texts[\"A\"] = 3", "Text.lua:line 2: expected a text in double quotes or nil"},
        {"texts[\"A\"] = [[a]]", "Text.lua:line 2: expected a text in double quotes or nil"},
        {"texts[\"A\"] = \"a", "Text.lua:line 2: unfinished string"},
        {"texts = texts or {}", "Text.lua:line 2: the registry statement must come before"},
        {"labels[\"A\"] = \"a\"", "Text.lua:line 2: expected an assignment into texts"},
        {"texts[\"A\"] = \"a\\\n\"", "Text.lua:line 2: unfinished string"},
    };
    S.setGlobal("texts", Value(S.newTable()));
    for (const Case& c : cases) {
        std::string file = std::string("texts[\"FIRST\"] = \"x\"\n") + c.text + "\n";
        EXPECT_NE(errorOf([&] { apply(file); }).find(c.message), std::string::npos) << c.text;
        EXPECT_TRUE(text("FIRST").isNil()) << c.text;
    }
}

TEST_F(TextFiles, AFileThatDoesNotMakeTheRegistryNeedsOne) {
    EXPECT_NE(errorOf([&] {
                  apply("-- credits\ntexts[\"CREDITS1\"] = \"\"\n");
              }).find("Text.lua:line 2: there is no text registry yet"),
              std::string::npos);
}

TEST_F(TextFiles, ModulesUnderLocalizationAreReadAsTextFiles) {
    engine::setDataRoots(S, {std::string(VELLAMORE_FIXTURES) + "/data"});
    S.setGlobal("texts", Value(S.newTable()));
    engine::runModule(S, "localization/nl.lproj/script/Room1_Text");
    EXPECT_EQ(text("EP1_DAY1_DAY_START1").str(), "Goedemorgen, dokter!");
    std::string err =
        errorOf([&] { engine::runModule(S, "localization/broken.lproj/script/Credits"); });
    // The module was named without an extension, yet the message carries `.lua`. Searching for the
    // tail of the path leaves open what stands before it.
    EXPECT_NE(err.find("broken.lproj/script/Credits.lua:line 3: unexpected text after"),
              std::string::npos)
        << err;
}
