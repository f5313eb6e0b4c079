#include "play/Autoplay.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ClassSystem.h"
#include "engine/Utilities.h"
#include "platform/input/Input.h"
#include "platform/level/Level.h"
#include "platform/nodes/SceneTree.h"
#include "vm/Evaluator.h"

namespace play {

namespace {

using vm::State;
using vm::Table;
using vm::Value;

std::string text(Value v) {
    return v.isString() ? std::string(v.str()) : "";
}

std::vector<Table*> tablesIn(Value list) {
    std::vector<Table*> out;
    Table* t = list.table();
    for (size_t i = 1; t && i <= t->length(); ++i)
        if (Table* e = t->rawgeti(static_cast<int64_t>(i)).table()) out.push_back(e);
    return out;
}

std::vector<std::string> namesIn(Value list) {
    std::vector<std::string> out;
    Table* t = list.table();
    for (size_t i = 1; t && i <= t->length(); ++i) {
        Value v = t->rawgeti(static_cast<int64_t>(i));
        out.push_back(v.isTable() ? text(v.table()->get("name"_key)) : text(v));
    }
    return out;
}

bool gone(Table* t) {
    return !t || t->rawget("__deleted"_key).truthy();
}

bool takesClicks(Table* o) {
    return !gone(o) && o->get("visible"_key).truthy() && o->get("clickable"_key).truthy();
}

// Somebody of the room who may be handed something: a character, not a patient, not her.
bool isPerson(Table* o, Table* hero) {
    Value v(o);
    return o != hero && engine::derivesFrom(v, "Character"_key) &&
           !engine::derivesFrom(v, "Customer"_key);
}

// What a waiting patient's order bubble shows: the products of the current step not yet given.
std::vector<std::string> missingOf(Table* order) {
    int64_t cur = static_cast<int64_t>(order->get("currentStep"_key).numberOr(1));
    Table* steps = order->get("steps"_key).table();
    Table* delivered = order->get("delivered"_key).table();
    std::vector<std::string> missing = namesIn(steps ? steps->rawgeti(cur) : Value());
    for (const std::string& d : namesIn(delivered ? delivered->rawgeti(cur) : Value())) {
        auto it = std::find(missing.begin(), missing.end(), d);
        if (it != missing.end()) missing.erase(it);
    }
    return missing;
}

// The first ingredient of a product after the part `done` already mixed: "#s1-6" of
// "#s1-4#s1-6#s1-2" after "#s1-4".
std::string nextIngredient(const std::string& product, size_t done) {
    size_t end = product.find('#', done + 1);
    return product.substr(done, end == std::string::npos ? std::string::npos : end - done);
}

bool continues(const std::string& product, const std::string& compound) {
    return product.size() > compound.size() && product.starts_with(compound) &&
           product[compound.size()] == '#';
}

bool isCompound(const std::string& product) {
    return product.find('#', 1) != std::string::npos;
}

constexpr const char* kCooked = ".ready";

// One wanted product: which patients want it and how impatient they are.
struct Need {
    std::string product;
    Table* group;
    Table* table;
    double mood;
    bool carried = false;  // already on the tray for them
};

// The room as the screen shows it at one look.
struct Room {
    std::map<std::string, std::vector<Table*>> sources;  // by the product they give
    std::vector<Table*> cookers;
    std::vector<Table*> shelves;
    Table* dirty = nullptr;
};

// A source she can take from now: ready, clickable, with stock to give.
bool ready(Table* source) {
    return text(source->get("state"_key)) == "available" && source->get("clickable"_key).truthy() &&
           source->call("checkStock"_key).first().truthy();
}

Room look(Table* level) {
    Room room;
    Table* layer = level->get("gameLayer"_key).table();
    for (Table* n = layer ? platform::getNext(layer, layer) : nullptr; n;
         n = platform::getNext(n, layer)) {
        if (gone(n)) continue;
        Value v(n);
        if (engine::derivesFrom(v, "Shelf"_key)) {
            room.shelves.push_back(n);
        } else if (engine::derivesFrom(v, "IngredientButton"_key)) {
            std::string name = text(n->get("ingredientName"_key));
            if (!name.empty()) room.sources[name].push_back(n);
        } else if (engine::derivesFrom(v, "Cooker"_key)) {
            room.cookers.push_back(n);
        }
        if (!room.dirty && engine::derivesFrom(v, "Table"_key) &&
            text(n->get("plateState"_key)) == "dirty")
            room.dirty = n;
    }
    return room;
}

}  // namespace

const std::vector<Table*>& Autoplayer::objects() {
    if (!objectsSeen_) {
        objects_ = tablesIn(game_.level()->call("getObjects"_key).first());
        objectsSeen_ = true;
    }
    return objects_;
}

// A story gesture goes on over several looks: a hold is held and a rub rubbed until the gesture
// leaves its pressed state (done, or given up), then let go.
bool Autoplayer::performGesture() {
    constexpr double kWaiting = 11, kPressed = 12;  // a mechanic's first own states
    constexpr double kStroke = 30;                  // half a stroke of the rub, in pixels
    if (held_) {
        if (gone(held_) || held_->get("actualState"_key).numberOr(0) != kPressed) {
            game_.release(heldX_, heldY_);
            held_ = nullptr;
            return true;
        }
        if (engine::derivesFrom(Value(held_), "SpecialStationRub"_key))
            game_.move(heldX_ + (++strokes_ % 2 ? kStroke : -kStroke), heldY_);
        return true;
    }
    for (Table* o : objects()) {
        Value v(o);
        if (gone(o) || !engine::derivesFrom(v, "SpecialStationGesture"_key) ||
            !o->get("isInStory"_key).truthy() || o->get("actualState"_key).numberOr(0) != kWaiting)
            continue;
        double x = 0, y = 0;
        if (!platform::centreOf(o, x, y)) continue;
        if (engine::derivesFrom(v, "SpecialStationTap"_key)) {
            game_.click(x, y);
            return true;
        }
        if (!engine::derivesFrom(v, "SpecialStationHold"_key) &&
            !engine::derivesFrom(v, "SpecialStationRub"_key))
            continue;
        game_.press(x, y);
        held_ = o;
        heldX_ = x;
        heldY_ = y;
        strokes_ = 0;
        return true;
    }
    return false;
}

bool Autoplayer::answerStory(bool storyScene) {
    for (const char* prompt : {"yes", "clickToContinue"}) {
        Table* node = game_.find(prompt);
        if (!gone(node) && node->get("visible"_key).truthy()) {
            game_.clickOn(prompt);
            return true;
        }
    }
    if (storyScene && followLights()) return true;
    // The object the hint arrow shows is clicked, unless it is one of the lights, which lead
    // instead; while a story plays, a click on an empty corner takes its balloon or prompt away.
    Table* level = game_.level();
    State& S = game_.state();
    for (Table* o : objects()) {
        Value asks = o->get("needsHintArrow"_key), self(o);
        if (gone(o) || !engine::isCallable(asks) || shone_.count(o) ||
            !vm::callValue(S, asks, vm::Args(&self, 1)).first().truthy())
            continue;
        double x = 0, y = 0;
        if (!platform::centreOf(o, x, y)) continue;
        game_.click(x, y);
        clicked_ = o;
        return true;
    }
    if (!level->call("isInStoryMode"_key).first().truthy()) return false;
    game_.click(5, 5);
    return true;
}

// A light is an object that takes clicks and shows another look than its resting one, the one
// it had when first seen; it has shone once it shows its resting look again.
void Autoplayer::watchLights() {
    for (Table* o : objects()) {
        std::string look = text(o->get("baseAnimation"_key));
        auto [rest, first] = restLooks_.try_emplace(o, look);
        if (first || gone(o)) continue;
        bool on = look != rest->second && takesClicks(o);
        if (on && lit_.insert(o).second) {
            toStep_.push_back(o);
            shone_.insert(o);
        } else if (!on && lit_.erase(o)) {
            lastLightOut_ = game_.now();
        }
    }
}

// The lights are stepped on in the order they shone, one a look, once none has been lit for a
// moment: a short pause between two lights belongs to the show.
bool Autoplayer::followLights() {
    constexpr int64_t kShowOverMs = 500;
    if (toStep_.empty()) return false;
    if (!lit_.empty() || game_.now() - lastLightOut_ < kShowOverMs) return true;
    Table* o = toStep_.front();
    toStep_.pop_front();
    double x = 0, y = 0;
    if (takesClicks(o) && platform::centreOf(o, x, y)) game_.click(x, y);
    return true;
}

// What she holds, as the player saw it: a thing clicked that then left the room is carried; a
// person clicked while she carries it took it when she went to them, else would not have it.
void Autoplayer::watchHands(Table* hero, bool busy) {
    if (clicked_ && isPerson(clicked_, hero)) {
        if (carried_ && busy) {
            thanked_.push_back(clicked_);
            carried_ = nullptr;
        } else if (carried_) {
            refused_.push_back(clicked_);
        }
    } else if (clicked_ && !carried_ && !taking_) {
        taking_ = clicked_;
    }
    clicked_ = nullptr;
    if (taking_ && (gone(taking_) || !taking_->get("visible"_key).truthy())) {
        carried_ = taking_;
        taking_ = nullptr;
        refused_.clear();
    }
}

// While a mini-gameplay's instructions are up and people of the room take clicks: what she
// carries is offered to the next person who has not had theirs nor refused it, else a thing
// of the room that takes clicks is taken.
bool Autoplayer::handOver(Table* hero, bool busy) {
    Table* prompt = game_.find("minigameClickToContinue");
    if (busy || gone(prompt) || !prompt->get("visible"_key).truthy()) return false;
    Table* person = nullptr;
    Table* thing = nullptr;
    bool anyone = false;
    for (Table* o : objects()) {
        if (!takesClicks(o)) continue;
        if (!isPerson(o, hero)) {
            if (!thing && !engine::derivesFrom(Value(o), "Character"_key)) thing = o;
            continue;
        }
        anyone = true;
        auto has = [o](const std::vector<Table*>& list) {
            return std::find(list.begin(), list.end(), o) != list.end();
        };
        if (!person && !has(thanked_) && !has(refused_)) person = o;
    }
    Table* next = carried_ ? person : taking_ ? nullptr : thing;
    double x = 0, y = 0;
    if (!anyone || !next || !platform::centreOf(next, x, y)) return false;
    game_.click(x, y);
    clicked_ = next;
    return true;
}

void Autoplayer::step() {
    State& S = game_.state();
    Table* level = game_.level();
    if (!level || platform::shiftPhase(level) == platform::ShiftPhase::Closed) return;
    objectsSeen_ = false;
    Value heroV = S.global("hero"_key);
    Table* hero = heroV.table();
    bool busy = !gone(hero) && game_.engine().scheduler.hasTasksOf(heroV);
    // A story scene: no shift is on.
    bool storyScene = platform::shiftPhase(level) == platform::ShiftPhase::Waiting;
    if (storyScene) {
        watchLights();
        watchHands(hero, busy);
    }
    if (performGesture() || answerStory(storyScene)) return;
    if (storyScene && handOver(hero, busy)) return;
    if (gone(hero) || busy) return;
    // A payment chain goes on only while she stays at the register.
    Table* reg = level->call("getObject"_key, S.str("register")).first().table();
    if (reg && (reg->get("processCustomer"_key).truthy() || reg->get("doCombo"_key).truthy()))
        return;
    // Somebody of the room (not a patient) who calls for her with an icon over his head is
    // answered before the round goes on.
    for (Table* c : tablesIn(level->call("getCharacters"_key).first())) {
        Value v(c);
        if (gone(c) || engine::derivesFrom(v, "Customer"_key) || c == hero ||
            !c->get("clickable"_key).truthy() || !c->get("visible"_key).truthy() ||
            gone(c->get("overhead"_key).table()))
            continue;
        double x = 0, y = 0;
        if (!platform::centreOf(c, x, y)) continue;
        game_.click(x, y);
        return;
    }

    Table* tray = level->call("getTray"_key, heroV).first().table();
    if (!tray) return;
    std::vector<std::string> carried = namesIn(tray->get("products"_key));
    std::string compound = text(tray->call("getCurrentIngredients"_key, heroV).first());
    Table* values = level->get("values"_key).table();
    size_t traySize = static_cast<size_t>(values ? values->get("maxTraySize"_key).numberOr(3) : 3);
    size_t room = carried.size() < traySize ? traySize - carried.size() : 0;

    std::vector<Need> needs;
    int lookingForTable = 0;
    Table* front = nullptr;
    size_t queued = 0;
    double queueMood = 99;  // the most impatient in the counter's queue
    for (Table* g : tablesIn(level->get("customerGroups"_key))) {
        if (gone(g)) continue;
        std::string state = text(g->get("state"_key));
        if (state == "Lookout") ++lookingForTable;
        if (state == "Paying" && g->get("counter"_key).isTable()) front = g;
        if (state == "Paying" || state == "InQueueAtCounter") {
            ++queued;
            queueMood = std::min(queueMood, g->get("mood"_key).numberOr(0));
        }
        Table* table = g->get("table"_key).table();
        Table* order = g->get("order"_key).table();
        if (state != "Ordering" || !table || !order) continue;
        double mood = g->get("mood"_key).numberOr(0);
        for (const std::string& p : missingOf(order))
            needs.push_back({p, g, table, mood});
    }
    // The most impatient first.
    std::stable_sort(needs.begin(), needs.end(),
                     [](const Need& a, const Need& b) { return a.mood < b.mood; });
    std::vector<std::string> spare = carried;
    for (Need& n : needs) {
        auto it = std::find(spare.begin(), spare.end(), n.product);
        if (it == spare.end()) continue;
        n.carried = true;
        spare.erase(it);
    }

    Room seen = look(level);
    auto click = [&](Table* node) { game_.clickOn(text(node->get("name"_key))); };
    // A ready source of the product: one that feeds a cooker when she starts a cooked product,
    // else one that hands it over (a room may have both for one name), else any.
    auto feedsCooker = [](Table* s) {
        Table* to = s->get("notifyObject"_key).table();
        return to && engine::derivesFrom(Value(to), "Cooker");
    };
    auto readySource = [&](const std::string& product, bool toCooker = false) -> Table* {
        auto it = seen.sources.find(product);
        if (it == seen.sources.end()) return nullptr;
        Table* any = nullptr;
        for (Table* s : it->second) {
            if (!ready(s)) continue;
            if (feedsCooker(s) == toCooker) return s;
            if (!any && !toCooker) any = s;
        }
        return any;
    };

    // A compound on the tray is finished in the order of its recipe before anything else.
    if (!compound.empty()) {
        std::string target;
        for (const Need& n : needs)
            if (!n.carried && continues(n.product, compound)) {
                target = n.product;
                break;
            }
        if (target.empty()) {
            Table* possible = level->get("possibleProducts"_key).table();
            for (const std::string& p : namesIn(possible ? Value(possible) : Value()))
                if (continues(p, compound)) {
                    target = p;
                    break;
                }
        }
        if (!target.empty())
            if (Table* s = readySource(nextIngredient(target, compound.size()))) return click(s);
    }

    // Cooked products: dishes that hold one or grow one count as on their way.
    std::map<std::string, int> growing;
    std::vector<std::pair<Table*, Table*>> feeders;  // a source and the cooker it feeds
    for (Table* cooker : seen.cookers) {
        for (Table* b : tablesIn(cooker->get("buttons"_key))) {
            std::string st = text(b->get("state"_key));
            if (st == "prepare" || st == "available") ++growing[text(b->get("ingredientName"_key))];
        }
    }
    auto freeButton = [](Table* cooker) {
        for (Table* b : tablesIn(cooker->get("buttons"_key)))
            if (text(b->get("state"_key)) == "inactive" && !b->get("isQueued"_key).truthy())
                return true;
        return false;
    };
    auto feederOf = [&](const std::string& cooked) -> Table* {
        std::string raw = cooked.substr(0, cooked.size() - std::string(kCooked).size());
        Table* s = readySource(raw, true);
        Table* cooker = s ? s->get("notifyObject"_key).table() : nullptr;
        return cooker && engine::derivesFrom(Value(cooker), "Cooker"_key) && freeButton(cooker)
                   ? s
                   : nullptr;
    };

    // Who waits for what she carries, the most impatient first; she goes once her hands are
    // full, nothing more is to be fetched, or somebody is close to leaving.
    const Need* deliverTo = nullptr;
    bool urgent = false;
    for (const Need& n : needs)
        if (n.carried) {
            if (!deliverTo) deliverTo = &n;
            if (n.mood <= 2) {
                urgent = true;
                deliverTo = &n;
                break;
            }
        }

    // What she could fetch next, for the most impatient patient first.
    Table* fetch = nullptr;
    Table* feed = nullptr;
    Table* spoiling = nullptr;  // a ready dish somebody wants: it will not keep
    if (compound.empty()) {
        std::map<std::string, int> onTheWay = growing;
        for (const Need& n : needs) {
            if (n.carried) continue;
            const std::string& p = n.product;
            if (p.ends_with(kCooked)) {
                if (onTheWay[p] > 0) {
                    --onTheWay[p];
                    if (!spoiling && room > 0) spoiling = readySource(p);
                    continue;
                }
                if (!feed) feed = feederOf(p);
                if (feed) ++onTheWay[p];
                continue;
            }
            if (fetch || room == 0) continue;
            std::string first = isCompound(p) ? nextIngredient(p, 0) : p;
            fetch = readySource(first);
            // An empty rack is refilled from its shelf.
            if (!fetch && !isCompound(p) && !seen.shelves.empty() && seen.sources.count(p))
                for (Table* shelf : seen.shelves)
                    if (shelf->call("getLevelsToRestock"_key).first().numberOr(0) > 0)
                        fetch = shelf;
        }
    }

    if (reg && front && queueMood <= 1) return click(reg);
    if (deliverTo && (urgent || room == 0 || (!fetch && !spoiling))) return click(deliverTo->table);
    if (seen.dirty && lookingForTable > 0) return click(seen.dirty);
    if (reg && front && (queued >= 4 || queueMood <= 2)) return click(reg);
    if (spoiling) return click(spoiling);
    if (feed) return click(feed);
    if (fetch) return click(fetch);
    if (deliverTo) return click(deliverTo->table);
    if (seen.dirty) return click(seen.dirty);
    // With a moment to spare, an empty rack is filled before anybody asks for it.
    for (Table* shelf : seen.shelves)
        for (Table* item : tablesIn(shelf->get("items"_key)))
            if (!item->call("checkStock"_key).first().truthy()) return click(shelf);
    if (reg && front && (queued >= 2 || queueMood <= 3)) return click(reg);
}

}  // namespace play
