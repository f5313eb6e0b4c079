// What the engine does with the settings of the branding module (data/branding/branding.lua):
// the language maps, the saved-data path and the web redirector's request address. Every
// function reads the globals the module set in the state.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "vm/State.h"

namespace branding {

// The studio's name, which "<studio>" stands for.
inline constexpr const char* kStudioName = "Wrenmoor";

// ---- languages ----

// The folder of a language's texts (`languageNameFromLCID`), or nothing for an unknown code.
std::optional<std::string> languageFolder(vm::State& S, std::string_view code);
bool isKnownLanguage(vm::State& S, std::string_view code);
// "localization/<folder>/script/", the module-path prefix of a language's text modules.
std::optional<std::string> textModulePrefix(vm::State& S, std::string_view code);
// Steam's language name to a language code.
std::optional<std::string> steamLanguageCode(vm::State& S, std::string_view steamName);
// A Windows locale identifier to a language code. Only the identifiers the map lists give a
// code; a regional variant is not folded onto its language's first variant.
std::optional<std::string> parlorboxLanguageCode(vm::State& S, std::string_view lcid);
std::optional<std::string> parlorboxLanguageCode(vm::State& S, long lcid);

// What the platform reports about the player's language, when it knows.
struct LanguageHints {
    std::optional<std::string> steamLanguage;  // when running under Steam
    std::optional<std::string> windowsLocale;  // decimal locale identifier, under the game client
};
// Steam's language when `useSteam` is true, else the game client's when `doParlorbox` is true,
// else `language`. A hint that maps to no code with a text folder is passed over; a default
// language without a text folder is an error.
std::string chooseLanguage(vm::State& S, const LanguageHints& hints);
// Fills the registry `texts` with the eight text files of a language's folder.
void loadLanguage(vm::State& S, std::string_view code);
// The language `chooseLanguage` picks, loaded; answers its code.
std::string loadChosenLanguage(vm::State& S, const LanguageHints& hints);

// ---- saved data ----

// The values the hooks of `saveDataAppend` stand for. Nothing else reaches the path, and each
// value is checked before it is used.
struct SaveContext {
    std::string savedDataDir;  // the platform's saved-data folder; the path is appended to it
    std::string gameName;      // "<game name>": the Application component's `gameId`
    std::string studio = kStudioName;  // "<studio>"
    std::string language;              // "<language>": a key of languageNameFromLCID
    // The engine's known folders by hook name: "<shared app data>", "<local app data>",
    // "<app dir>", "<desktop>", "<temp>". A hook whose folder is not here is refused.
    std::map<std::string, std::string, std::less<>> folders;
};

// A path or an address, or why it was refused.
struct Result {
    bool ok = false;
    std::string value;
    std::string error;
};

// Expands a path with hooks. A folder hook may stand only at the start and roots the path at
// that folder; any other path is appended to `savedDataDir`. Unknown hooks, unchecked values,
// empty, "." and ".." segments and absolute literal parts are refused.
Result expandSavePath(vm::State& S, std::string_view pattern, const SaveContext& ctx);
// The folder where saved data goes: `saveDataAppend` expanded.
Result saveDataPath(vm::State& S, const SaveContext& ctx);

// ---- web redirector ----

// Percent-encoding of everything but the unreserved characters A-Z a-z 0-9 - . _ ~.
std::string urlEncode(std::string_view text);

struct RedirectRequest {
    std::string action;    // `ac`: "like", "up", "cross_sell" or "fbpost"
    std::string id;        // `id`: the subject or target, as the action says
    std::string platform;  // `pf`: "kindle", "android", "win", "winrt", "mac", "ipad", "iphone"
    std::string deviceId;  // sent only as its SHA-256, in hex, under `udid`
    std::optional<std::string> registryPartner;  // a partner id from the system registry
    std::optional<double> languageId;            // `g`; else the portal number of `language`
};

// The maker's portal number of a language code, from the `languageId` map (language name → number
// as text); nothing for a language the portal does not know.
std::optional<double> portalLanguageNumber(vm::State& S, std::string_view code);

// The redirector's request address, keys in their order (ac, g, game, id, partner, pf, udid,
// mobredir), every value percent-encoded. Facebook actions ("like", "fbpost") are refused while
// `doFacebook` is not true. Nothing is sent.
Result redirectorUrl(vm::State& S, const RedirectRequest& request);

}  // namespace branding
