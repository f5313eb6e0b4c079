/*
 * Checks the branding settings and the functions that turn them into a language code, a save path,
 * a module prefix and a redirector address, along with the SHA-256 and URL-encoding helpers. One
 * fixture runs the real branding module and reads the globals it leaves; the other sets a small
 * group of globals by hand. The functions under test read these globals from the `State` at each
 * call, so a test changes a setting with `setGlobal` and calls again. A lookup that misses gives
 * an empty optional and a refused address or path gives a `Result` with `ok` false, while an
 * unknown default language throws.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "branding/Branding.h"
#include "branding/Sha256.h"
#include "engine/Modules.h"
#include "engine/Runtime.h"
#include "vm/Build.h"

using namespace vm;
using std::optional;
using std::string;

namespace {

// The shipped branding module, read by the literal reader.
struct Branding : ::testing::Test {
    // GoogleTest builds a new fixture object for each test, so globals changed through `S` in one
    // test are gone in the next.
    State S;
    void SetUp() override {
        engine::openRuntime(S);
        engine::runModule(S, "branding/branding");
    }
    // Walks the pairs to count them, as the maps are keyed by codes and names rather than by
    // positions from 1 to n.
    size_t count(const char* map) {
        size_t n = 0;
        S.global(map).table()->forEach([&](Value, Value) { ++n; });
        return n;
    }
};

// Behaviour over settings made here, so it does not hang on the data files.
struct BrandingRules : ::testing::Test {
    State S;
    void SetUp() override {
        engine::openRuntime(S);
        // The `xx` entry has a folder that climbs out of its parent. With it the tests can tell a
        // use of the code, which may go into a save path, from a use of the folder, which must be
        // refused in a module path.
        S.setGlobal("languageNameFromLCID", Value(tableOf(S, {{"en", "en.lproj"},
                                                              {"de", "de.lproj"},
                                                              {"zh_hans", "zh-Hans.lproj"},
                                                              {"xx", "../xx"}})));
        // `saveDataPath` takes its pattern from this global, while `expandSavePath` gets one as an
        // argument and ignores it.
        S.setGlobal("saveDataAppend", S.str("<studio>/<game name>"));
        S.setGlobal("redirectorURL",
                    S.str("https://redirector.example.invalid/redirector/redirect"));
        S.setGlobal("onlineGameName", S.str("r27"));
        S.setGlobal("onlinePartnerName", S.str("wrenmoor"));
        S.setGlobal("doFacebook", Value(false));
    }
    // Gives each case its own copy, so a case can spoil one field without touching the next.
    // `studio` keeps the default of its struct, and the expected paths rely on that.
    branding::SaveContext context() {
        branding::SaveContext c;
        c.savedDataDir = "/home/p/.local/share";
        c.gameName = "Vellamore1";
        c.language = "en";
        // One folder ends in a slash and the other does not. Both must join the next part with
        // exactly one slash, as in `/tmp/saves`.
        c.folders = {{"<local app data>", "/home/p/.local/share/"}, {"<temp>", "/tmp"}};
        return c;
    }
};

}  // namespace

TEST_F(Branding, LanguageMapsHaveTheirEntriesAndMeetTheTextFolders) {
    EXPECT_EQ(count("languageNameFromLCID"), 18u);
    EXPECT_EQ(count("steamLanguageMap"), 18u);
    EXPECT_EQ(count("parlorboxLanguageMap"), 16u);
    // Every code the two platform maps give has a text folder; the gaps are the ones named.
    std::set<string> steamCodes, parlorboxCodes;
    // The codes are gathered in sets, so a code given by two entries counts once; the sizes
    // checked below depend on this.
    for (auto [map, codes] : {std::pair{"steamLanguageMap", &steamCodes},
                              std::pair{"parlorboxLanguageMap", &parlorboxCodes}}) {
        S.global(map).table()->forEach([&](Value, Value code) {
            EXPECT_TRUE(branding::isKnownLanguage(S, code.str())) << map << " " << code.str();
            codes->insert(string(code.str()));
        });
    }
    // There are 18 codes with a folder. Without `tl` 17 are left for the first map, and without
    // `tl` and `zh_hant` 16 for the second, so the sizes below show that there are no further
    // gaps.
    EXPECT_EQ(steamCodes.count("tl"), 0u);
    EXPECT_EQ(parlorboxCodes.count("tl"), 0u);
    EXPECT_EQ(parlorboxCodes.count("zh_hant"), 0u);
    EXPECT_EQ(steamCodes.size(), 17u);  // "brazilian" and "portuguese" share pt
    EXPECT_EQ(parlorboxCodes.size(), 16u);
}

TEST_F(Branding, LanguageLookUps) {
    using Lookup = optional<string> (*)(State&, std::string_view);
    Lookup folder = branding::languageFolder;
    Lookup steam = branding::steamLanguageCode;
    // The pointer type selects the overload that takes a `string_view`; this function also accepts
    // a number, as the calls after the loop show.
    Lookup parlorbox = branding::parlorboxLanguageCode;
    struct Case {
        Lookup f;
        const char* in;
        optional<string> out;
    };
    // Keys must match exactly. `koreana` is found but `korean` is not, and `01033` misses although
    // `1033` hits. A miss gives no code at all, so the fallback is left to the caller.
    const Case cases[] = {
        {folder, "zh_hans", "zh-Hans.lproj"},
        {folder, "zh_hant", "zh-Hant.lproj"},
        {folder, "tl", "tl.lproj"},
        {folder, "zh-Hans", std::nullopt},  // a folder is not a code
        {folder, "1033", std::nullopt},     // nor is a locale identifier
        {steam, "brazilian", "pt"},
        {steam, "portuguese", "pt"},
        {steam, "koreana", "ko"},
        {steam, "korean", std::nullopt},
        {steam, "tagalog", std::nullopt},
        {parlorbox, "1033", "en"},
        {parlorbox, "1028", "zh_hans"},
        {parlorbox, "2057", std::nullopt},  // English (UK): a regional variant, 1024 above
        {parlorbox, "3082", std::nullopt},  // Spanish (modern sort), 2048 above
        {parlorbox, "01033", std::nullopt},
        {parlorbox, "en", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.f(S, c.in), c.out) << c.in;
    // The numeric form is just as strict: 1049 + 1024 = 2073 has the same low ten bits as 1049,
    // yet it is not folded back to `ru`.
    EXPECT_EQ(branding::parlorboxLanguageCode(S, 1049L), "ru");
    EXPECT_EQ(branding::parlorboxLanguageCode(S, 1049L + 1024), std::nullopt);
    // The prefix is built from the mapped folder, not from the code, and ends in a slash so that a
    // module name can follow directly.
    EXPECT_EQ(branding::textModulePrefix(S, "zh_hant"), "localization/zh-Hant.lproj/script/");
    EXPECT_EQ(branding::textModulePrefix(S, "klingon"), std::nullopt);
}

// A source counts only if its switch is on and its value maps to a code. Steam is asked first,
// then the locale, and the global `language` is the last resort. With both switches on, `klingon`
// and `1041` therefore give `ja`.
TEST_F(Branding, ChoosingTheLanguage) {
    struct Case {
        bool useSteam, doParlorbox;
        optional<string> steam, locale;
        string expected;
    };
    const Case cases[] = {
        {false, false, "german", "1031", "en"},  // this build: the default
        {true, false, "brazilian", std::nullopt, "pt"},
        {true, false, "klingon", std::nullopt, "en"},  // unknown: passed over
        {true, true, "klingon", "1041", "ja"},
        {true, true, "german", "1041", "de"},       // Steam first
        {false, true, std::nullopt, "2057", "en"},  // unlisted variant: no fold-back
        {false, true, std::nullopt, "1066", "vi"},
    };
    for (const Case& c : cases) {
        // Both switches are written for every row, so no row inherits a setting from the one
        // before.
        S.setGlobal("useSteam", Value(c.useSteam));
        S.setGlobal("doParlorbox", Value(c.doParlorbox));
        EXPECT_EQ(branding::chooseLanguage(S, {c.steam, c.locale}), c.expected)
            << c.steam.value_or("-") << " " << c.locale.value_or("-");
    }
    // The default is checked too. With no source given, an unknown `language` must throw instead
    // of being handed on as a code without a folder.
    S.setGlobal("language", S.str("klingon"));
    EXPECT_THROW(branding::chooseLanguage(S, {}), ScriptError);
}

TEST_F(Branding, WebSettingsAreSafePlaceholdersAndSplashEntriesAreComplete) {
    for (const char* key :
         {"moreGamesURL_PC", "redirectorURL", "imagesURL", "pimbletonURL", "share_metagame",
          "share_achievement", "share_endlevel", "share_endchallenge", "postGameSurveyURL"}) {
        string url(S.global(key).str());
        // `rfind` with position 0 can match only at the very start, so a scheme further inside the
        // text does not count.
        EXPECT_EQ(url.rfind("https://", 0), 0u) << key;
        EXPECT_NE(url.find(".example.invalid/"), string::npos) << key << " " << url;
    }
    // This setting is text for display without a scheme, so it is left out of the loop above and
    // held to the opposite rule.
    string nice(S.global("pimbletonNiceURL").str());
    EXPECT_EQ(nice.find("://"), string::npos);
    EXPECT_NE(string(S.global("redirectorURL").str()).find("/redirector/redirect"), string::npos);

    Table* splash = S.global("splashScreenOrder").table();
    // The assertions stop the test here, because the lines below would otherwise go through a null
    // pointer or read entries that are not there.
    ASSERT_NE(splash, nullptr);
    ASSERT_EQ(splash->length(), 2u);
    Table* image = splash->rawgeti(1).table();
    Table* video = splash->rawgeti(2).table();
    EXPECT_EQ(image->rawget("splashName").str(), "branding2");
    // For the still image `video` is absent, not false; only the second entry carries the flag.
    EXPECT_TRUE(image->rawget("video").isNil());
    EXPECT_EQ(video->rawget("splashName").str(), "intro");
    EXPECT_TRUE(video->rawget("video").boolean());
}

TEST_F(Branding, ShippedSavePathAndFacebookSwitch) {
    branding::SaveContext ctx;
    ctx.savedDataDir = "/home/p/.local/share";
    ctx.gameName = "Vellamore1";
    ctx.language = "en";
    // The context names no `folders`, so the shipped pattern has to work with `savedDataDir` and
    // the name hooks alone.
    branding::Result path = branding::saveDataPath(S, ctx);
    ASSERT_TRUE(path.ok) << path.error;
    EXPECT_EQ(path.value, "/home/p/.local/share/Wrenmoor/Vellamore1");
    // With doFacebook false no Facebook link is built, whatever the redirector supports.
    S.setGlobal("languageId", Value(vm::tableOf(S, {{"English", "2"}})));
    // The map set above gives the build's language a number. Without it the requests could be
    // refused for lack of `g`, and this loop would pass for the wrong reason.
    for (const char* action : {"like", "fbpost"}) {
        branding::Result r = branding::redirectorUrl(
            S, {action, "gamefinished", "win", "d", std::nullopt, std::nullopt});
        EXPECT_FALSE(r.ok) << action;
    }
    // A request outside the Facebook actions succeeds under the same settings, so the refusals
    // above do not come from something else that is missing.
    EXPECT_TRUE(
        branding::redirectorUrl(S, {"cross_sell", "", "win", "d", std::nullopt, std::nullopt}).ok);
}

TEST(Sha256, KnownDigests) {
    struct Case {
        string in;
        const char* hex;
    };
    // Padding adds one byte and an eight-byte length, and the total must fill 64-byte blocks. 55 +
    // 9 = 64 still fits one block, while 56 needs a second; 119 + 9 = 128 fits two, while 120
    // needs a third. The longest input checks that state carries over many blocks.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Lengths around the padding's block boundaries.
        {string(1, 'x'), "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881"},
        {string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {string(63, 'x'), "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
        {string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {string(65, 'x'), "9537c5fdf120482f7d58d25e9ed583f52c02b4e304ea814db1633ad565aed7e9"},
        {string(119, 'x'), "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
        {string(120, 'x'), "13f05a0b594787f5ecd315edc96141bd3243203d1b7d4f0836f37308b276ba98"},
        {string(128, 'x'), "24da1b81d0b16df6428eee73c69fcb2a93c76bc6df706f0c6670fe6bfe800464"},
        {string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(branding::sha256Hex(c.in), c.hex) << "length " << c.in.size();
}

TEST(UrlEncode, OnlyUnreservedCharactersStayAsTheyAre) {
    // Encoding works on bytes, so one accented letter of two UTF-8 bytes becomes `%C3%A9`. Hex
    // digits are upper case and always two, as in `%01`. A space becomes `%20` and a plus sign
    // `%2B`, so the two cannot be confused.
    const std::pair<const char*, const char*> cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a&b=c", "a%26b%3Dc"},
        {"/?#+%", "%2F%3F%23%2B%25"},
        {"\xc3\xa9", "%C3%A9"},
        {"\n\x01", "%0A%01"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(branding::urlEncode(in), out) << in;
}

TEST_F(BrandingRules, SavePathHooks) {
    struct Case {
        const char* pattern;
        void (*change)(branding::SaveContext&);
        const char* path;  // null: refused
    };
    // A lambda without captures converts to the plain function pointer in `Case`; one with a
    // capture would not compile in this table.
    auto none = [](branding::SaveContext&) {};
    // A pattern that begins with a folder hook starts from that folder; other patterns are placed
    // under `savedDataDir`. The refusals cover the pattern as well as the values put into it: a
    // name that is empty, is `..` or holds a slash is turned down just like such a part written in
    // the pattern, so the path cannot leave its starting folder.
    const Case cases[] = {
        {"<studio>/<game name>", none, "/home/p/.local/share/Wrenmoor/Vellamore1"},
        {"<local app data>/<studio>/<language>", none, "/home/p/.local/share/Wrenmoor/en"},
        {"<temp>/saves", none, "/tmp/saves"},
        {"<studio>/<language>", [](branding::SaveContext& c) { c.language = "zh_hans"; },
         "/home/p/.local/share/Wrenmoor/zh_hans"},
        {"<desktop>/saves", none, nullptr},  // a folder the engine did not give
        {"<studio>/<temp>", none, nullptr},  // folder hooks only start the path
        {"<temp>saves", none, nullptr},
        {"<home>/saves", none, nullptr},  // unknown hook
        {"<studio", none, nullptr},
        {"studio>", none, nullptr},
        {"<studio>/../x", none, nullptr},
        {"<studio>//x", none, nullptr},
        {"./<studio>", none, nullptr},
        {"/etc/<studio>", none, nullptr},
        {"C:\\<studio>", none, nullptr},
        {"", none, nullptr},
        // The code goes into the path, never the folder it maps to.
        {"<language>", [](branding::SaveContext& c) { c.language = "xx"; },
         "/home/p/.local/share/xx"},
        {"<language>", [](branding::SaveContext& c) { c.language = "../../etc"; }, nullptr},
        {"<language>", [](branding::SaveContext& c) { c.language = "fr"; }, nullptr},  // no folder
        {"<game name>", [](branding::SaveContext& c) { c.gameName = "a/b"; }, nullptr},
        {"<game name>", [](branding::SaveContext& c) { c.gameName = ".."; }, nullptr},
        {"<game name>", [](branding::SaveContext& c) { c.gameName = ""; }, nullptr},
        {"<studio>", [](branding::SaveContext& c) { c.studio = "W\nmoor"; }, nullptr},
        {"<temp>/x", [](branding::SaveContext& c) { c.folders["<temp>"] = "tmp"; }, nullptr},
        {"<temp>/x", [](branding::SaveContext& c) { c.folders["<temp>"] = "/tmp/../etc"; },
         nullptr},
        {"<studio>", [](branding::SaveContext& c) { c.savedDataDir = ""; }, nullptr},
    };
    for (const Case& c : cases) {
        branding::SaveContext ctx = context();
        c.change(ctx);
        branding::Result r = branding::expandSavePath(S, c.pattern, ctx);
        if (c.path) {
            EXPECT_TRUE(r.ok) << c.pattern << ": " << r.error;
            EXPECT_EQ(r.value, c.path) << c.pattern;
        } else {
            // A refusal carries a reason and an empty value, so a caller that overlooks `ok` does
            // not get half a path.
            EXPECT_FALSE(r.ok) << c.pattern << " gave " << r.value;
            EXPECT_FALSE(r.error.empty()) << c.pattern;
            EXPECT_TRUE(r.value.empty()) << c.pattern;
        }
    }
    // A setting of the wrong type is reported through the `Result` and does not throw.
    S.setGlobal("saveDataAppend", Value(3));
    EXPECT_FALSE(branding::saveDataPath(S, context()).ok);
    // A folder that is no plain folder name never becomes part of a module path.
    EXPECT_EQ(branding::textModulePrefix(S, "xx"), std::nullopt);
}

TEST_F(BrandingRules, RedirectorRequest) {
    // The fields are, in order, action, id, platform, device id, partner and language number, as
    // the expected address shows.
    branding::RedirectRequest up{"up", "r28 & more", "win", "device-1234", std::nullopt, 3};
    branding::Result r = branding::redirectorUrl(S, up);
    ASSERT_TRUE(r.ok) << r.error;
    // The order of the parameters is fixed and their values are URL-encoded. No partner is given,
    // so `partner` comes from `onlinePartnerName`.
    EXPECT_EQ(r.value,
              "https://redirector.example.invalid/redirector/redirect?ac=up&g=3&game=r27"
              "&id=r28%20%26%20more&partner=wrenmoor&pf=win"
              "&udid=989abb8714a73bc273fa52048f23cfab5a5e89866245fb17dd0e452ee3373b51&mobredir=0");
    // The raw device id must not appear anywhere in the address; `udid` carries a hexadecimal
    // digest in its place.
    EXPECT_EQ(r.value.find("device-1234"), std::string::npos);

    // A partner id from the system registry goes first; `g` falls back to the portal number of
    // the build's language in the `languageId` map.
    S.setGlobal("language", S.str("en"));
    S.setGlobal("languageId", Value(vm::tableOf(S, {{"English", "12"}, {"French", "16"}})));
    // The empty id is still written as `id=`, and the missing language number sends the lookup to
    // the map, where `en` leads to `English` and so to 12.
    r = branding::redirectorUrl(S, {"cross_sell", "", "ipad", "x", "store a", std::nullopt});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_NE(r.value.find("?ac=cross_sell&g=12&game=r27&id=&partner=store%20a&pf=ipad&udid="),
              std::string::npos)
        << r.value;

    // An address that already has a query is continued with `&` instead of a second `?`. The
    // request's own 3 also wins over the 12 that the map would give.
    S.setGlobal("redirectorURL", S.str("https://redirector.example.invalid/r?src=game"));
    r = branding::redirectorUrl(S, up);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.value.rfind("https://redirector.example.invalid/r?src=game&ac=up&g=3&", 0), 0u)
        << r.value;
}

TEST_F(BrandingRules, RedirectorRefusals) {
    struct Case {
        const char* what;
        branding::RedirectRequest request;
        bool facebook;
        bool ok;
    };
    // The fields not passed in get values that are accepted, so a refusal can come only from the
    // field a row is about or from the Facebook switch.
    auto req = [](const char* ac, const char* id, const char* pf) {
        return branding::RedirectRequest{ac, id, pf, "dev", std::nullopt, 1};
    };
    // The `like` rows differ only in the switch. Posts accept `gamefinished` and `lovemoment1` to
    // `lovemoment12`, so 0, 13 and a missing number fail. `up` needs an id, whereas `cross_sell`
    // works with an empty one.
    const Case cases[] = {
        {"like, Facebook off", req("like", "", "win"), false, false},
        {"post, Facebook off", req("fbpost", "gamefinished", "win"), false, false},
        {"like, Facebook on", req("like", "", "win"), true, true},
        {"post gamefinished", req("fbpost", "gamefinished", "mac"), true, true},
        {"post lovemoment1", req("fbpost", "lovemoment1", "mac"), true, true},
        {"post lovemoment12", req("fbpost", "lovemoment12", "mac"), true, true},
        {"post lovemoment13", req("fbpost", "lovemoment13", "mac"), true, false},
        {"post lovemoment0", req("fbpost", "lovemoment0", "mac"), true, false},
        {"post lovemoment", req("fbpost", "lovemoment", "mac"), true, false},
        {"up without a game", req("up", "", "android"), false, false},
        {"unknown action", req("share", "x", "win"), true, false},
        {"unknown platform", req("cross_sell", "", "linux"), false, false},
        {"every platform", req("cross_sell", "", "kindle"), false, true},
        {"winrt", req("cross_sell", "", "winrt"), false, true},
        {"iphone", req("cross_sell", "", "iphone"), false, true},
    };
    for (const Case& c : cases) {
        S.setGlobal("doFacebook", Value(c.facebook));
        EXPECT_EQ(branding::redirectorUrl(S, c.request).ok, c.ok) << c.what;
    }
    // `g` must be a whole language number from somewhere.
    for (double bad : {-1.0, 2.5}) {
        branding::RedirectRequest r = req("cross_sell", "", "win");
        // -1 is whole but negative and 2.5 is positive but not whole, so each value breaks one
        // half of the rule. Neither is rounded or clamped.
        r.languageId = bad;
        EXPECT_FALSE(branding::redirectorUrl(S, r).ok) << bad;
    }
    // This fixture sets no `languageId` map, so the fallback finds nothing either, and the request
    // is refused rather than sent without `g`.
    branding::RedirectRequest noLanguage = req("cross_sell", "", "win");
    noLanguage.languageId.reset();
    EXPECT_FALSE(branding::redirectorUrl(S, noLanguage).ok);
    // Only a plain web address is a redirector.
    for (const char* bad : {"javascript:alert(1)", "ftp://x.example.invalid/", "https://a b/",
                            "https://x.example.invalid/#frag"}) {
        // The bad addresses have a wrong scheme, a space or a fragment. Parameters added behind a
        // `#` would stay in the browser and not reach the server.
        S.setGlobal("redirectorURL", S.str(bad));
        EXPECT_FALSE(branding::redirectorUrl(S, req("cross_sell", "", "win")).ok) << bad;
    }
}
