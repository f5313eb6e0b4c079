/*
 * Manages the global `texts` table: loading it for a language, carrying it over as C++ strings,
 * and looking up what to show. keepTexts and restoreTexts are a pair, the second building a new
 * table from the copy of the first.
 */
#include "platform/services/Texts.h"

#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"
#include "platform/Engine.h"
#include "platform/services/Manifests.h"

namespace platform {

void loadTexts(vm::State& S, std::string_view folder) {
    // The new table replaces the old one before the text files run, so no entry of an earlier
    // language remains.
    S.setGlobal("texts", vm::Value(S.newTable()));
    std::string prefix = "localization/" + std::string(folder) + "/script/";
    for (std::string_view file : kTextFiles)
        engine::runModule(S, prefix + std::string(file));
    // Which language the registry speaks; it carries over with the registry to the next level.
    if (S.host) engineOf(S).textFolder = std::string(folder);
}

KeptTexts keepTexts(vm::State& S) {
    KeptTexts kept;
    vm::Table* texts = S.global("texts"_key).table();
    if (!texts) return kept;
    // Tells an empty table from none at all; restoreTexts does nothing in the second case.
    kept.present = true;
    texts->forEach([&](vm::Value k, vm::Value v) {
        if (k.isString() && v.isString()) kept.entries.emplace_back(k.str(), v.str());
    });
    return kept;
}

void restoreTexts(vm::State& S, const KeptTexts& kept) {
    if (!kept.present) return;
    vm::Table* texts = S.newTable();
    for (const auto& [key, text] : kept.entries)
        texts->rawset(S.str(key), S.str(text));
    S.setGlobal("texts", vm::Value(texts));
}

// A literal text wins, then the entry for the id, then the id itself, so a missing translation
// stays visible.
std::string shownText(vm::State& S, vm::Value text, vm::Value textId) {
    if (text.isString() && !text.str().empty()) return std::string(text.str());
    if (!textId.isString() || textId.str().empty()) return "";
    vm::Table* texts = S.global("texts"_key).table();
    vm::Value t = texts ? texts->rawget(textId) : vm::Value();
    return std::string(t.isString() ? t.str() : textId.str());
}

std::string floaterText(vm::State& S, vm::Table* look, vm::Value points) {
    std::string shown = shownText(S, look->rawget("text"_key), look->rawget("textId"_key));
    vm::Table* bonus = look->rawget("bonus"_key).table();
    if (bonus && points.isNumber()) {
        std::string format = shownText(S, bonus->rawget("text"_key), bonus->rawget("textId"_key));
        std::string filled;
        // The format must hold exactly one "%s", else it is shown unfilled. "Tip" with "+%s" and
        // 50 points gives "Tip +50".
        if (!fillTemplate(format, {vm::State::numberToString(points.number())}, filled))
            filled = format;
        if (!filled.empty()) shown += (shown.empty() ? "" : " ") + filled;
    }
    return shown;
}

void registerTextServices(vm::State& S) {
    engine::wm(S)->rawset("getText", S.fn("WM.getText", [](vm::State& S, vm::Args a) {
        vm::Value key = vm::arg(a, 0);
        vm::Value texts = S.global("texts"_key);
        if (!key.isString() || !texts.isTable()) return vm::Values();
        // Unlike shownText, an unknown key does not fall back to the key itself.
        return vm::Values(texts.table()->rawget(key));
    }));
}

}  // namespace platform
