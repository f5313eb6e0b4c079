// The runner's tuning record `Tweakables` and its level chunks `levelChunks`, read from their
// data module and checked when the scene's module loads: the floor generator trusts them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Modules.h"
#include "script/scenes/SecretGame.h"

namespace script::scenes::runner {

namespace {

using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kConstants[] = {"AccelerationStart",
                                      "AccelerationMax",
                                      "SpeedStart",
                                      "SpeedMax",
                                      "LevelMax",
                                      "JumpHeightUnits",
                                      "DirtyJumpHeightUnits",
                                      "DoubleJumpHeightUnits",
                                      "JumpDistanceUnits",
                                      "DoubleJumpDistanceUnits",
                                      "ChunkRandomSearchRadiusDivider",
                                      "LevelupAfterXChunks",
                                      "VerticalGroundOffset",
                                      "HayBaleShadowHeight"};

constexpr const char* kGroups[] = {"fillers", "tutorials", "chunks", "poor", "rich"};
constexpr std::string_view kCells = "=_~HCT ";
constexpr std::string_view kGround = "=_~";

[[noreturn]] void fail(State& S, const std::string& what) {
    S.error(std::string(kDataModule) + ": " + what);
}

std::string quoted(char c) {
    return std::string("\"") + c + "\"";
}

// A chunk's rows: 11 of them, each ending with a line feed, all of one width of at least one
// column, every cell one the format knows. Gives the rows.
std::vector<std::string> checkChunk(State& S, Value text, const std::string& where) {
    if (!text.isString()) fail(S, where + " is not a chunk text");
    std::string_view t = text.str();
    std::vector<std::string> rows;
    size_t from = 0;
    while (from < t.size()) {
        size_t end = t.find('\n', from);
        if (end == std::string_view::npos)
            fail(S, where + " row " + std::to_string(rows.size() + 1) +
                        " does not end with a line feed");
        rows.emplace_back(t.substr(from, end - from));
        from = end + 1;
    }
    if (rows.size() != static_cast<size_t>(kChunkRows))
        fail(S, where + " has " + std::to_string(rows.size()) + " rows, not " +
                    std::to_string(kChunkRows));
    if (rows[0].empty()) fail(S, where + " row 1 has no column");
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string row = where + " row " + std::to_string(r + 1);
        if (rows[r].size() != rows[0].size())
            fail(S, row + " is " + std::to_string(rows[r].size()) + " columns wide, not " +
                        std::to_string(rows[0].size()) + " like row 1");
        for (size_t c = 0; c < rows[r].size(); ++c) {
            if (kCells.find(rows[r][c]) == std::string_view::npos)
                fail(S, row + " column " + std::to_string(c + 1) + ": unknown cell " +
                            quoted(rows[r][c]));
        }
    }
    return rows;
}

// Filler rows hold grass ground and nothing else: they scroll under the title, where no ground
// action runs and nothing is to be avoided.
void checkFiller(State& S, const std::vector<std::string>& rows, const std::string& where) {
    for (size_t r = 0; r < rows.size(); ++r) {
        bool ground = r + 1 == static_cast<size_t>(kChunkRows);
        for (char c : rows[r]) {
            if (ground ? c != '=' : c != ' ')
                fail(S, where + " row " + std::to_string(r + 1) +
                            ": a filler holds grass ground and nothing else");
        }
    }
}

void checkChunks(State& S, Value chunks) {
    Table* all = chunks.table();
    if (!all) fail(S, "levelChunks is not a record of chunk groups");
    for (const char* group : kGroups) {
        std::string g = std::string("levelChunks.") + group;
        Table* list = all->rawget(group).table();
        if (!list || list->length() == 0) fail(S, g + " holds no entry");
        for (size_t i = 1; i <= list->length(); ++i) {
            std::string where = g + "[" + std::to_string(i) + "]";
            Value entry = list->rawgeti(static_cast<int64_t>(i));
            if (Table* variants = entry.table()) {
                if (std::string_view(group) == "fillers")
                    fail(S, where + " is a list of variants; a filler is one chunk text");
                if (variants->length() == 0) fail(S, where + " holds no variant");
                for (size_t v = 1; v <= variants->length(); ++v)
                    checkChunk(S, variants->rawgeti(static_cast<int64_t>(v)),
                               where + "[" + std::to_string(v) + "]");
                continue;
            }
            std::vector<std::string> rows = checkChunk(S, entry, where);
            if (std::string_view(group) == "fillers") checkFiller(S, rows, where);
        }
    }
    // The start of a run carries the filler's entry number over into the tutorials.
    if (all->rawget("fillers").table()->length() > all->rawget("tutorials").table()->length())
        fail(S, "levelChunks.fillers holds more entries than levelChunks.tutorials");
}

Table* checkTweakables(State& S, Value v) {
    Table* t = v.table();
    if (!t) fail(S, "Tweakables is not a record");
    for (const char* key : kConstants) {
        if (!t->rawget(key).isNumber())
            fail(S, std::string("Tweakables.") + key + " is not a number");
    }
    if (t->rawget("LevelMax").number() < 1) fail(S, "Tweakables.LevelMax is below 1");
    if (t->rawget("SpeedStart").number() <= 0) fail(S, "Tweakables.SpeedStart is not above 0");
    return t;
}

// The speed the current acceleration adds in five seconds: what water gives a clean Grumbo
// and what mud takes away.
Values speedChange(State& S, vm::Args a) {
    Table* scene = vm::arg(a, 0).table();
    if (!scene) S.error("The speed rules of Tweakables need the runner scene");
    return Values(Value(scene->getNumber("acceleration"_key) * 5000));
}

}  // namespace

void loadData(State& S, Table* cls) {
    // The module's globals are taken onto the class: they are the runner's own.
    engine::runModule(S, kDataModule);
    Value tweaks = S.global("Tweakables");
    Value chunks = S.global("levelChunks");
    S.setGlobal("Tweakables", Value());
    S.setGlobal("levelChunks", Value());
    Table* t = checkTweakables(S, tweaks);
    checkChunks(S, chunks);
    t->rawset("CalculateSpeedBoostWater"_key,
              S.fn("Tweakables.CalculateSpeedBoostWater", speedChange));
    t->rawset("CalculateSpeedDecreaseDirt"_key,
              S.fn("Tweakables.CalculateSpeedDecreaseDirt", speedChange));
    cls->rawset("Tweakables"_key, Value(t));
    cls->rawset("levelChunks"_key, chunks);
}

}  // namespace script::scenes::runner
