// Every shipped level and cutscene file against its room: each product a treatment check, a
// spawn entry, a table's allowed list or Ostrand's requests name comes from a source of the
// level, and each table, station, object, actor and sprite named is there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ShippedData.h"

namespace {

// Everything the level's data names that its level lacks, joined by "; ".
constexpr const char* kLevelProblems = R"(
local problems = {}
local function say(what) problems[#problems + 1] = what end
local function offers(p) return p == "" or servable(p) end
local function stepsOf(where, order)
    for _, step in ipairs(order.steps or {}) do
        for _, p in ipairs(step) do
            if not offers(p) then say(where .. " asks for " .. p) end
        end
    end
end
-- Parts of a list written as text; a trailing separator adds no empty part.
local function parts(text, sep)
    local out = {}
    for part in string.gmatch(text, "[^" .. sep .. "]+") do out[#out + 1] = part end
    return out
end
local places, stems = {}, {}
for _, o in ipairs(level:getObjects()) do
    if o.tablePlace ~= nil then
        places[o.tablePlace] = true
        local stem = string.match(o.name, "^(.*)%-%d+$")
        if stem ~= nil then stems[stem] = true end
    end
end
for name, value in pairs(_G) do
    if type(name) == "string" and string.find(name, "treatment_check_", 1, true) == 1 then
        stepsOf(name, value)
    end
end
local triggers = levelDesc.trigger and levelDesc.trigger.triggers or {}
for i, entry in ipairs(triggers) do
    local where = "spawn " .. i
    if entry.customOrder ~= nil then stepsOf(where, entry.customOrder) end
    if entry.place ~= nil and entry.place ~= "waitzone" and not places[entry.place] then
        say(where .. " waits for a missing place " .. entry.place)
    end
    for _, stem in ipairs(entry.worklocation or {}) do
        if not stems[stem] then say(where .. " names missing tables " .. stem) end
    end
    if entry.worklocation ~= nil and #(entry.nrOrdersPerTable or {}) ~= #entry.worklocation then
        say(where .. " counts orders for another number of tables")
    end
end
for _, allowed in ipairs(levelDesc.CustomOrders or {}) do
    if level:getObject(allowed.tableName) == nil then say("no table " .. allowed.tableName) end
    if allowed.tableProducts ~= "all" then
        for _, p in ipairs(parts(allowed.tableProducts, ",")) do
            if not offers(p) then say(allowed.tableName .. " allows " .. p) end
        end
    end
end
if levelDesc.ostrandProducts ~= nil then
    local products = parts(levelDesc.ostrandProducts, ";")
    for _, p in ipairs(products) do
        if not offers(p) then say("Ostrand asks for " .. p) end
    end
    if #parts(levelDesc.ostrandAnimations, ";") ~= #products
        or #parts(levelDesc.ostrandTimeAnimations, ";") ~= #products then
        say("Ostrand's animations do not pair with her products")
    end
end
for _, marker in ipairs(levelDesc.activeCrimeSceneMarkers or {}) do
    for _, name in ipairs({ marker.tableName, marker.nextTable }) do
        if name ~= "" and level:getObject(name) == nil then say("no station " .. name) end
    end
    if #parts(marker.requests, ";") ~= #parts(marker.delays, ";") then
        say(marker.tableName .. " has requests and delays of other numbers")
    end
end
if event ~= nil then
    for _, relation in ipairs(event.fixEventObjectsRelationWithObjectsToBeShown or {}) do
        for _, shown in ipairs(relation.objectsToShow or {}) do
            if level:getObject(shown) == nil then say("nothing to show named " .. shown) end
        end
        if #(relation.objectsToShow or {}) > 0 and level:getObject(relation.fixEventObject) == nil then
            say("no fix object " .. relation.fixEventObject)
        end
    end
end
local keywords = { hero = true, game = true, level = true, cleaner = true, entertainer = true }
local function known(name)
    return keywords[name] or level:getSpriteExt(name) ~= nil or characterTypes[name] ~= nil
end
for _, desc in ipairs(animationsList or {}) do
    local cast = {}
    for key, actor in pairs(desc.actors or {}) do
        if type(key) == "string" then cast[key] = true end
        if type(actor) == "string" then
            cast[actor] = true
            if not known(actor) and _G[actor] == nil then say(desc.id .. " casts " .. actor) end
        end
    end
    -- A row finds its actor in the scene's cast or among the level's sprites: a kind of
    -- character is made only for the cast.
    for n, row in pairs(desc.list or {}) do
        if type(row.actor) == "string" and not cast[row.actor] and not keywords[row.actor]
            and level:getSpriteExt(row.actor) == nil then
            say(desc.id .. " row " .. n .. " names actor " .. row.actor)
        end
        for _, key in ipairs({ "target", "tgt", "chair" }) do
            if type(row[key]) == "string" and level:getSpriteExt(row[key]) == nil then
                say(desc.id .. " row " .. n .. " names sprite " .. row[key])
            end
        end
    end
end
return table.concat(problems, "; ")
)";

// The parameter is a level's bare file name, without folder or extension, which is the form load
// takes. gtest builds a new fixture for each name and the test loads just that one level, so the
// scan of Lua globals meets none left by another level loaded in the same test.
struct ShippedLevel : testsupport::ShippedGame, ::testing::WithParamInterface<std::string> {};

// Counts and names are both compared. A spawn entry with two stems in worklocation but one number
// in nrOrdersPerTable is reported, as 2 and 1 differ. The stem "table_wait" is met by an object
// "table_wait-2" only if that object has a tablePlace. An empty product name counts as offered, so
// a step may leave it blank.
TEST_P(ShippedLevel, NamesOnlyWhatItsRoomHolds) {
    start();
    // Must come before the check, which reads the globals level, levelDesc, event and
    // animationsList. The optional lists fall back to empty tables and a nil event skips the fix
    // relations, so a level without them passes those parts; level and levelDesc themselves have
    // to be there.
    load(GetParam());
    // The chunk is a run of statements ending in a return, while text takes an expression, so it
    // is wrapped in a function and called on the spot. Comparing the joined string with "" makes
    // one failure print every problem found, for example "spawn 3 names missing tables" followed
    // by the stem.
    EXPECT_EQ(text("(function() " + std::string(kLevelProblems) + " end)()"), "");
}

// The folder is listed when gtest registers the tests, so a new level file is covered without a
// change here. The file name also becomes the last part of the test's name, where gtest accepts
// only letters, digits and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevel,
                         ::testing::ValuesIn(testsupport::shippedFiles("script/levels")),
                         [](const auto& info) { return info.param; });

// Works on file names alone and starts no game. The check runs one way: a cutscene file without a
// level fails, while a level without a cutscene file is fine.
TEST(ShippedCutscenes, EachFileBelongsToAShippedLevel) {
    // The suffix is cut from each name found, so "room3_3_animations.lua" would give "room3_3" and
    // be looked up as "script/levels/room3_3.lua". EXPECT rather than ASSERT lets the loop go on
    // and name each stray file.
    for (const std::string& file :
         testsupport::shippedFiles("script/animations", "_animations.lua"))
        EXPECT_TRUE(std::filesystem::exists(std::string(VELLAMORE_DATA_DIR) + "/script/levels/" +
                                            file + ".lua"))
            << file;
}

}  // namespace
