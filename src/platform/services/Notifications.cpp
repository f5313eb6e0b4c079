/*
 * Plans local notifications from the script globals and reports them, with service triggers and
 * social rewards, through Engine::record. The pattern scheduler turns the given day into a day
 * count, adds each slot's offset and converts back, so month and year ends need no special care.
 * Texts come from drawText, which picks from the pool poolOf finds for a kind. Missing tables
 * mostly mean nothing to do rather than an error.
 */
#include "platform/services/Notifications.h"

#include <cstdio>

#include "engine/Utilities.h"
#include "platform/Engine.h"

namespace platform {

namespace {

using vm::State;
using vm::Table;
using vm::Value;

std::string dateText(CivilDate d) {
    char buf[16];
    // The widths are minimums: a four-digit year takes 10 characters plus the end mark, and
    // snprintf cuts a longer result instead of overrunning the buffer.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::string timeText(int hour, int minute) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
    return buf;
}

// The first pool of the kind wins; null when there is no pool list or no match.
Table* poolOf(State& S, Value kind) {
    Table* pools = S.global("textAvailable"_key).table();
    for (size_t i = 1; pools && i <= pools->length(); ++i) {
        Table* p = pools->rawgeti(static_cast<int64_t>(i)).table();
        if (p && p->get("kind") == kind) return p->get("texts").table();
    }
    return nullptr;
}

// One key of the pool drawn at random; a story key ends in the player's episode.
std::string drawText(State& S, Value kind) {
    Table* texts = poolOf(S, kind);
    // Tested before the draw, so random is not asked to choose from nothing. The caller still
    // schedules the notification, with an empty key.
    if (!texts || texts->length() == 0) return "";
    auto n = static_cast<int64_t>(engine::random(S, static_cast<double>(texts->length())));
    std::string key(texts->rawgeti(n).str());
    // A story key "S_" in episode 3 becomes "S_3"; without a player or a numeric episode, 1 is
    // used.
    if (kind.isString() && kind.str() == "story") {
        Table* player = S.global("player"_key).table();
        key += State::numberToString(player ? player->get("episode").numberOr(1) : 1);
    }
    return key;
}

bool lists(Table* episode, const char* key, int shift) {
    Table* shifts = episode ? episode->get(key).table() : nullptr;
    for (size_t i = 1; shifts && i <= shifts->length(); ++i)
        if (shifts->rawgeti(static_cast<int64_t>(i)).numberOr(0) == shift) return true;
    return false;
}

}  // namespace

// The civil-calendar conversions of the proleptic Gregorian calendar, by eras of 400 years.
int64_t daysFromCivil(CivilDate d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    // Division cuts toward zero, so negative years are shifted first: y = -1 gives era -1 and year
    // 399 of it, not era 0.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Days since 1 March, with March as month 0: April is 1, and (153 + 2) / 5 gives the 31 days
    // before it.
    int64_t doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 lie between 0000-03-01 and 1970-01-01. For that last date
    // era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(int64_t z) {
    z += 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. For day 0, doe is 135080 and (135080 - 92 +
    // 3 - 0) / 365 gives 369, so the March-based year is 1969; January then adds one.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

const char* weekdayName(CivilDate d) {
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // The names start at Monday, so Thursday is 3. Adding 7 keeps days before 1970 from a negative
    // index: day -1 gives (-1 + 7 + 3) % 7 = 2, "Wed".
    int64_t days = daysFromCivil(d);
    // 1970-01-01 was a Thursday.
    int64_t wd = ((days % 7) + 7 + 3) % 7;
    return names[wd];
}

std::vector<LocalNotification> scheduleNotificationPattern(Engine& e, CivilDate today) {
    State& S = e.state;
    std::vector<LocalNotification> out;
    Table* slots = S.global("pattern"_key).table();
    double passDays = S.global("patternDays"_key).numberOr(0);
    double passes = S.global("patternCount"_key).numberOr(0);
    if (!slots || passDays < 1) return out;
    int64_t start = daysFromCivil(today);
    // Results come pass by pass in slot order, not sorted by date. With 7 pattern days, a slot of
    // day 2 falls on today + 2, then on today + 9.
    for (int64_t k = 0; k < static_cast<int64_t>(passes); ++k) {
        for (size_t i = 1; i <= slots->length(); ++i) {
            Table* slot = slots->rawgeti(static_cast<int64_t>(i)).table();
            if (!slot) continue;
            LocalNotification n;
            int64_t day = static_cast<int64_t>(slot->get("day").numberOr(0)) +
                          k * static_cast<int64_t>(passDays);
            n.date = civilFromDays(start + day);
            n.hour = static_cast<int>(slot->get("hour").numberOr(0));
            n.minute = static_cast<int>(slot->get("minute").numberOr(0));
            n.textKey = drawText(S, slot->get("kind"));
            // Recorded before the move below, which leaves `n` without its text.
            e.record("notification", std::string(weekdayName(n.date)) + " " + dateText(n.date) +
                                         " " + timeText(n.hour, n.minute) + " " + n.textKey);
            out.push_back(std::move(n));
        }
    }
    return out;
}

std::vector<LocalNotification> scheduleDownloadReminders(Engine& e) {
    State& S = e.state;
    std::vector<LocalNotification> out;
    for (const char* name : {"reminderDownloadingSeconds_1", "reminderDownloadingSeconds_2"}) {
        Value seconds = S.global(name);
        // A reminder whose delay is not a number is left out; the other is still scheduled.
        if (!seconds.isNumber()) continue;
        LocalNotification n;
        n.afterSeconds = static_cast<int64_t>(seconds.number());
        n.textKey = drawText(S, S.str("reminderDownloading"));
        e.record("notification", "in " + std::to_string(n.afterSeconds) + " s " + n.textKey);
        out.push_back(std::move(n));
    }
    return out;
}

void afterShiftServices(Engine& e, int episode, int shift) {
    Table* episodes = e.state.global("episodeLevels"_key).table();
    // An unknown episode gives null, which lists() answers with false, so nothing is recorded.
    Table* ep = episodes ? episodes->rawgeti(episode).table() : nullptr;
    std::string which = std::to_string(episode) + "/" + std::to_string(shift);
    if (lists(ep, "notifications", shift)) e.record("service", "notifications " + which);
    if (lists(ep, "crossPromotion", shift)) e.record("service", "cross-promotion " + which);
}

double socialReward(Engine& e, std::string_view action) {
    State& S = e.state;
    Table* rewards = S.global("socialRewards"_key).table();
    Table* player = S.global("player"_key).table();
    Table* of = rewards ? rewards->get(action).table() : nullptr;
    const char* key = action == "facebookLogin" ? "firstTimeLogin"
                      : action == "gameRequest" ? "acceptedInvitation"
                                                : nullptr;
    if (!of || !key) return 0;
    if (action == "facebookLogin") {
        // The mark of a paid login lives on the player, so without one nothing is paid. It is set
        // before the amount is read, and a second call ends here with 0; "gameRequest" has no such
        // mark and pays on each call.
        if (!player || player->get("facebookLoginRewarded").truthy()) return 0;
        player->set("facebookLoginRewarded", Value(true));
    }
    double amount = of->get(key).numberOr(0);
    e.record("social", std::string(action) + " " + key + " " + State::numberToString(amount));
    return amount;
}

}  // namespace platform
