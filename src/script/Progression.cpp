// script/Progression: runs the meta-game data (the episodes and their shifts, the star scores,
// coins and level challenges, the daily challenges, the shop, the local notifications and social
// rewards) and checks it record by record before the engine reads it. A record that breaks its
// form raises "<file>: <record>: <what is wrong>". The shop groups name their effects in the
// upgrade registry; each name is replaced by the registry's record here.
#include "script/Progression.h"

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"

namespace script {

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

// Each name serves twice: progressionModule runs the module under it, and Checker puts it, with
// ".lua" added, in front of every error message.
constexpr const char* kEpisodes = "script/EpisodesData";
constexpr const char* kStars = "script/StarScoresData";
constexpr const char* kDailies = "script/DailyChallengesData";
constexpr const char* kShop = "script/ShopData";
constexpr const char* kNotifications = "script/NotificationsData";

// Shifts 1 to 15 of an episode are regular ones; from 16 on they are daily-challenge shifts. The
// level names, the step flags and the smallest shiftId of a daily challenge all depend on this
// limit.
constexpr int kRegularShifts = 15;

// Together with keyed this builds the path shown in an error, such as
// "episodeLevels[2].shifts[3][1]". Indices are those of the script, starting at 1, so C++ loops
// counting from 0 must add 1 first.
std::string indexed(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

std::string keyed(const std::string& path, std::string_view key) {
    return path + "." + std::string(key);
}

bool isWhole(double d) {
    // The finite test is needed because infinity equals its own floor and would otherwise pass as
    // whole.
    return std::isfinite(d) && d == std::floor(d);
}

// Digits only, at least one.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool startsWith(std::string_view s, std::string_view p) {
    // substr cuts the count to what is there, so a text shorter than the prefix just compares
    // unequal and nothing is thrown.
    return s.substr(0, p.size()) == p;
}

// "room<n>": gives n, or 0 for any other text.
int roomNumber(std::string_view id) {
    // The prefix test comes first, as substr(4) would throw on a text shorter than four
    // characters. At most three digits are taken, which keeps stoi in range: "room12" gives 12,
    // "room1234" gives 0. "room0" gives 0 as well, so callers reject anything below 1.
    if (!startsWith(id, "room") || !allDigits(id.substr(4)) || id.size() > 7) return 0;
    return std::stoi(std::string(id.substr(4)));
}

// The checks of one data file: every failure names the file and the record.
class Checker {
  public:
    Checker(State& S, const char* module) : S_(S), file_(std::string(module) + ".lua") {}

    // Must not return: the checks below use a value straight after its test without testing again.
    // The first broken record therefore ends the whole check.
    [[noreturn]] void fail(const std::string& record, const std::string& what) const {
        S_.error(file_ + ": " + record + ": " + what);
    }

    Value global(const char* name) const { return S_.global(name); }

    // The result is never null, which lets callers read fields from it at once. A missing field
    // arrives here as nil and fails the same way as a value of the wrong type.
    Table* record(Value v, const std::string& where) const {
        Table* t = v.table();
        if (!t) fail(where, "is not a record");
        return t;
    }
    // A record whose keys are exactly 1 to n.
    Table* list(Value v, const std::string& where, bool mayBeEmpty = true) const {
        Table* t = record(v, where);
        // The length counts only the list part while forEach visits named keys too, so a stray
        // name shows up as a difference: {5, 6, x = 7} has length 2 but 3 keys.
        size_t n = t->length(), keys = 0;
        t->forEach([&](Value, Value) { ++keys; });
        if (keys != n) fail(where, "is not a list");
        if (!mayBeEmpty && n == 0) fail(where, "is empty");
        return t;
    }
    std::string text(Table* t, std::string_view key, const std::string& where) const {
        Value v = t->rawget(key);
        // An empty text is refused like a missing one, so callers may rely on at least one
        // character.
        if (!v.isString() || v.str().empty()) fail(keyed(where, key), "is not a text");
        return std::string(v.str());
    }
    double number(Table* t, std::string_view key, const std::string& where, double min) const {
        Value v = t->rawget(key);
        // Finiteness is tested before the minimum because NaN compares false with everything and
        // would slip past the `<` below. The minimum itself is allowed.
        if (!v.isNumber() || !std::isfinite(v.number())) fail(keyed(where, key), "is not a number");
        if (v.number() < min) fail(keyed(where, key), "is below " + State::numberToString(min));
        return v.number();
    }
    int whole(Table* t, std::string_view key, const std::string& where, int min,
              int max = 1000000) const {
        Value v = t->rawget(key);
        if (!v.isNumber() || !isWhole(v.number())) fail(keyed(where, key), "is not a whole number");
        // The range is compared while the value is still a double; only then is the cast to int
        // sure to fit. Both bounds are inclusive, and callers that give no maximum get 1000000.
        double n = v.number();
        if (n < min || n > max) {
            fail(keyed(where, key),
                 "is outside " + std::to_string(min) + " to " + std::to_string(max));
        }
        return static_cast<int>(n);
    }
    // Absent, or true or false.
    bool flag(Table* t, std::string_view key, const std::string& where) const {
        Value v = t->rawget(key);
        if (!v.isNil() && !v.isBool()) fail(keyed(where, key), "is not true or false");
        return v.boolean();
    }
    // A resource reference "<frame>:<section>" of the given section.
    void reference(Table* t, std::string_view key, const std::string& where,
                   std::string_view section) const {
        std::string r = text(t, key, where);
        // The last colon splits the reference, so a frame name may contain colons itself. The npos
        // test has to stand before the substr: npos + 1 wraps to 0, and a bare "events_ui" without
        // any colon would then pass as its own section. A colon at 0 means an empty frame name.
        size_t colon = r.rfind(':');
        if (colon == 0 || colon == std::string::npos || r.substr(colon + 1) != section)
            fail(keyed(where, key),
                 "is not a picture of the section \"" + std::string(section) + "\"");
    }
    // Only the listed keys (list items count as the key 1 when `first` is allowed).
    void onlyKeys(Table* t, std::initializer_list<std::string_view> keys, const std::string& where,
                  bool first = false) const {
        t->forEach([&](Value k, Value) {
            // Level steps keep their file name under the key 1 beside named flags. Only that one
            // index is let through; a second list item is reported as an unknown field.
            if (first && k.isNumber() && k.number() == 1) return;
            bool known = false;
            for (std::string_view key : keys)
                known = known || (k.isString() && k.str() == key);
            if (!known) fail(where, "has the unknown field " + S_.toString(k));
        });
    }

  private:
    State& S_;
    std::string file_;
};

// ---- episodes and shifts ----

// The level script a gameplay step of room `room` may name in shift `shift`.
bool levelNameFits(std::string_view name, int room, int shift) {
    // The underscore belongs to the prefix so that room 1 does not accept the levels of room 12.
    // For room 2, shift 3 takes "room2_7" or "room2_challenge4", while shift 16 takes only a name
    // like "room2_dailychallenge1". The number at the end is not compared with the shift.
    std::string prefix = "room" + std::to_string(room) + "_";
    if (!startsWith(name, prefix)) return false;
    std::string_view rest = name.substr(prefix.size());
    // The offsets 14 and 9 are the lengths of "dailychallenge" and "challenge"; they must change
    // together with those words.
    if (shift > kRegularShifts)
        return startsWith(rest, "dailychallenge") && allDigits(rest.substr(14));
    if (startsWith(rest, "challenge")) return allDigits(rest.substr(9));
    return allDigits(rest);
}

bool isFileName(std::string_view name) {
    // A bare ".lua" is refused by the length test. The characters allowed before the ending leave
    // out slashes, dots and spaces, so a step names a plain file and never a path.
    if (name.size() <= 4 || name.substr(name.size() - 4) != ".lua") return false;
    for (char c : name.substr(0, name.size() - 4)) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Checks a list of shift numbers against the episode's shift count. An absent list passes only
// when it is not required; otherwise nil goes on to c.list and fails there. An empty list passes,
// and neither order nor repeats are tested.
void checkShiftList(const Checker& c, Table* ep, std::string_view key, size_t shifts,
                    const std::string& where, bool required) {
    Value v = ep->rawget(key);
    if (v.isNil() && !required) return;
    std::string path = keyed(where, key);
    Table* l = c.list(v, path);
    for (size_t i = 1; i <= l->length(); ++i) {
        Value n = l->rawgeti(static_cast<int64_t>(i));
        if (!n.isNumber() || !isWhole(n.number()) || n.number() < 1 ||
            n.number() > static_cast<double>(shifts))
            c.fail(indexed(path, i), "is not a shift of the episode");
    }
}

// Sorts a step into one of three forms, each with its own flag rules: a story step, a
// daily-challenge step (shift above 15) and a regular gameplay step. `firstGameplay` comes from
// checkEpisodes, which alone knows what came earlier in the episode.
void checkStep(const Checker& c, Table* step, const std::string& where, int room, size_t shift,
               bool firstGameplay) {
    c.onlyKeys(step, {"story", "skipChooser", "hideBar"}, where, true);
    Value file = step->rawgeti(1);
    if (!file.isString() || !isFileName(file.str()))
        c.fail(where, "does not start with the level script's file name");
    // isFileName has just proved the ending, so cutting four characters leaves the level's name.
    std::string name(file.str().substr(0, file.str().size() - 4));
    bool story = c.flag(step, "story", where);
    bool skip = c.flag(step, "skipChooser", where);
    c.flag(step, "hideBar", where);
    // Story steps leave here, before the level-name rule, so their files need not carry the room's
    // prefix.
    if (story) {
        if (!skip || !step->rawget("hideBar").boolean())
            c.fail(where, "a story step sets story, skipChooser and hideBar all true");
        return;
    }
    if (!levelNameFits(name, room, static_cast<int>(shift)))
        c.fail(where, "the level '" + name + "' does not follow the room and the shift");
    // On a daily-challenge step the flags must be absent altogether; even an explicit false is
    // refused. The return keeps these steps out of the skipChooser rules below.
    if (shift > kRegularShifts) {
        if (!step->rawget("story").isNil() || !step->rawget("skipChooser").isNil() ||
            !step->rawget("hideBar").isNil())
            c.fail(where, "a daily-challenge step sets no flag");
        return;
    }
    // Just one gameplay step per episode is the first one and must set skipChooser true; the
    // others must set it false. hideBar stays free on both, as long as it is a boolean when given.
    if (firstGameplay && !skip)
        c.fail(where, "the episode's first gameplay step sets skipChooser true");
    if (!firstGameplay && !step->rawget("skipChooser").isFalse())
        c.fail(where, "a regular gameplay step sets skipChooser false");
}

// Walks episodes, shifts and steps. It has to pass before checkStars and checkDailies run, since
// they measure their own data against episodeLevels.
void checkEpisodes(State& S) {
    Checker c(S, kEpisodes);
    Table* episodes = c.list(c.global("episodeLevels"), "episodeLevels", false);
    for (size_t e = 1; e <= episodes->length(); ++e) {
        std::string where = indexed("episodeLevels", e);
        Table* ep = c.record(episodes->rawgeti(static_cast<int64_t>(e)), where);
        c.onlyKeys(ep, {"room", "notifications", "crossPromotion", "shifts"}, where);
        int room = roomNumber(c.text(ep, "room", where));
        if (room < 1) c.fail(keyed(where, "room"), "is not a room id");
        // The shifts are read before the two shift lists because their count is the upper bound
        // for the numbers in those lists.
        Table* shifts = c.list(ep->rawget("shifts"), keyed(where, "shifts"), false);
        checkShiftList(c, ep, "notifications", shifts->length(), where, true);
        checkShiftList(c, ep, "crossPromotion", shifts->length(), where, false);
        // Declared outside the shift loop, so it covers the whole episode. If shift 1 holds a
        // story and then a gameplay step, that gameplay step is the first, and the one in shift 2
        // already counts as regular.
        bool firstSeen = false;
        for (size_t s = 1; s <= shifts->length(); ++s) {
            std::string sw = indexed(keyed(where, "shifts"), s);
            Table* steps = c.list(shifts->rawgeti(static_cast<int64_t>(s)), sw, false);
            int gameplay = 0;
            for (size_t i = 1; i <= steps->length(); ++i) {
                std::string stw = indexed(sw, i);
                Table* step = c.record(steps->rawgeti(static_cast<int64_t>(i)), stw);
                // Read raw to work out the last argument of checkStep; checkStep then raises if
                // the flag is not a boolean, so the counting below only sees checked values.
                bool story = step->rawget("story").boolean();
                checkStep(c, step, stw, room, s, !story && !firstSeen);
                if (!story) {
                    ++gameplay;
                    firstSeen = true;
                }
            }
            // A shift needs exactly one gameplay step. Story steps may come in any number, before
            // or after it.
            if (gameplay == 0) c.fail(sw, "the shift has no gameplay step");
            if (gameplay > 1) c.fail(sw, "the shift has more than one gameplay step");
        }
    }
    // These three only have to exist as tables; their contents are not looked at here.
    for (const char* name : {"numChoicesToUnlock", "totalNumChoices", "customerUnlockDays"})
        c.record(c.global(name), name);
}

// Gives 0 when the episode, its shifts or the whole table is missing. Callers compare the result
// with a positive number, so a wrong episode index turns into an ordinary error message and not a
// null access.
size_t shiftCount(State& S, size_t episode) {
    Table* eps = S.global("episodeLevels").table();
    Table* ep = eps ? eps->rawgeti(static_cast<int64_t>(episode)).table() : nullptr;
    Table* shifts = ep ? ep->rawget("shifts").table() : nullptr;
    return shifts ? shifts->length() : 0;
}

// ---- star scores, coins and level challenges ----

void checkStars(State& S) {
    Checker c(S, kStars);
    Table* scores = c.list(c.global("storyStarScores"), "storyStarScores", false);
    for (size_t e = 1; e <= scores->length(); ++e) {
        std::string where = indexed("storyStarScores", e);
        Table* rows = c.list(scores->rawgeti(static_cast<int64_t>(e)), where, false);
        // Row s belongs to shift s, and the count takes in the daily-challenge shifts above 15
        // too. A score list beyond the last episode also fails here: it is not empty, while
        // shiftCount gives 0.
        if (rows->length() != shiftCount(S, e)) {
            c.fail(where, "holds " + std::to_string(rows->length()) + " rows for the " +
                              std::to_string(shiftCount(S, e)) + " shifts of the episode");
        }
        for (size_t s = 1; s <= rows->length(); ++s) {
            std::string rw = indexed(where, s);
            Table* row = c.list(rows->rawgeti(static_cast<int64_t>(s)), rw);
            if (row->length() != 3) c.fail(rw, "is not three scores");
            double before = 0;
            for (int64_t i = 1; i <= 3; ++i) {
                Value v = row->rawgeti(i);
                if (!v.isNumber() || !std::isfinite(v.number()))
                    c.fail(rw, "holds a score that is not a number");
                // The first score may be 0, and each later one must be strictly greater than the
                // one before. 0, 50, 100 passes; 50, 50, 90 fails at the second score.
                if (v.number() < 0 || (i > 1 && v.number() <= before))
                    c.fail(rw, "the scores do not rise from one star to three");
                before = v.number();
            }
        }
    }

    // The order matters: position k + 1 in a room's list is the record of kinds[k]. The second
    // record must therefore hold replay1Star, replay2Star and replay3Star and nothing else.
    static const char* const kinds[] = {"firstTime", "replay", "challenge", "daily"};
    Table* defs = c.list(c.global("scoreDefinitions"), "scoreDefinitions", false);
    for (size_t r = 1; r <= defs->length(); ++r) {
        std::string where = indexed("scoreDefinitions", r);
        Table* room = c.list(defs->rawgeti(static_cast<int64_t>(r)), where);
        if (room->length() != 4) c.fail(where, "is not the four coin records");
        for (size_t k = 0; k < 4; ++k) {
            std::string kw = indexed(where, k + 1);
            Table* rec = c.record(room->rawgeti(static_cast<int64_t>(k + 1)), kw);
            std::string prefix = kinds[k];
            std::string one = prefix + "1Star", two = prefix + "2Star", three = prefix + "3Star";
            c.onlyKeys(rec, {one, two, three}, kw);
            // All three keys are required, since whole fails on nil. Unlike the star scores, the
            // amounts need not rise.
            for (const std::string& key : {one, two, three})
                c.whole(rec, key, kw, 0);
        }
    }

    Table* all = c.list(c.global("challenges"), "challenges", false);
    for (size_t r = 1; r <= all->length(); ++r) {
        std::string where = indexed("challenges", r);
        // A room may have an empty challenge list; the entry still has to be there, because rooms
        // are found by position.
        Table* room = c.list(all->rawgeti(static_cast<int64_t>(r)), where);
        for (size_t l = 1; l <= room->length(); ++l) {
            std::string lw = indexed(where, l);
            Table* ch = c.record(room->rawgeti(static_cast<int64_t>(l)), lw);
            c.onlyKeys(ch, {"class", "amount", "description", "challengeBarIcon"}, lw);
            std::string cls = c.text(ch, "class", lw);
            // "Challenge" has 9 letters, and the `<=` asks for at least one more in front, so the
            // bare word is refused.
            if (cls.size() <= 9 || cls.substr(cls.size() - 9) != "Challenge")
                c.fail(keyed(lw, "class"), "is not a challenge class");
            c.number(ch, "amount", lw, 0);
            c.text(ch, "description", lw);
            c.reference(ch, "challengeBarIcon", lw, "events_ui");
        }
    }
    // Every room an episode is played in has its coins and its challenges.
    Table* eps = S.global("episodeLevels").table();
    for (size_t e = 1; eps && e <= eps->length(); ++e) {
        // The chain has no null tests: it relies on checkEpisodes having passed, which proves that
        // every episode is a record with a valid room id. That also makes the number at least 1,
        // so the cast to size_t cannot wrap. An episode in room 4 needs at least 4 entries in both
        // lists.
        int room = roomNumber(eps->rawgeti(static_cast<int64_t>(e)).table()->rawget("room").str());
        if (static_cast<size_t>(room) > defs->length())
            c.fail("scoreDefinitions", "has no coins for room " + std::to_string(room));
        if (static_cast<size_t>(room) > all->length())
            c.fail("challenges", "has no challenges for room " + std::to_string(room));
    }
}

// ---- daily challenges ----

void checkDailies(State& S) {
    Checker c(S, kDailies);
    // The list may be empty, leaving a game without daily challenges valid.
    Table* list = c.list(c.global("dailychallenges"), "dailychallenges");
    std::set<std::string> ids;
    for (size_t i = 1; i <= list->length(); ++i) {
        std::string where = indexed("dailychallenges", i);
        Table* dc = c.record(list->rawgeti(static_cast<int64_t>(i)), where);
        c.onlyKeys(dc,
                   {"chId", "episodeId", "shiftId", "availableWhenCompleteEpisodeId",
                    "availableWhenCompleteShiftId", "unavailableWhenCompleteEpisodeId",
                    "unavailableWhenCompleteShiftId", "chImageId", "locationImageId",
                    "descriptionTextId", "notificationFailTextId", "notificationSuccessTextId"},
                   where);
        std::string id = c.text(dc, "chId", where);
        // Ids run in the form "dc07". The fixed length matters because the same id is the tail of
        // the two notification keys checked below.
        if (id.size() != 4 || !startsWith(id, "dc") || !allDigits(id.substr(2)))
            c.fail(keyed(where, "chId"), "is not \"dc\" and two digits");
        if (!ids.insert(id).second) c.fail(keyed(where, "chId"), "repeats " + id);
        int episode = c.whole(dc, "episodeId", where, 1);
        // The minimum is 16, so a daily challenge can never point at a regular shift. The next
        // test gives the upper end: in an episode of 18 shifts, 16 to 18 are allowed. An unknown
        // episode has 0 shifts and fails there too.
        int shift = c.whole(dc, "shiftId", where, kRegularShifts + 1);
        if (static_cast<size_t>(shift) > shiftCount(S, static_cast<size_t>(episode)))
            c.fail(where, "plays a shift that its episode does not have");
        int fromE = c.whole(dc, "availableWhenCompleteEpisodeId", where, 1);
        int fromS = c.whole(dc, "availableWhenCompleteShiftId", where, 1);
        int toE = c.whole(dc, "unavailableWhenCompleteEpisodeId", where, 1);
        int toS = c.whole(dc, "unavailableWhenCompleteShiftId", where, 1);
        // Episode and shift are compared as a pair, the episode first. A window from episode 2,
        // shift 10 to episode 3, shift 1 is fine; from episode 3, shift 5 to episode 3, shift 4 is
        // not. Equal ends pass.
        if (toE < fromE || (toE == fromE && toS < fromS))
            c.fail(where, "its window closes before it opens");
        c.reference(dc, "chImageId", where, "events_ui");
        c.reference(dc, "locationImageId", where, "map_ui_compressed");
        c.text(dc, "descriptionTextId", where);
        // The key is derived from the id, so the entry dc07 must name
        // DAILY_NOTIFICATION_FAIL_dc07. Renaming an id means renaming both of its notification
        // keys.
        if (c.text(dc, "notificationFailTextId", where) != "DAILY_NOTIFICATION_FAIL_" + id)
            c.fail(keyed(where, "notificationFailTextId"), "is not DAILY_NOTIFICATION_FAIL_" + id);
        if (c.text(dc, "notificationSuccessTextId", where) != "DAILY_NOTIFICATION_SUCCESS_" + id) {
            c.fail(keyed(where, "notificationSuccessTextId"),
                   "is not DAILY_NOTIFICATION_SUCCESS_" + id);
        }
    }
    // These two are globals of the data file, outside the list, and are checked even when the list
    // is empty.
    for (const char* name : {"localNotificationFailTextId", "localNotificationSuccessTextId"}) {
        Value v = c.global(name);
        if (!v.isString() || v.str().empty()) c.fail(name, "is not a text key");
    }
}

// ---- the shop ----

void checkUpgrade(const Checker& c, Table* u, const std::string& where) {
    c.onlyKeys(u, {"id", "object", "value"}, where);
    c.text(u, "id", where);
    // The object may be absent, a single name or a non-empty list of names. `names` and `l` are
    // the same table; c.list only adds the proof that it is a proper list.
    Value who = u->rawget("object");
    if (Table* names = who.table()) {
        Table* l = c.list(who, keyed(where, "object"), false);
        for (size_t i = 1; i <= l->length(); ++i)
            if (!names->rawgeti(static_cast<int64_t>(i)).isString())
                c.fail(indexed(keyed(where, "object"), i), "is not an object name");
    } else if (!who.isNil() && !who.isString()) {
        c.fail(keyed(where, "object"), "is not an object name or a list of them");
    }
    Value v = u->rawget("value");
    // An absent value fails, as nil is neither a boolean nor a number. Booleans pass here, but
    // resolveEffects refuses them where a group multiplies.
    if (!v.isBool() && !(v.isNumber() && std::isfinite(v.number())))
        c.fail(keyed(where, "value"), "is not a number or true or false");
}

// Replaces each effect name of the group's list by its record of `upgrades`.
void resolveEffects(const Checker& c, Table* upgrades, Table* group, const char* key,
                    const std::string& where, bool multiplies) {
    Value v = group->rawget(key);
    // A group may leave out either effect list, but a list that is given must not be empty.
    if (v.isNil()) return;
    std::string path = keyed(where, key);
    Table* l = c.list(v, path, false);
    for (size_t i = 1; i <= l->length(); ++i) {
        Value name = l->rawgeti(static_cast<int64_t>(i));
        Table* u = name.isString() ? upgrades->rawget(name.str()).table() : nullptr;
        // Happens when the checks run again over the same tables, whose names an earlier pass has
        // replaced. The record is matched by identity, so a look-alike table written into the shop
        // data is still refused. `name` is set to the registry key because the message below
        // prints it.
        if (Table* placed = name.table()) {
            // Checked before: the registry's own record stands there already.
            upgrades->forEach([&](Value k, Value v) {
                if (v.table() == placed) {
                    u = placed;
                    name = k;
                }
            });
        }
        if (!u) {
            std::string shown =
                name.isString() ? "'" + std::string(name.str()) + "'" : "a non-name";
            c.fail(indexed(path, i), "names " + shown + ", which is no upgrade effect");
        }
        if (multiplies && !u->rawget("value").isNumber())
            c.fail(indexed(path, i),
                   "multiplies by '" + std::string(name.str()) + "', whose value is not a number");
        // The list is changed in place and holds the registry's own record, not a copy: groups
        // naming the same effect share one table, and a change to it shows in all of them. The
        // length stays the same, so the loop is not disturbed.
        l->rawset(Value(static_cast<double>(i)), Value(u));
    }
}

// A shop text key: titles end in "_TITLE_ID", descriptions in "_ID".
void textKey(const Checker& c, Table* t, const char* key, const std::string& where,
             std::string_view ending) {
    std::string k = c.text(t, key, where);
    // The `<=` refuses a key that is nothing but the ending, so "_TITLE_ID" alone fails.
    if (k.size() <= ending.size() || k.substr(k.size() - ending.size()) != ending)
        c.fail(keyed(where, key), "is not a text key ending in " + std::string(ending));
}

void checkShop(State& S) {
    Checker c(S, kShop);
    Table* upgrades = c.record(c.global("upgrades"), "upgrades");
    // The registry is checked in full before the groups, because resolveEffects takes its keys to
    // be strings and its values to be well-formed upgrade records.
    upgrades->forEach([&](Value k, Value v) {
        if (!k.isString()) c.fail("upgrades", "has a key that is not a name");
        std::string where = keyed("upgrades", k.str());
        checkUpgrade(c, c.record(v, where), where);
    });

    Table* shop = c.record(c.global("shopDesc"), "shopDesc");
    // One set for all rooms, so a group id must be unique in the whole shop.
    std::set<std::string> groupIds;
    shop->forEach([&](Value k, Value v) {
        // A key that is not a string becomes room 0 and fails on the next line; only after that
        // may k.str() be used for the path.
        int room = k.isString() ? roomNumber(k.str()) : 0;
        if (room < 1) c.fail("shopDesc", "has a key that is not a room id");
        std::string where = keyed("shopDesc", k.str());
        Table* groups = c.list(v, where);
        // The group id carries its room: in room3 it must start with "shop_room3_" and have
        // something after it. The closing underscore keeps room 1 and room 12 apart.
        std::string prefix = "shop_room" + std::to_string(room) + "_";
        for (size_t i = 1; i <= groups->length(); ++i) {
            std::string gw = indexed(where, i);
            Table* g = c.record(groups->rawgeti(static_cast<int64_t>(i)), gw);
            c.onlyKeys(g, {"upgradeGroup", "price", "values", "valueMultipliers"}, gw);
            std::string id = c.text(g, "upgradeGroup", gw);
            if (!startsWith(id, prefix) || id.size() == prefix.size())
                c.fail(keyed(gw, "upgradeGroup"), "is not " + prefix + "<name>");
            if (!groupIds.insert(id).second) c.fail(keyed(gw, "upgradeGroup"), "repeats " + id);
            c.whole(g, "price", gw, 0);
            // Both lists are resolved against the same registry; the last argument demands numeric
            // values for the multipliers only.
            resolveEffects(c, upgrades, g, "values", gw, false);
            resolveEffects(c, upgrades, g, "valueMultipliers", gw, true);
        }
    });

    // ShopUpgrades is checked on its own: its items carry their texts and prices directly and are
    // not matched with the groups of shopDesc.
    Table* catalogue = c.record(c.global("ShopUpgrades"), "ShopUpgrades");
    catalogue->forEach([&](Value k, Value v) {
        if (!k.isString() || roomNumber(k.str()) < 1)
            c.fail("ShopUpgrades", "has a key that is not a room id");
        std::string where = keyed("ShopUpgrades", k.str());
        Table* items = c.list(v, where);
        for (size_t i = 1; i <= items->length(); ++i) {
            std::string iw = indexed(where, i);
            Table* f = c.record(items->rawgeti(static_cast<int64_t>(i)), iw);
            c.onlyKeys(f,
                       {"object", "title", "description", "price", "tagx", "tagy", "mirror",
                        "invisible", "upgrade_depth", "upgrade2"},
                       iw);
            c.text(f, "object", iw);
            textKey(c, f, "title", iw, "_TITLE_ID");
            textKey(c, f, "description", iw, "_ID");
            c.whole(f, "price", iw, 0);
            // Positions may be negative, so the minimum is only a wide lower limit; the call
            // mainly makes sure that the field is there and is a finite number.
            c.number(f, "tagx", iw, -1e6);
            c.number(f, "tagy", iw, -1e6);
            c.flag(f, "mirror", iw);
            c.flag(f, "invisible", iw);
            // An entry without upgrade_depth counts as depth 1, and 2 is the maximum. The depth
            // and upgrade2 must agree both ways: a second step without depth 2 fails, and so does
            // depth 2 without a second step.
            int depth =
                f->rawget("upgrade_depth").isNil() ? 1 : c.whole(f, "upgrade_depth", iw, 1, 2);
            Value second = f->rawget("upgrade2");
            if (depth == 1 && !second.isNil()) c.fail(iw, "an entry of depth 1 has no upgrade2");
            if (depth == 2) {
                std::string sw = keyed(iw, "upgrade2");
                if (second.isNil()) c.fail(iw, "an entry of depth 2 needs its upgrade2");
                Table* step = c.record(second, sw);
                // The second step brings only its own texts and price; repeating the object or its
                // position here is an unknown field.
                c.onlyKeys(step, {"title", "description", "price"}, sw);
                textKey(c, step, "title", sw, "_TITLE_ID");
                textKey(c, step, "description", sw, "_ID");
                c.whole(step, "price", sw, 0);
            }
        }
    });
}

// ---- local notifications and social rewards ----

void checkNotifications(State& S) {
    Checker c(S, kNotifications);
    Table* pools = c.list(c.global("textAvailable"), "textAvailable", false);
    // Collects the pool names first, as the pattern slots further down are looked up in it.
    // Changing the order would make every slot fail.
    std::set<std::string> kinds;
    for (size_t i = 1; i <= pools->length(); ++i) {
        std::string where = indexed("textAvailable", i);
        Table* p = c.record(pools->rawgeti(static_cast<int64_t>(i)), where);
        c.onlyKeys(p, {"kind", "texts"}, where);
        std::string kind = c.text(p, "kind", where);
        if (!kinds.insert(kind).second) c.fail(keyed(where, "kind"), "repeats " + kind);
        Table* texts = c.list(p->rawget("texts"), keyed(where, "texts"), false);
        for (size_t t = 1; t <= texts->length(); ++t) {
            Value key = texts->rawgeti(static_cast<int64_t>(t));
            if (!key.isString() || key.str().empty())
                c.fail(indexed(keyed(where, "texts"), t), "is not a text key");
        }
    }
    // This pool is required even when no slot of the pattern names it.
    if (!kinds.count("reminderDownloading"))
        c.fail("textAvailable", "has no pool \"reminderDownloading\"");

    // The pattern may be empty, but each slot in it must name a known pool and give day, hour and
    // minute. Hours run from 0 to 23, minutes from 0 to 59, and days start at 0.
    Table* slots = c.list(c.global("pattern"), "pattern");
    for (size_t i = 1; i <= slots->length(); ++i) {
        std::string where = indexed("pattern", i);
        Table* slot = c.record(slots->rawgeti(static_cast<int64_t>(i)), where);
        c.onlyKeys(slot, {"day", "kind", "hour", "minute"}, where);
        c.whole(slot, "day", where, 0);
        if (!kinds.count(c.text(slot, "kind", where)))
            c.fail(keyed(where, "kind"), "names no pool of textAvailable");
        c.whole(slot, "hour", where, 0, 23);
        c.whole(slot, "minute", where, 0, 59);
    }
    // With 0 days every pass would fall on the same days.
    Value days = c.global("patternDays");
    if (!days.isNumber() || !isWhole(days.number()) || days.number() < 1)
        c.fail("patternDays", "is not a whole number of at least 1");
    // Unlike patternDays, a count of 0 is accepted.
    Value count = c.global("patternCount");
    if (!count.isNumber() || !isWhole(count.number()) || count.number() < 0)
        c.fail("patternCount", "is not a whole number");
    for (const char* name : {"reminderDownloadingSeconds_1", "reminderDownloadingSeconds_2"}) {
        Value v = c.global(name);
        // Written as a negated `>=` so that NaN fails too; `< 0` would let it through. Fractions
        // of a second are allowed.
        if (!v.isNumber() || !(v.number() >= 0)) c.fail(name, "is not a number of seconds");
    }

    Table* rewards = c.record(c.global("socialRewards"), "socialRewards");
    // Both reward records and their single amounts are required: record and whole fail on nil,
    // while onlyKeys turns away extra fields. An amount of 0 is valid.
    c.onlyKeys(rewards, {"facebookLogin", "gameRequest"}, "socialRewards");
    Table* login = c.record(rewards->rawget("facebookLogin"), "socialRewards.facebookLogin");
    c.onlyKeys(login, {"firstTimeLogin"}, "socialRewards.facebookLogin");
    c.whole(login, "firstTimeLogin", "socialRewards.facebookLogin", 0);
    Table* request = c.record(rewards->rawget("gameRequest"), "socialRewards.gameRequest");
    c.onlyKeys(request, {"acceptedInvitation"}, "socialRewards.gameRequest");
    c.whole(request, "acceptedInvitation", "socialRewards.gameRequest", 0);
}

// The data files are all read before any check, so that the cross checks (star rows against
// shifts, daily challenges against shifts) see the data of this run.
Values progressionModule(State& S, Args) {
    // Running a module leaves its data in globals, which is where Checker::global and shiftCount
    // pick it up. An error in one file stops the load before any check starts.
    for (const char* module : {kEpisodes, kStars, kDailies, kShop, kNotifications})
        engine::runModule(S, module);
    checkProgressionData(S);
    return {};
}

engine::CodeModule registration("script/Progression", progressionModule);

}  // namespace

// The order is part of the contract: checkStars reads rooms without null tests and needs
// checkEpisodes to have passed, and checkDailies counts the same shifts. checkShop also changes
// data, putting records in place of effect names, yet a second call on the same data still works.
// The first failure raises and skips the remaining checks.
void checkProgressionData(State& S) {
    checkEpisodes(S);
    checkStars(S);
    checkDailies(S);
    checkShop(S);
    checkNotifications(S);
}

}  // namespace script
