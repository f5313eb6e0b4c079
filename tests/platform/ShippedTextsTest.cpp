// The shipped interface and credits texts of all eighteen languages, checked against English and
// against every key the game's code, data and descriptors name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "branding/Branding.h"
#include "engine/Modules.h"
#include "platform/Game.h"
#include "vm/Table.h"

using namespace vm;

namespace {

// These codes are the keys of registries() and kStoryWritten; folderOf turns them into directory
// names. A language added here is loaded and checked by the loops over this list, but its story
// lines count as written only once kStoryWritten lists it.
const char* const kLanguages[] = {"de", "en", "es", "fr", "id", "it", "ja", "ko",      "nl",
                                  "pl", "pt", "ru", "sv", "th", "tl", "vi", "zh_hans", "zh_hant"};

// Plain codes give their folder directly, "de" becoming "de.lproj". The two Chinese codes need a
// hyphen and a capital that the code itself lacks.
std::string folderOf(const std::string& code) {
    if (code == "zh_hans") return "zh-Hans.lproj";
    if (code == "zh_hant") return "zh-Hant.lproj";
    return code + ".lproj";
}

// Reads the source text rather than the loaded table, since key order, blank lines and keys
// assigned nil can't be seen once the engine has run the file. A file that can't be opened gives
// an empty list, so callers that compare lists must first make sure theirs is not empty.
std::vector<std::string> fileLines(const std::string& code, const std::string& file) {
    std::ifstream in(std::string(VELLAMORE_DATA_DIR) + "/localization/" + folderOf(code) +
                     "/script/" + file + ".lua");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The keys a file assigns, in file order (those assigned no value too).
std::vector<std::string> keysOf(const std::string& code, const std::string& file) {
    // Anchored at the start of the line, so an assignment that is indented or commented out does
    // not count. The match stops after the equals sign, which is why the value plays no part.
    static const std::regex kAssign(R"re(^texts\["([A-Za-z0-9_]+)"\] = )re");
    std::vector<std::string> keys;
    std::smatch m;
    for (const std::string& line : fileLines(code, file))
        if (std::regex_search(line, m, kAssign)) keys.push_back(m[1]);
    return keys;
}

// The conversions of a text, in order ("%s", "%.1f", "%.2f", "%%"; anything else as found).
std::vector<std::string> conversions(const std::string& text) {
    // Precision and letter are both optional, so a stray percent sign is reported as "%" instead
    // of being passed over. "(%.2f Mo)" gives one entry, "%.2f", and "%%" is taken as a single
    // match.
    static const std::regex kConversion(R"(%(\.[0-9])?[a-zA-Z%]?)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kConversion);
         it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// Decides which texts may hold a percent sign at all. Most templates are known by their _FMT
// ending; the download texts are templates without it and have to be listed by name.
bool isTemplateKey(const std::string& key) {
    static const std::set<std::string> kDownloads = {"DOWNLOAD_PERCENTAGE", "DOWNLOAD_ROAMING",
                                                     "DOWNLOAD_MB", "DOWNLOAD_FREE_SPACE",
                                                     "DOWNLOAD_DL_ERROR"};
    return key.ends_with("_FMT") || kDownloads.contains(key);
}

using Registry = std::map<std::string, std::string>;

// Every language's registry as loaded by the engine, once for the whole suite.
const std::map<std::string, Registry>& registries() {
    // The static is filled on the first call and shared by later ones, so the languages are loaded
    // once per run of the test program.
    static const std::map<std::string, Registry> all = [] {
        std::map<std::string, Registry> out;
        platform::Game game;
        State& S = game.state();
        // The branding module runs before the first loadLanguage call, here as in namedKeys.
        engine::runModule(S, "branding/branding");
        for (const char* code : kLanguages) {
            branding::loadLanguage(S, code);
            // Taking the reference creates the entry even when no text is found, so each code of
            // kLanguages ends up in the map.
            Registry& r = out[code];
            S.global("texts").table()->forEach([&](Value k, Value v) {
                // Keys and values are copied into std::string because the game and its state are
                // gone when the lambda returns. A key assigned nil leaves no entry, which text()
                // later reports as absent.
                if (k.isString() && v.isString()) r[std::string(k.str())] = std::string(v.str());
            });
        }
        return out;
    }();
    return all;
}

// Guards texts(), whose at() throws for a code that was not loaded. The hand-written tables below
// name their codes as plain strings, so they ask here first.
bool written(const std::string& code) {
    return registries().contains(code);
}

const Registry& texts(const std::string& code) {
    return registries().at(code);
}

// Absent and empty are different answers: nullopt means the key has no value, while an empty
// string is a text in its own right, as CREDITS1 must be.
std::optional<std::string> text(const std::string& code, const std::string& key) {
    const Registry& r = texts(code);
    auto it = r.find(key);
    return it == r.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// Collects the text of every field named like a text key field, at any depth.
void collectKeys(Value v, std::set<std::string>& into, std::set<const Table*>& seen,
                 const std::set<std::string>& fields) {
    const Table* t = v.table();
    // A value that is no table ends the descent. The seen set keeps cycles and shared tables from
    // being walked again, but it takes no account of the field names, so callers clear it before
    // walking with another set of fields.
    if (!t || !seen.insert(t).second) return;
    t->forEach([&](Value k, Value val) {
        if (k.isString() && fields.contains(std::string(k.str())) && val.isString())
            into.insert(std::string(val.str()));
        // Each value is followed whether or not its own key matched, so fields nested under
        // numbered rows or unrelated names are found as well.
        collectKeys(val, into, seen, fields);
    });
}

// The interface keys the game names: its data tables, its scene and dialog descriptors, the map's
// episode titles, the story notifications by episode, and the keys its code names whole.
std::set<std::string> namedKeys() {
    // Works in a game of its own, so the modules it runs and the globals it replaces do not reach
    // the game that registries() loads from.
    platform::Game game;
    State& S = game.state();
    engine::runModule(S, "branding/branding");
    branding::loadLanguage(S, "en");
    for (const char* module :
         {"script/DailyChallengesData", "script/StarScoresData", "script/ShopData",
          "script/NotificationsData", "script/Floaters", "script/EpisodesData"})
        engine::runModule(S, module);
    game.loadGameLayer();

    std::set<std::string> keys;
    std::set<const Table*> seen;
    const std::set<std::string> textFields = {
        "textId", "descriptionTextId", "notificationFailTextId", "notificationSuccessTextId"};
    for (const char* global : {"dailychallenges", "floaters", "scenes", "dialogs"})
        collectKeys(S.global(global), keys, seen, textFields);
    // These two globals hold a key directly as a string, so there is no table to walk.
    for (const char* global : {"localNotificationFailTextId", "localNotificationSuccessTextId"})
        keys.insert(std::string(S.global(global).str()));
    // The names title and description are read as key fields just for the tables walked here and
    // below, not for the scenes and dialogs above, where the same field name might hold something
    // else.
    seen.clear();
    collectKeys(S.global("challenges"), keys, seen, {"description"});
    seen.clear();
    collectKeys(S.global("ShopUpgrades"), keys, seen, {"title", "description"});

    size_t episodes = S.global("episodeLevels").table()->length();
    // With no episodes the numbered loops below would add nothing and the missing keys would go
    // unnoticed.
    EXPECT_GT(episodes, 0u);
    S.global("textAvailable").table()->forEach([&](Value, Value entry) {
        Table* e = entry.table();
        bool story = e->rawget("kind").str() == "story";
        e->rawget("texts").table()->forEach([&](Value, Value key) {
            // A plain entry's key is taken whole. A story entry's key is a stem: with three
            // episodes, K stands for K1, K2 and K3. The trailing void() drops the result of insert
            // so that the lambda returns nothing on both paths.
            if (!story) return keys.insert(std::string(key.str())), void();
            for (size_t n = 1; n <= episodes; ++n)
                keys.insert(std::string(key.str()) + std::to_string(n));
        });
    });
    // The cutscenes' message rows; the story lines among them belong to the room files, which
    // their own checks cover.
    static const std::regex kStory(R"re(^(INTRO_SCENE_START|INTRO_LEVEL1_START|EP[0-9]+_DAY))re");
    for (const auto& file : std::filesystem::directory_iterator(std::string(VELLAMORE_DATA_DIR) +
                                                                "/script/animations")) {
        // An empty table goes in before each module runs, so the walk finds the rows of this file
        // and not those of the ones before it.
        S.setGlobal("animationsDesc", Value(S.newTable()));
        engine::runModule(S, "script/animations/" + file.path().stem().string());
        std::set<std::string> rows;
        // Pointers noted for an earlier file must not hide a table of this one, since a freed
        // table's address can be used again.
        seen.clear();
        collectKeys(S.global("animationsDesc"), rows, seen, {"textId"});
        for (const std::string& key : rows)
            if (!std::regex_search(key, kStory)) keys.insert(key);
    }
    // The long title is required for the first room alone, the two-line title for each episode.
    keys.insert("TITLE_room1");
    for (size_t n = 1; n <= episodes; ++n)
        keys.insert("TITLE_2lines_room" + std::to_string(n));

    // Named whole by the code: the engine's own screens, the runner, the cinematic window, the
    // lyrics, the minigames, the floaters and balloons, the tutorial and the story gameplays.
    for (const char* key : {"GAME_TITLE",
                            "LOADING",
                            "QUIT_HEADER",
                            "QUESTION_QUIT",
                            "CLICK_TO_CONTINUE",
                            "DIGIT_GROUPING_SYMBOL",
                            "FRACTION_SYMBOL",
                            "VERSION_FMT",
                            "TEXT_VERSION_FMT",
                            "SKIP",
                            "SHIFT_CLOSED",
                            "SHIFT_STARTED",
                            "LEVEL_COMPLETEd_HEADER",
                            "LEVEL_FAILED_HEADER",
                            "ERROR",
                            "ERROR_HELP",
                            "DOWNLOAD_PACKAGE",
                            "DOWNLOADING",
                            "DOWNLOAD_PERCENTAGE",
                            "DOWNLOAD_MB",
                            "DOWNLOAD_FREE_SPACE",
                            "CONTENT_STATUS",
                            "BUTTON_CS",
                            "BUTTON_OK",
                            "BUTTON_YES",
                            "BUTTON_NO",
                            "BUTTON_CONTINUE",
                            "BUTTON_SHARE",
                            "BUTTON_SEND",
                            "THANKS_SHARING",
                            "CS_DESC",
                            "TROPHY_TAP_TO_WRITE",
                            "SCORE",
                            "SECRET_METERS",
                            "NO_HIGHSCORES",
                            "DEFAULT",
                            "TemplateMinigame_tutorial1",
                            "DELIVER_FULL_ORDER",
                            "DELIVER_FULL_ORDER_FMT",
                            "DELIVER_COMBO",
                            "DELIVER_COMBO_FMT",
                            "DELIVER_COMBO_EXTRA_FMT",
                            "EVENT_SCORE_ONE_DONE",
                            "EVENT_SCORE_ONE_DONE_FMT",
                            "EVENT_SCORE_ALL_DONE",
                            "EVENT_SCORE_ALL_DONE_FMT",
                            "MINIGAME_BONUS",
                            "MINIGAME_BONUS_FMT",
                            "MOUSE_FOUND",
                            "MOUSE_FOUND_FMT",
                            "QUICK_TREATMENT_ID",
                            "RESERVATION_SUCCESS",
                            "RESERVATION_SUCCESS_FMT",
                            "RESERVATION_MADE",
                            "RESERVATION_CALL_MISSED",
                            "RESERVATION_FAILED",
                            "MATCH_PRESENTS_TUTORIAL",
                            "FENNICK_DANCE_TUTORIAL"})
        keys.insert(key);
    // Trophies and tutorial steps share the range 1 to 16, so one loop adds three keys a turn, 48
    // in all. A seventeenth of either needs the bound raised or the loop split.
    for (int n = 1; n <= 16; ++n) {
        keys.insert("TROPHY" + std::to_string(n) + "_HEADER");
        keys.insert("TROPHY" + std::to_string(n) + "_DETAIL");
        keys.insert("TUTORIAL" + std::to_string(n));
    }
    // A blank text field collected from a descriptor names no key, so it must not reach the lookup
    // in each language.
    keys.erase("");
    return keys;
}

// The story lines of the six rooms: which languages have written which room files. English
// comes first; a translation is added here with the files it holds as it lands. A language or
// file off this list is only checked to load.
const std::map<std::string, std::set<std::string>> kStoryWritten = {
    {"de", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"en", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"es", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"fr", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"id", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"it", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"ja", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"ko", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"nl", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"pl", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"pt", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"ru", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"sv", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"th", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"tl", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"vi", {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"zh_hans",
     {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
    {"zh_hant",
     {"Room1_Text", "Room2_Text", "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"}},
};

// False for an unlisted language as well as for an unlisted file, so callers can skip on either
// without a check of their own.
bool storyWritten(const std::string& code, const std::string& file) {
    auto it = kStoryWritten.find(code);
    return it != kStoryWritten.end() && it->second.contains(file);
}

// Describes one room file by the story keys it may hold. Both day bounds are inclusive, and
// firstKey and lastKey pin the two ends of the English file.
struct RoomFile {
    const char* file;
    const char* episode;  // the prefix of its days' keys
    int firstDay, lastDay;
    const char* firstKey;
    const char* lastKey;
};

// Days do not count the same way throughout: the third and sixth files start again at 1. The last
// two also share the prefix EP5, so only the day tells them apart: EP5_DAY41 belongs to Room5_Text
// and EP5_DAY1 to Room6_Text. Ranges under one prefix must not overlap, and Room1_Text must stay
// first because ownerOf returns the first entry for the intro.
const RoomFile kRoomFiles[] = {
    {"Room1_Text", "EP1", 1, 10, "INTRO_SCENE_START1", "EP1_DAY10_DAY_END8"},
    {"Room2_Text", "EP2", 11, 20, "EP2_DAY11_DAY_START1", "EP2_DAY20_DAY_END10"},
    {"Room3_Text", "EP3", 1, 10, "EP3_DAY1_DAY_START1", "EP3_DAY10_DAY_END9"},
    {"Room4_Text", "EP4", 31, 40, "EP4_DAY31_DAY_START1", "EP4_DAY40_DAY_END13"},
    {"Room5_Text", "EP5", 41, 50, "EP5_DAY41_DAY_START1", "EP5_DAY50_DAY_END27"},
    {"Room6_Text", "EP5", 1, 10, "EP5_DAY1_DAY_START1", "EP5_DAY10_DAY_END36"},
};

// Holds the interface and credits files besides the rooms, so that a key repeated between a room
// file and one of those is found too.
const char* const kAllFiles[] = {"Text",       "Credits",    "Room1_Text", "Room2_Text",
                                 "Room3_Text", "Room4_Text", "Room5_Text", "Room6_Text"};

// Where a story key stands in play order: the intro's run, the first lobby's run, then the days,
// each day's DAY_START run before its DAY_END run. Nothing for a key of no story family.
struct StoryPlace {
    std::string episode;  // "EP<e>", or the intro's and the first lobby's family
    // Day 0 sets the intro and the first lobby ahead of the numbered days, so comparing day and
    // then part gives play order.
    int day = 0;
    int part = 0;  // 0 the intro, 1 the first lobby, 2 a day's start, 3 its end
    // The line's number within its run, taken from the end of the key.
    int n = 0;
};

std::optional<StoryPlace> storyPlace(const std::string& key) {
    static const std::regex kIntro(R"re(^INTRO_(SCENE|LEVEL1)_START([0-9]+)$)re");
    static const std::regex kDay(R"re(^(EP[0-9]+)_DAY([0-9]+)_DAY_(START|END)([0-9]+)$)re");
    std::smatch m;
    if (std::regex_match(key, m, kIntro))
        return StoryPlace{"INTRO", 0, m[1] == "SCENE" ? 0 : 1, std::stoi(m[2])};
    if (std::regex_match(key, m, kDay))
        return StoryPlace{m[1], std::stoi(m[2]), m[3] == "START" ? 2 : 3, std::stoi(m[4])};
    return std::nullopt;
}

// The room file a story key belongs to, by its family and day.
const RoomFile* ownerOf(const std::string& key) {
    // Null covers two cases: a key that is no story key, and a story key whose day lies in no
    // file's range, such as one for EP3 and day 11. The pointer leads into kRoomFiles, so callers
    // may compare it with the address of an entry.
    std::optional<StoryPlace> p = storyPlace(key);
    if (!p) return nullptr;
    if (p->episode == "INTRO") return &kRoomFiles[0];
    for (const RoomFile& f : kRoomFiles)
        if (p->episode == f.episode && p->day >= f.firstDay && p->day <= f.lastDay) return &f;
    return nullptr;
}

// A file's keys with its groups: a run of blank lines stands as one "" between two keys.
std::vector<std::string> groupsOf(const std::string& code, const std::string& file) {
    static const std::regex kAssign(R"re(^texts\["([A-Za-z0-9_]+)"\] = )re");
    std::vector<std::string> out;
    std::smatch m;
    for (const std::string& line : fileLines(code, file)) {
        // Key, blank, blank, comment, key comes out as key, "", key. A line that is neither blank
        // nor an assignment adds nothing and does not split a run of blanks. Blank lines before
        // the first key are dropped, while a run after the last key leaves a closing "".
        if (std::regex_search(line, m, kAssign)) {
            out.push_back(m[1]);
        } else if (line.find_first_not_of(' ') == std::string::npos && !out.empty() &&
                   out.back() != "") {
            // The empty string can't be mistaken for a key, since the pattern asks for at least
            // one character.
            out.push_back("");
        }
    }
    return out;
}

// Every story key that a shipped cutscene's message row names.
std::set<std::string> cutsceneStoryKeys() {
    // The counterpart of the cutscene walk in namedKeys, which leaves the story lines out. No
    // language is loaded, as the rows' keys are wanted and not their texts.
    platform::Game game;
    State& S = game.state();
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::directory_iterator(std::string(VELLAMORE_DATA_DIR) +
                                                                "/script/animations")) {
        S.setGlobal("animationsDesc", Value(S.newTable()));
        engine::runModule(S, "script/animations/" + file.path().stem().string());
        std::set<std::string> rows;
        // Declared inside the loop, so each file starts with nothing marked as walked.
        std::set<const Table*> seen;
        collectKeys(S.global("animationsDesc"), rows, seen, {"textId"});
        for (const std::string& key : rows)
            if (storyPlace(key)) keys.insert(key);
    }
    return keys;
}

}  // namespace

// Compares the assignments as written and then the values as loaded. A key set to nil in English
// must therefore appear in the same place elsewhere, and must have no value there either.
TEST(ShippedTexts, EveryLanguageLoadsWithTheEnglishKeysInTheEnglishOrder) {
    for (const char* file : {"Text", "Credits"}) {
        std::vector<std::string> english = keysOf("en", file);
        // If the English file could not be read, its empty list would equal that of any other
        // unreadable file and the test would check nothing.
        ASSERT_FALSE(english.empty()) << file;
        for (const char* code : kLanguages) {
            SCOPED_TRACE(std::string(code) + " " + file);
            EXPECT_EQ(keysOf(code, file), english);
            for (const std::string& key : english)
                EXPECT_EQ(text(code, key).has_value(), text("en", key).has_value()) << key;
        }
    }
}

TEST(ShippedTexts, TheFilesBeginAndEndAsTheEngineExpects) {
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        std::vector<std::string> lines = fileLines(code, "Text");
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.front().starts_with("texts[\"GAME_TITLE\"] = ")) << lines.front();
        EXPECT_EQ(keysOf(code, "Text").back(), "BUTTON_CS");
        // Searches the raw lines, because the line before the assignment matters and the loaded
        // registry has no notion of it.
        auto status = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("texts[\"CONTENT_STATUS\"]");
        });
        // Has to stop the test here, as the next line steps back from the iterator. With
        // GAME_TITLE on the first line there is a line before it to look at.
        ASSERT_NE(status, lines.end());
        EXPECT_EQ(*(status - 1), "");  // after a blank line
        lines = fileLines(code, "Credits");
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.front().starts_with("--"));
        EXPECT_EQ(keysOf(code, "Credits").back(), "THANKS_FOR_PLAYING");
    }
}

TEST(ShippedTexts, EveryKeyTheGameNamesExistsInEveryLanguage) {
    std::set<std::string> named = namedKeys();
    // The written-out list and the numbered trophy and tutorial keys make up little more than a
    // hundred. Passing 250 needs the walks over the data tables to have found theirs, so a renamed
    // field or global shows up here instead of quietly shrinking the set.
    EXPECT_GT(named.size(), 250u);
    for (const char* code : kLanguages)
        for (const std::string& key : named)
            EXPECT_TRUE(text(code, key).has_value()) << code << " lacks " << key;
}

// Templates must match the English conversions one for one and in order, since format arguments
// are filled by position: "%s %.1f" turned into "%.1f %s" fails. Other texts may hold no percent
// sign in any language.
TEST(ShippedTexts, TemplatesHoldTheSameConversionsInEveryLanguage) {
    const std::set<std::string> allowed = {"%s", "%.1f", "%.2f", "%%"};
    for (const auto& [key, english] : texts("en")) {
        std::vector<std::string> want = conversions(english);
        if (!isTemplateKey(key)) {
            for (const char* code : kLanguages)
                EXPECT_EQ(text(code, key).value_or("").find('%'), std::string::npos)
                    << code << " " << key << " is no template";
            continue;
        }
        // The English text is checked against the allowed forms once; the translations are then
        // held to the English list, so they need no such check of their own.
        for (const std::string& c : want)
            EXPECT_TRUE(allowed.contains(c)) << key << " " << c;
        for (const char* code : kLanguages)
            EXPECT_EQ(conversions(text(code, key).value_or("")), want) << code << " " << key;
    }
}

// Takes the permitted Latin text out of each value and fails if a letter from A to Z is left.
// Whole keys can be exempted per language in the map below.
TEST(ShippedTexts, TheNonLatinLanguagesWriteNoLatinLettersBeyondWhatTheyKeep) {
    // Names of people and studios, the title and units kept as they are, and the lines these
    // languages keep in English.
    std::vector<std::string> kept = {"Vellamore", "Lanternleaf", "DirectX", "CEO", "COO", "MB"};
    // Group 1 is left out, so its entries are not taken for names to keep. The loop ends at the
    // first group without a heading, and a group is searched up to slot 9 even if an earlier slot
    // is empty.
    for (int group = 2; texts("en").contains("CREDITS" + std::to_string(group)); ++group)
        for (int slot = 1; slot <= 9; ++slot)
            if (auto name =
                    text("en", "CREDITS" + std::to_string(group) + "_" + std::to_string(slot)))
                kept.push_back(*name);
    // Longest first, so that a short entry can't break up a longer one that contains it: removing
    // AB before ABCD would leave CD behind and report it as Latin.
    std::sort(kept.begin(), kept.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    // Each set lists the keys whose value may stay in English. An empty set means that the
    // language is checked with no exemptions.
    const std::map<std::string, std::set<std::string>> english = {
        {"ja", {}},
        {"ko", {"dummy", "CREDITS1_1"}},
        {"ru", {"GAME_TITLE", "CREDITS1_2", "CREDITS7", "THANKS_FOR_PLAYING"}},
        {"th", {"GAME_TITLE", "TEXT_VERSION_FMT", "CREDITS1_1", "CREDITS1_2"}},
        {"zh_hans", {"dummy", "CREDITS1_1"}},
        {"zh_hant", {}},
    };
    static const std::regex kLatin("[A-Za-z]");
    for (const auto& [code, keys] : english) {
        if (!written(code)) continue;
        for (const auto& [key, value] : texts(code)) {
            // The story lines keep a stricter rule of their own.
            if (keys.contains(key) || storyPlace(key)) continue;
            std::string rest = value;
            // Conversions go first, or the s of "%s" and the f of "%.1f" would count as Latin
            // letters. The list is taken once, before the first removal, and each entry removes
            // one occurrence.
            for (const std::string& c : conversions(rest))
                rest.replace(rest.find(c), c.size(), "");
            for (const std::string& k : kept)
                for (size_t at; (at = rest.find(k)) != std::string::npos;)
                    rest.erase(at, k.size());
            EXPECT_FALSE(std::regex_search(rest, kLatin)) << code << " " << key << ": " << value;
        }
    }
}

// Pins deliberate differences between languages, so that evening out the translations does not
// wipe them out. The description in each row becomes the failure message.
TEST(ShippedTexts, TheLanguagesDifferWhereTheyShould) {
    struct Case {
        const char* code;
        const char* key;
        std::function<bool(const std::string&)> holds;
        const char* what;
    };
    // The wanted text is captured by value, because the returned check is called long after the
    // argument has gone.
    auto is = [](std::string want) { return [want](const std::string& t) { return t == want; }; };
    const Case cases[] = {
        {"sv", "VERSION_FMT", is("Version: %s "), "the Swedish version line ends with a space"},
        {"id", "DIGIT_GROUPING_SYMBOL", is("."), "Indonesian groups with a full stop"},
        {"id", "FRACTION_SYMBOL", is("."), "and separates decimals with one too"},
        {"th", "TEXT_VERSION_FMT", is(*text("en", "TEXT_VERSION_FMT")),
         "the Thai text version line is the English one"},
        {"ru", "GAME_TITLE",
         [](const std::string& t) {
             // substr counts bytes: the first twelve of the English title are dropped and the
             // name, a blank, an em dash and a blank take their place. A change to the opening of
             // the English title needs a new count here.
             return t == "Vellamore — " + text("en", "GAME_TITLE")->substr(12);
         },
         "the Russian title is the English one with an em dash"},
        {"sv", "GAME_TITLE", is("Vellamore"), "the Swedish title is the name alone"},
        {"ja", "GAME_TITLE", [](const std::string& t) { return t.ends_with(" 1") && t.size() > 2; },
         "the Japanese title ends with a space and 1"},
        {"zh_hant", "GAME_TITLE",
         [](const std::string& t) {
             // These marks take several bytes each in UTF-8, so they are searched for as strings
             // and not as single characters.
             return t.starts_with("《") && t.ends_with("》") && t.find("：") != std::string::npos;
         },
         "the Traditional Chinese title is enclosed in title marks, with a full-width colon"},
        {"es", "dummy", is("I'm nothing."), "Spanish keeps the English filler"},
        {"ko", "dummy", is("I'm nothing."), "Korean keeps the English filler"},
        {"zh_hans", "dummy", is("I’m nothing."), "with a typographic apostrophe in Chinese"},
        {"fr", "DIGIT_GROUPING_SYMBOL", is(" "), "French groups with a plain space"},
        {"zh_hans", "FRACTION_SYMBOL", is("。"), "Simplified Chinese decimals follow 。"},
        {"es", "DIGIT_GROUPING_SYMBOL", is(""), "Spanish does not group digits"},
        {"nl", "DOWNLOAD_ROAMING",
         [](const std::string& t) {
             // Looking for a backslash in the loaded value shows whether an escape meant for the
             // source file ended up in the text the player sees.
             return t.find("“%s”") != std::string::npos && t.find('\\') == std::string::npos;
         },
         "the Dutch roaming question shows its quotation marks without backslashes"},
        {"pl", "DOWNLOAD_ROAMING",
         [](const std::string& t) {
             return t.find("„%s”") != std::string::npos && t.find('\\') == std::string::npos;
         },
         "and so does the Polish one"},
        {"ja", "DOWNLOAD_ROAMING",
         [](const std::string& t) { return t.find("「%s」") != std::string::npos; },
         "Japanese puts the package name in corner brackets"},
        {"es", "DOWNLOAD_DL_ERROR",
         [](const std::string& t) { return t.find("''%s''") != std::string::npos; },
         "Spanish encloses it in doubled apostrophes"},
        {"fr", "DOWNLOAD_MB", is("(%.2f Mo)"), "French writes megabytes as Mo"},
    };
    for (const Case& c : cases) {
        if (!written(c.code)) continue;
        std::optional<std::string> t = text(c.code, c.key);
        // Stops before the optional is dereferenced in the next check.
        ASSERT_TRUE(t.has_value()) << c.code << " " << c.key;
        EXPECT_TRUE(c.holds(*t)) << c.what << ": " << c.code << " " << c.key << " is " << *t;
    }
}

TEST(ShippedTexts, TheCreditsKeepTheirGroupsAndNamesInEveryLanguage) {
    for (const char* code : kLanguages) {
        SCOPED_TRACE(code);
        // The first group has a heading key with no words in it. The key must still exist, since
        // the loop below ends at the first heading that has no value.
        EXPECT_EQ(text(code, "CREDITS1"), std::optional<std::string>(""));
        EXPECT_FALSE(text(code, "CREDITS1_3").has_value());
        // The same entry heads groups 3 and 5, so a change to one has to be made in both.
        EXPECT_EQ(text(code, "CREDITS3_1"), text(code, "CREDITS5_1"));
        int groups = 0;
        for (int g = 1; text(code, "CREDITS" + std::to_string(g)).has_value(); ++g) {
            groups = g;
            std::string head = "CREDITS" + std::to_string(g);
            // Only the first group may go without a visible heading.
            if (g > 1) {
                EXPECT_NE(*text(code, head), "") << head;
            }
            bool vacant = false;
            // Slots fill from 1 without gaps: once one is vacant, the later ones must be vacant
            // too. Slots 1, 2 and 4 filled with 3 missing fails at slot 4.
            for (int m = 1; m <= 9; ++m) {
                std::optional<std::string> entry = text(code, head + "_" + std::to_string(m));
                EXPECT_FALSE(vacant && entry.has_value()) << head << " slot " << m;
                vacant = vacant || !entry.has_value();
                // From the second group on, entries are the same in each language. Those of the
                // first group may be translated, so they are not compared.
                if (g >= 2 && entry) {
                    EXPECT_EQ(entry, text("en", head + "_" + std::to_string(m)));
                }
            }
            // These four groups hold a single entry at most.
            if (g >= 3 && g <= 6) {
                EXPECT_FALSE(text(code, head + "_2").has_value()) << head;
            }
        }
        // The loop stops at the first missing heading, so a break in the numbering would otherwise
        // pass with the later groups unchecked.
        EXPECT_GE(groups, 7);
        EXPECT_TRUE(text(code, "THANKS_FOR_PLAYING").has_value());
    }
}

// Comparing groups as well as keys means that a translation keeps the blank lines of the English
// file. A line assigned nil is an error here, unlike in the interface texts, where it may be nil
// if the English one is.
TEST(ShippedTexts, TheStoryFilesHoldTheEnglishKeysInTheEnglishOrderAndGroups) {
    for (const RoomFile& room : kRoomFiles) {
        std::vector<std::string> english = groupsOf("en", room.file);
        for (const auto& [code, files] : kStoryWritten) {
            if (!files.contains(room.file)) continue;
            SCOPED_TRACE(code + " " + room.file);
            EXPECT_EQ(groupsOf(code, room.file), english);
            for (const std::string& key : keysOf(code, room.file))
                EXPECT_TRUE(text(code, key).has_value()) << key << " is assigned no value";
        }
    }
    // Every language loads, translated or not; a room file begins by making the registry.
    for (const char* code : kLanguages) {
        EXPECT_TRUE(written(code)) << code;
        for (const RoomFile& room : kRoomFiles) {
            std::vector<std::string> lines = fileLines(code, room.file);
            ASSERT_FALSE(lines.empty()) << code << " " << room.file;
            // The "or" keeps a registry that is already there, so running a room file adds to the
            // texts loaded before it instead of discarding them.
            EXPECT_EQ(lines.front(), "texts = texts or {}") << code << " " << room.file;
        }
    }
}

TEST(ShippedTexts, EachStoryFileHoldsItsOwnDaysInPlayOrder) {
    for (const RoomFile& room : kRoomFiles) {
        if (!storyWritten("en", room.file)) continue;
        SCOPED_TRACE(room.file);
        std::vector<std::string> keys = keysOf("en", room.file);
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.front(), room.firstKey);
        EXPECT_EQ(keys.back(), room.lastKey);
        std::optional<StoryPlace> last;
        for (const std::string& key : keys) {
            std::optional<StoryPlace> p = storyPlace(key);
            // Both the place and its owner are needed below, so a key outside the story families
            // ends the test for good.
            ASSERT_TRUE(p.has_value()) << key << " is no story key";
            // Compares addresses: the owner must be this very entry of kRoomFiles, which rules out
            // a key of the right episode but another file's day.
            EXPECT_EQ(ownerOf(key), &room) << key << " belongs to another file";
            bool sameRun = last && last->day == p->day && last->part == p->part;
            // Each run counts from 1, one number a line; only the intro's run skips its sixth.
            int want = sameRun ? last->n + 1 : 1;
            if (p->part == 0 && want == 6) want = 7;
            EXPECT_EQ(p->n, want) << key;
            // A new run must stand strictly later than the one before. Day 10's end, (10, 3), may
            // follow its start, (10, 2), but a start after its own end fails, and so does a run
            // that is taken up again later.
            if (last && !sameRun) {
                EXPECT_LT(std::tie(last->day, last->part), std::tie(p->day, p->part))
                    << key << " stands out of play order";
            }
            // Goes on from the key found and not from the one wanted, so a single gap is reported
            // once instead of at each line after it.
            last = p;
        }
    }
}

TEST(ShippedTexts, NoStoryKeyStandsInTwoFiles) {
    for (const char* code : kLanguages) {
        std::map<std::string, std::string> fileOf;
        for (const char* file : kAllFiles)
            for (const std::string& key : keysOf(code, file)) {
                // emplace does not replace an entry, so the name of the first file survives for
                // the message. A key written twice in one file is caught the same way. The files
                // share the texts table, where a second assignment would overwrite the first.
                auto [it, fresh] = fileOf.emplace(key, file);
                EXPECT_TRUE(fresh) << code << " " << key << " in " << it->second << " and " << file;
            }
    }
}

TEST(ShippedTexts, EveryStoryLineACutsceneNamesIsWritten) {
    std::set<std::string> named = cutsceneStoryKeys();
    // A floor against walks that find next to nothing, in which case the loop below would pass
    // without checking much.
    EXPECT_GT(named.size(), 60u);
    for (const std::string& key : named) {
        const RoomFile* room = ownerOf(key);
        // A story key outside every file's days would leave no file to check against, so the test
        // ends before room is used.
        ASSERT_NE(room, nullptr) << key << " belongs to no room file";
        for (const auto& [code, files] : kStoryWritten)
            if (files.contains(room->file)) {
                EXPECT_TRUE(text(code, key).has_value()) << code << " lacks " << key;
            }
    }
}

TEST(ShippedTexts, TheStoryKeepsItsFixedLines) {
    using Text = std::optional<std::string>;
    struct Case {
        const char* file;
        std::vector<std::string> codes;  // none: every language that has written the file
        const char* key;
        // Gets the optional itself, so that a row can demand that a line be absent, and the
        // language, so that it can look up another line of the same translation.
        std::function<bool(const std::string& code, const Text&)> holds;
        const char* what;
    };
    // An absent line does not pass as empty, because nullopt differs from an optional holding "".
    auto empty = [](const std::string&, const Text& t) { return t == Text(""); };
    auto endsWithBlank = [](const std::string&, const Text& t) {
        return t && !t->empty() && t->back() == ' ';
    };
    auto holdsLine = [](const char* cue) {
        return [cue](const std::string& code, const Text& t) {
            Text want = text(code, cue);
            return t && want && !want->empty() && t->find(*want) != std::string::npos;
        };
    };
    const Case cases[] = {
        {"Room1_Text",
         {},
         "INTRO_SCENE_START6",
         [](const std::string&, const Text& t) { return !t; },
         "the intro has no sixth line"},
        {"Room1_Text",
         {},
         "INTRO_SCENE_START5",
         [](const std::string&, const Text& t) { return t && !t->empty(); },
         "but a fifth"},
        {"Room1_Text",
         {},
         "INTRO_SCENE_START7",
         [](const std::string&, const Text& t) { return t && !t->empty(); },
         "and a seventh"},
        {"Room1_Text",
         {},
         "INTRO_SCENE_START14",
         holdsLine("INTRO_SCENE_START18"),
         "the lift is called by the cue it names"},
        {"Room1_Text",
         {},
         "INTRO_SCENE_START21",
         holdsLine("INTRO_SCENE_START22"),
         "and so is the door"},
        {"Room3_Text", {}, "EP3_DAY2_DAY_START1", empty, "the second day opens empty"},
        {"Room3_Text", {}, "EP3_DAY2_DAY_START2", empty, "three times"},
        {"Room3_Text", {}, "EP3_DAY2_DAY_START3", empty, "over"},
        {"Room3_Text",
         {"it"},
         "EP3_DAY1_DAY_START4",
         endsWithBlank,
         "the Italian line ends with a blank"},
        {"Room6_Text",
         {"en", "fr", "tl"},
         "EP5_DAY1_DAY_END3",
         endsWithBlank,
         "this line ends with a blank"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> codes = c.codes;
        // A row without codes is widened to the languages in kStoryWritten, and those that lack
        // the file are skipped below.
        if (codes.empty())
            for (const auto& [code, files] : kStoryWritten)
                codes.push_back(code);
        for (const std::string& code : codes) {
            if (!storyWritten(code, c.file)) continue;
            Text t = text(code, c.key);
            EXPECT_TRUE(c.holds(code, t))
                << c.what << ": " << code << " " << c.key << " is " << t.value_or("absent");
        }
    }
    // The missing sixth line is missing everywhere, translated or not.
    for (const char* code : kLanguages)
        EXPECT_FALSE(text(code, "INTRO_SCENE_START6").has_value()) << code;
}

TEST(ShippedTexts, TheStoryLinesKeepTheirScriptsAndBlanks) {
    static const std::regex kLatin("[A-Za-z]");
    static const std::regex kCapitals("^[A-Z]+$");
    static const std::regex kBlanks(" +");
    // These three lines are empty on purpose. The check below works both ways: they must be empty,
    // and no other story line may be.
    const std::set<std::string> fixedEmpty = {"EP3_DAY2_DAY_START1", "EP3_DAY2_DAY_START2",
                                              "EP3_DAY2_DAY_START3"};
    const std::set<std::string> ownScript = {"ja", "ko", "ru", "th", "zh_hans", "zh_hant"};
    // Traditional Chinese keeps the intro's two cue words in Latin capitals, also where lines 14
    // and 21 repeat them.
    const std::map<std::string, std::string> cueOf = {
        {"INTRO_SCENE_START14", "INTRO_SCENE_START18"},
        {"INTRO_SCENE_START18", "INTRO_SCENE_START18"},
        {"INTRO_SCENE_START21", "INTRO_SCENE_START22"},
        {"INTRO_SCENE_START22", "INTRO_SCENE_START22"}};
    for (const auto& [code, files] : kStoryWritten)
        for (const std::string& file : files)
            for (const std::string& key : keysOf(code, file)) {
                // A line without a value counts as empty and so fails the check on empty lines
                // unless it is one of the three.
                std::string value = text(code, key).value_or("");
                EXPECT_EQ(value.find('"'), std::string::npos) << code << " " << key;
                EXPECT_EQ(value.empty(), fixedEmpty.contains(key)) << code << " " << key;
                if (ownScript.contains(code)) {
                    std::string rest = value;
                    if (code == "zh_hant" && cueOf.contains(key)) {
                        std::string cue = text(code, cueOf.at(key)).value_or("");
                        // The cue itself must be capitals from end to end, so a cue with a blank,
                        // a digit or a mark in it is refused before it is used as an exemption.
                        EXPECT_TRUE(std::regex_match(cue, kCapitals)) << key << ": " << cue;
                        if (size_t at = rest.find(cue); !cue.empty() && at != std::string::npos)
                            rest.erase(at, cue.size());
                    }
                    EXPECT_FALSE(std::regex_search(rest, kLatin))
                        << code << " " << key << ": " << value;
                }
                // Each run of blanks must be exactly two long, at the ends of the line as well:
                // one blank fails, and so do three.
                if (code == "th") {
                    // No blanks between words; phrases apart by two.
                    for (auto it = std::sregex_iterator(value.begin(), value.end(), kBlanks);
                         it != std::sregex_iterator(); ++it)
                        EXPECT_EQ(it->length(), 2) << key << ": " << value;
                }
            }
}
