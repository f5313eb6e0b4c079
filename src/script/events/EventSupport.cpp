/*
 * Turns work on an event's items into what the player sees and into one progress number.
 * dressShownItem settles the bar's blueprint name and puts up the mark and the floater, while
 * updateLook maps a work fraction to a look or frame and passes it to the bar. That last step
 * happens only once the item's bar field holds an engine object and no longer a name.
 */
#include "script/events/EventSupport.h"

#include <cmath>

#include "vm/Build.h"

namespace script::events {

using vm::State;
using vm::Table;
using vm::Value;

void updateLook(State& S, Table* event, Table* obj, Table* item, double fraction) {
    obj->set("fraction"_key, Value(fraction));
    // Only an explicit false on the item or the event opts out; the bar below moves either way.
    bool matches = !item->get("matchEventAppearance"_key).isFalse() &&
                   !event->get("matchItemAppearance"_key).isFalse();
    if (matches) {
        Table* looks = item->get("base_animations"_key).table();
        if (looks && looks->length() > 0) {
            double c = static_cast<double>(looks->length()) - 1;
            // With 4 looks c is 3, so 0.5 gives floor(1.5) + 1 = 2, and the last look appears only
            // at 1.
            auto index = static_cast<int64_t>(std::floor(std::min(fraction * c, c))) + 1;
            Value name = looks->rawgeti(index);
            if (obj->get("baseAnimation"_key) != name) {
                obj->set("baseAnimation"_key, name);
                hook(S, obj, "stateChange", {});
            }
        } else {
            double c = obj->get("frameCount"_key).numberOr(1);
            // With 5 frames, full work gives frame 4, or frame 5 when hideItemOnDone is set.
            if (!event->get("hideItemOnDone"_key).truthy()) c -= 1;
            double frame = std::min(fraction * c, c);
            if (obj->get("frame"_key).numberOr(0) != frame) {
                if (Table* linked = event->get("linkedObject"_key).table())
                    linked->set("frame"_key, Value(frame));
                obj->set("frame"_key, Value(frame));
                hook(S, obj, "stateChange", {});
            }
        }
    }
    if (Table* bar = item->get("bar"_key).table(); isObject(Value(bar)) && has(bar, "setProgress"))
        bar->call("setProgress"_key, Value(fraction));
}

void dressShownItem(State& S, Table* event, Table* item, Table* obj) {
    bool bars = !event->get("doProgressBars"_key).isFalse();
    if (bars && !isObject(item->get("bar"_key))) {
        Value name = item->get("bar"_key);
        if (!name.isString()) name = event->get("bar"_key);
        if (!name.isString()) name = S.str("progressbar_default");
        item->set("bar"_key, name);
    }
    if (event->get("addExclamationMarks"_key).truthy())
        obj->call("createOverhead"_key, S.str("exclamation:gamescene"));
    Table* level = levelOf(S);
    Value floater = event->get("onItemShowFloater"_key);
    if (!floater.isNil() && level) {
        Table* at = event->call("getFloaterPosition"_key, Value(obj)).first().table();
        if (at)
            level->call("createGenericFloater"_key, floater, at->get("x"_key), at->get("y"_key));
    }
}

double meanItemProgress(Table* event, std::string_view needKey) {
    double n = event->call("getNumStepsTodo"_key).first().numberOr(0);
    Table* items = event->get("items"_key).table();
    double count = items ? static_cast<double>(items->length()) : 0;
    n = std::min(n, count);
    if (n <= 0) return 1;
    double sum = 0;
    for (int64_t i = 1; i <= static_cast<int64_t>(n); ++i) {
        Table* item = items->rawgeti(i).table();
        if (!item) continue;
        double need = item->get(needKey).numberOr(0);
        // An item that needs no work counts as complete. For 2 steps with work 5 of 10 and 10 of
        // 10, the mean is (0.5 + 1) / 2 = 0.75.
        double share = need > 0 ? item->get("progress"_key).numberOr(0) / need : 1;
        sum += std::clamp(share, 0.0, 1.0);
    }
    return sum / std::floor(n);
}

}  // namespace script::events
