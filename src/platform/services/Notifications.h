// The engine's local notifications, cross-promotion and social rewards, over the meta-game data
// (`pattern`, `patternDays`, `patternCount`, `textAvailable`, the download reminders,
// `episodeLevels`, `socialRewards`). Nothing is ever sent: each is recorded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

// A day of the calendar; the scheduling day comes from the caller, never from the wall clock.
struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CivilDate&) const = default;
};

// Days since 1970-01-01, and back.
int64_t daysFromCivil(CivilDate d);
CivilDate civilFromDays(int64_t days);
// "Mon" to "Sun".
const char* weekdayName(CivilDate d);

struct LocalNotification {
    CivilDate date;            // the pattern's notifications: the day ...
    int hour = 0, minute = 0;  // ... and the local time
    int64_t afterSeconds = 0;  // the download reminders: the delay from closing the game
    std::string textKey;
};

// The weekly pattern scheduled on `today`: slot day d of pass k falls on today + d + k × the
// pattern's days, its text drawn from its kind's pool (a "story" key takes the player's
// episode). Each is recorded as "notification" "<Wkd> <yyyy-mm-dd> <hh:mm> <key>".
std::vector<LocalNotification> scheduleNotificationPattern(Engine& e, CivilDate today);

// The two reminders of a game closed during a download, recorded "notification"
// "in <seconds> s <key>".
std::vector<LocalNotification> scheduleDownloadReminders(Engine& e);

// After a played shift: the notification feature and the cross-promotion, when the episode
// lists the shift, recorded "service" "notifications <e>/<s>" and "cross-promotion <e>/<s>".
void afterShiftServices(Engine& e, int episode, int shift);

// The reward of a social action ("facebookLogin", "gameRequest"), recorded "social"; the login
// pays only the profile's first time. Answers the amount paid (0 for none).
double socialReward(Engine& e, std::string_view action);

}  // namespace platform
