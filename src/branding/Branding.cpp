/*
 * Turns the globals of the branding settings, read from the script state at each call, into a
 * language code, a saved-data path or a web request address. Language codes pass through lookup
 * tables, and a code counts as known when languageNameFromLCID has a text for it; the path code
 * and the language loader both lean on that test. Paths are built piece by piece and then checked
 * as a whole, segment by segment, before they are returned. Bad input to the path and address
 * builders comes back as a Result with a reason, while a language that cannot be loaded raises a
 * script error.
 */
#include "branding/Branding.h"

#include <cmath>
#include <vector>

#include "branding/Sha256.h"
#include "engine/Utilities.h"
#include "platform/services/Texts.h"

namespace branding {

namespace {

using vm::State;
using vm::Table;
using vm::Value;

// A missing table, a missing key and an entry that is not a text all give nothing, so callers need
// just one test. The text is copied out, so the answer does not lean on the script's own string.
std::optional<std::string> mapped(State& S, const char* map, std::string_view key) {
    Table* t = S.global(map).table();
    if (!t) return std::nullopt;
    Value v = t->rawget(key);
    if (!v.isString()) return std::nullopt;
    return std::string(v.str());
}

Result refuse(std::string why) {
    return {false, "", std::move(why)};
}

// Takes an unsigned char on purpose: as a signed char, a UTF-8 byte such as 0xC3 would be negative
// and fall under the control-character test. Bytes from 0x80 up are accepted, so accented names
// work.
bool isSeparatorOrUnsafe(unsigned char c) {
    if (c < 0x20 || c == 0x7f) return true;
    switch (c) {
        case '/':
        case '\\':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return true;
        default:
            return false;
    }
}

// One folder name: no separator, no character a file system would read specially.
bool isFolderName(std::string_view s) {
    if (s.empty() || s == "." || s == "..") return false;
    for (unsigned char c : s) {
        if (isSeparatorOrUnsafe(c)) return false;
    }
    return true;
}

// Folder names joined by '/', none empty, "." or "..".
bool isRelativePath(std::string_view s) {
    if (s.empty()) return false;
    size_t start = 0;
    // The bound is <= so that a trailing '/' still yields one last, empty part, which is refused.
    // For "a/", the second round starts at 2, equal to the size, and tests "". Without a trailing
    // '/', start ends at size + 1 and the loop stops.
    while (start <= s.size()) {
        size_t end = s.find('/', start);
        if (end == std::string_view::npos) end = s.size();
        if (!isFolderName(s.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

// An absolute folder from the engine: "/" then a relative path, a trailing '/' allowed.
bool isAbsoluteFolder(std::string_view s) {
    // A bare "/" is too short to pass. One trailing '/' is dropped below; a second one leaves an
    // empty part, so "/a//" is refused.
    if (s.size() < 2 || s.front() != '/') return false;
    s.remove_prefix(1);
    if (s.back() == '/') s.remove_suffix(1);
    return isRelativePath(s);
}

// Stops at one character, so "/" stays "/" and does not become empty.
std::string withoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

bool isFolderHook(std::string_view hook) {
    for (const char* h :
         {"<shared app data>", "<local app data>", "<app dir>", "<desktop>", "<temp>"}) {
        if (hook == h) return true;
    }
    return false;
}

bool isOneOf(std::string_view s, std::initializer_list<const char*> options) {
    for (const char* o : options) {
        if (s == o) return true;
    }
    return false;
}

bool isFacebookPostSubject(std::string_view id) {
    if (id == "gamefinished") return true;
    constexpr std::string_view prefix = "lovemoment";
    // substr cuts its length to what is there, so an id shorter than the prefix just compares
    // unequal. After this test the prefix is known to fit, which the next substr needs.
    if (id.substr(0, prefix.size()) != prefix) return false;
    std::string_view n = id.substr(prefix.size());
    // Compares against the decimal texts "1" to "12" and does not parse the rest, so
    // "lovemoment01", "lovemoment13" and a bare "lovemoment" are refused.
    for (int i = 1; i <= 12; ++i) {
        if (n == std::to_string(i)) return true;
    }
    return false;
}

}  // namespace

// ---- languages ----

std::optional<std::string> languageFolder(State& S, std::string_view code) {
    return mapped(S, "languageNameFromLCID", code);
}

bool isKnownLanguage(State& S, std::string_view code) {
    return languageFolder(S, code).has_value();
}

std::optional<std::string> textModulePrefix(State& S, std::string_view code) {
    std::optional<std::string> folder = languageFolder(S, code);
    // The folder becomes part of a module path: it must be one plain folder name.
    if (!folder || !isFolderName(*folder)) return std::nullopt;
    return "localization/" + *folder + "/script/";
}

std::optional<std::string> steamLanguageCode(State& S, std::string_view steamName) {
    return mapped(S, "steamLanguageMap", steamName);
}

std::optional<std::string> parlorboxLanguageCode(State& S, std::string_view lcid) {
    return mapped(S, "parlorboxLanguageMap", lcid);
}

// The map is keyed by text, so the number is looked up by its decimal digits: 1043 becomes "1043".
std::optional<std::string> parlorboxLanguageCode(State& S, long lcid) {
    return parlorboxLanguageCode(S, std::to_string(lcid));
}

std::string chooseLanguage(State& S, const LanguageHints& hints) {
    // A hint counts only if its code is also a key of languageNameFromLCID; a mapped code without
    // that entry lets the next source have its turn.
    auto usable = [&](const std::optional<std::string>& code) {
        return code && isKnownLanguage(S, *code);
    };
    if (S.global("useSteam").boolean() && hints.steamLanguage) {
        std::optional<std::string> code = steamLanguageCode(S, *hints.steamLanguage);
        if (usable(code)) return *code;
    }
    if (S.global("doParlorbox").boolean() && hints.windowsLocale) {
        std::optional<std::string> code = parlorboxLanguageCode(S, *hints.windowsLocale);
        if (usable(code)) return *code;
    }
    // The default must be a text: a number is an error even if its digits would match a known
    // code. S.error does not return, so the last line is reached with a known code only.
    Value dflt = S.global("language");
    std::string code(dflt.str());
    if (!dflt.isString() || !isKnownLanguage(S, code))
        S.error("The build's language '" + S.toString(dflt) + "' has no text folder");
    return code;
}

// Stricter than isKnownLanguage: the folder must also be one plain name, because it is handed on
// to the platform's text loader. A code that chooseLanguage accepts can therefore still raise
// here.
void loadLanguage(State& S, std::string_view code) {
    std::optional<std::string> folder = languageFolder(S, code);
    if (!folder || !isFolderName(*folder))
        S.error("The language '" + std::string(code) + "' has no text folder");
    platform::loadTexts(S, *folder);
}

std::string loadChosenLanguage(State& S, const LanguageHints& hints) {
    std::string code = chooseLanguage(S, hints);
    loadLanguage(S, code);
    return code;
}

// ---- saved data ----

Result expandSavePath(State& S, std::string_view pattern, const SaveContext& ctx) {
    std::string root;  // set by a leading folder hook
    // Gathers literal characters and hook values alike, and is checked as a whole at the end, so a
    // ".." typed into the pattern is caught there. With "<temp>" known as "/tmp/", the pattern
    // "<temp>/<studio>/saves" and the studio "Wrenmoor" give the root "/tmp", the rel
    // "Wrenmoor/saves" and the path "/tmp/Wrenmoor/saves".
    std::string rel;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // A complete hook is stepped over together with its '>', so one met here has no opening
        // '<'.
        if (c == '>') return refuse("a '>' without its '<' in the saved-data path");
        if (c != '<') {
            // '/' is let through because it parts the folders; empty parts are found later by
            // isRelativePath.
            if (c != '/' && isSeparatorOrUnsafe(static_cast<unsigned char>(c)))
                return refuse("the saved-data path has a character that is not allowed");
            rel += c;
            ++i;
            continue;
        }
        size_t close = pattern.find('>', i);
        if (close == std::string_view::npos)
            return refuse("an unclosed hook in the saved-data path");
        std::string_view hook = pattern.substr(i, close - i + 1);
        i = close + 1;
        if (isFolderHook(hook)) {
            // Testing both strings refuses a folder hook after literal text, after a value, and
            // after another folder hook that has left rel still empty.
            if (!rel.empty() || !root.empty())
                return refuse("the folder hook " + std::string(hook) + " may only start the path");
            auto it = ctx.folders.find(hook);
            if (it == ctx.folders.end() || !isAbsoluteFolder(it->second))
                return refuse("the folder for " + std::string(hook) + " is not known");
            root = withoutTrailingSlash(it->second);
            // Root and rel are joined with a '/' later, so without this test "<temp>abc" would
            // quietly be read as "<temp>/abc".
            if (i < pattern.size() && pattern[i] != '/')
                return refuse("a folder hook must be followed by '/'");
            // Steps over the '/' that the join puts back; kept, it would give rel an empty first
            // part. Both "<temp>" and "<temp>/" end with an empty rel and answer the root itself.
            if (i < pattern.size()) ++i;
            continue;
        }
        std::string value;
        if (hook == "<game name>") {
            value = ctx.gameName;
        } else if (hook == "<studio>") {
            value = ctx.studio;
        } else if (hook == "<language>") {
            if (!isKnownLanguage(S, ctx.language))
                return refuse("the language '" + ctx.language + "' is not a known language code");
            value = ctx.language;
        } else {
            return refuse("unknown hook " + std::string(hook) + " in the saved-data path");
        }
        // A value must be one plain folder name by itself, so a '/' inside a game name cannot add
        // a folder level. Literal text may still touch it, as in "<studio>-saves".
        if (!isFolderName(value))
            return refuse("the value for " + std::string(hook) + " is not a plain folder name");
        rel += value;
    }
    if (!root.empty()) {
        if (rel.empty()) return {true, root, ""};
        if (!isRelativePath(rel))
            return refuse("the saved-data path has an empty, '.' or '..' part");
        return {true, (root == "/" ? "" : root) + "/" + rel, ""};
    }
    // Without a folder hook the path has to be relative: a leading '/' makes an empty first part
    // and is refused here.
    if (!isRelativePath(rel)) {
        return refuse(rel.empty() ? "the saved-data path is empty"
                                  : "the saved-data path must be relative, without empty, '.' or "
                                    "'..' parts");
    }
    // Checked this late because a path rooted at a folder hook does not use savedDataDir and works
    // without it.
    if (!isAbsoluteFolder(ctx.savedDataDir)) return refuse("the saved-data folder is not known");
    return {true, withoutTrailingSlash(ctx.savedDataDir) + "/" + rel, ""};
}

Result saveDataPath(State& S, const SaveContext& ctx) {
    Value pattern = S.global("saveDataAppend");
    if (!pattern.isString()) return refuse("saveDataAppend is not a text");
    return expandSavePath(S, pattern.str(), ctx);
}

// ---- web redirector ----

std::string urlEncode(std::string_view text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The bytes are unsigned so that c >> 4 stays within 0 to 15 as an index. Each byte of a UTF-8
    // character is encoded by itself: 0xC3 0xA9 becomes "%C3%A9".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// Goes in two steps, from code to English name by the list here and from name to number by the
// script's map. The number may be stored as a number or as a text that parseNumber reads.
std::optional<double> portalLanguageNumber(State& S, std::string_view code) {
    static const std::pair<const char*, const char*> names[] = {
        {"nl", "Dutch"},   {"en", "English"}, {"fr", "French"},
        {"de", "German"},  {"it", "Italian"}, {"pt", "Portuguese"},
        {"es", "Spanish"}, {"sv", "Swedish"}, {"ru", "Russian"},
    };
    Table* map = S.global("languageId").table();
    if (!map) return std::nullopt;
    for (const auto& [c, name] : names) {
        if (code != c) continue;
        Value v = map->rawget(name);
        double n = 0;
        if (v.isNumber()) return v.number();
        if (v.isString() && engine::parseNumber(v.str(), n)) return n;
        return std::nullopt;
    }
    return std::nullopt;
}

Result redirectorUrl(State& S, const RedirectRequest& r) {
    Value base = S.global("redirectorURL");
    std::string_view url = base.str();
    // The test is case-sensitive, and substr shortens itself for an address of fewer than eight
    // characters.
    bool schemeOk = url.substr(0, 8) == "https://" || url.substr(0, 7) == "http://";
    if (!base.isString() || !schemeOk) return refuse("redirectorURL is not a web address");
    for (unsigned char c : url) {
        // Blanks, control characters and non-ASCII bytes are refused because the base is copied
        // without encoding. A '#' would turn the query appended after it into a fragment, which is
        // not sent to a server.
        if (c <= 0x20 || c >= 0x7f || c == '#') return refuse("redirectorURL is not a web address");
    }

    if (!isOneOf(r.action, {"like", "up", "cross_sell", "fbpost"}))
        return refuse("unknown redirector action '" + r.action + "'");
    bool facebook = r.action == "like" || r.action == "fbpost";
    if (facebook && !S.global("doFacebook").boolean())
        return refuse("Facebook links are off in this build");
    if (r.action == "fbpost" && !isFacebookPostSubject(r.id))
        return refuse("unknown Facebook post subject '" + r.id + "'");
    // The other actions may go out with an empty id, which is sent as "id=".
    if (r.action == "up" && r.id.empty()) return refuse("a cross-sell needs the game it leads to");
    if (!isOneOf(r.platform, {"kindle", "android", "win", "winrt", "mac", "ipad", "iphone"}))
        return refuse("unknown platform '" + r.platform + "'");

    // A given languageId wins even when it is 0, since the optional is tested and not its number.
    // An unknown language becomes -1, which the range test below refuses.
    double lang = r.languageId ? *r.languageId
                               : portalLanguageNumber(S, S.global("language").str()).value_or(-1);
    // Whole numbers from 0 to 1e9 pass, so the later cast to long long cannot overflow and drops
    // no fraction: 7.0 is sent as "7".
    if (!std::isfinite(lang) || lang < 0 || lang != std::floor(lang) || lang > 1e9)
        return refuse("no language number for the redirector");
    Value game = S.global("onlineGameName");
    if (!game.isString() || game.str().empty()) return refuse("onlineGameName is not set");
    std::string partner;
    // An empty partner from the registry counts as none, and the build's own partner name is used.
    if (r.registryPartner && !r.registryPartner->empty()) {
        partner = *r.registryPartner;
    } else {
        Value p = S.global("onlinePartnerName");
        if (!p.isString() || p.str().empty()) return refuse("onlinePartnerName is not set");
        partner = std::string(p.str());
    }

    const std::pair<const char*, std::string> query[] = {
        {"ac", r.action},
        {"g", std::to_string(static_cast<long long>(lang))},
        {"game", std::string(game.str())},
        {"id", r.id},
        {"partner", partner},
        {"pf", r.platform},
        // The device id itself never leaves the device.
        {"udid", sha256Hex(r.deviceId)},
        {"mobredir", "0"},
    };
    std::string out(url);
    // A base without '?' opens the query with one, while a base ending in "r?x=1" continues it
    // with '&'. If the base already ends in '?' or '&', sep is 0 and the first pair is added
    // directly; from the second pair on it is '&' in each case.
    char sep = url.find('?') == std::string_view::npos ? '?' : '&';
    if (!out.empty() && (out.back() == '?' || out.back() == '&')) sep = 0;
    for (const auto& [key, value] : query) {
        if (sep) out += sep;
        sep = '&';
        out += key;
        out += '=';
        out += urlEncode(value);
    }
    return {true, out, ""};
}

}  // namespace branding
