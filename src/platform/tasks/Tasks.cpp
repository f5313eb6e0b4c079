/*
 * Schedules tasks in two ways: loose ones wait in a queue per actor, and cutscene rows hang in
 * trees of roots and groups, where each item counts what it still waits for. Whatever may start
 * goes into pending_; pumpDue hands it to start, begin runs its start hook and puts it into
 * running_, update steps it, and end releases what waited for it and closes a container with its
 * last open member. Each Item belongs to its script table, while the lists hold raw pointers.
 * Hooks may cancel or add tasks midway, so loops over running tasks that call them use copies and
 * check the phase again.
 */
#include "platform/tasks/Tasks.h"

#include <algorithm>

#include "engine/ClassSystem.h"
#include "engine/ObjectExtensions.h"
#include "platform/Engine.h"
#include "platform/nodes/Sprites.h"
#include "platform/scenes/Scene.h"
#include "platform/tasks/WorkTasks.h"

namespace platform {

namespace {

bool classDerivesFrom(Table* cls, std::string_view name) {
    vm::String* key = cls->state().intern("className");
    vm::String* want = cls->state().intern(name);
    if (!cls->binding()) return false;
    for (Table* c : cls->binding()->chain) {
        if (c->rawget(key).string() == want) return true;
    }
    return false;
}

void erase(std::vector<Item*>& v, Item* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

}  // namespace

Item* itemOf(Value v) {
    Table* t = v.table();
    return t ? t->nativeAs<Item>() : nullptr;
}

Table* Scheduler::createTask(Table* desc, Table* values) {
    vm::State& S = engine_.state;
    Value className = desc->rawget("class"_key);
    if (!className.isString()) S.error("A task description needs a 'class' naming the task class");
    Table* cls = engine::getClass(S, className.str());
    if (!cls || !classDerivesFrom(cls, "Task")) {
        S.error("Unknown task class '" + std::string(className.str()) + "'");
    }
    Table* task = S.newTable();
    task->setMeta(cls);
    auto item = std::make_unique<Item>();
    item->self = task;
    Item* it = item.get();
    task->setNative(std::move(item));
    task->rawset("__native"_key, Value::native(it));

    // The actor is resolved before the task sees its descriptor: a cutscene's actors first, then
    // a node of the level by name; a text that names nothing stays a text.
    Value actor = desc->rawget("actor"_key);
    // A cast entry may itself be a name, which the next step looks up in the level: with a cast of
    // hero = "wizard", the actor "hero" becomes "wizard" and then that node.
    if (actor.isString() && values) {
        Value v = values->rawget(actor);
        if (!v.isNil()) actor = v;
    }
    if (actor.isString()) {
        Value found = engine_.resolveSprite(actor);
        if (found.isTable()) actor = found;
    }
    it->actor = actor.table();
    // Keeps an unresolved name as text, so tasks for it still share a queue and can be found or
    // cancelled by that text.
    it->actorValue = actor;
    // A copy takes the resolved actor, so the caller's descriptor is not written here; `init`
    // still receives that descriptor with the actor as written.
    Table* fields = S.newTable();
    desc->forEach([&](Value k, Value v) { fields->rawset(k, v); });
    fields->rawset("actor"_key, actor);
    engine::copySetupTable(S, task, fields);
    task->call("init"_key, Value(desc));
    // Checked after `init`, so that a class or an init may supply its own duration. Zero ends a
    // basic timer task at its first step.
    if (task->get("duration"_key).isNil()) task->set("duration"_key, Value(0));
    return task;
}

std::deque<Item*>* Scheduler::queueOf(const Item* task) {
    for (Queue& q : queues_) {
        if (q.actor == task->actorValue) return &q.tasks;
    }
    return nullptr;
}

Table* Scheduler::addTask(Table* desc, bool front) {
    Table* task = createTask(desc);
    Item* it = itemOf(Value(task));
    it->queued = true;
    std::deque<Item*>* q = queueOf(it);
    if (!q) {
        queues_.push_back({it->actorValue, {}});
        q = &queues_.back().tasks;
    }
    // With [R, A] queued and B added at the front, the result is [R, B, A] if R runs and [B, R, A]
    // if R is still waiting.
    if (front && !q->empty()) {
        // A running task keeps its place; the new one runs right after it.
        auto pos = q->front()->phase == Item::Phase::Waiting ? q->begin() : q->begin() + 1;
        q->insert(pos, it);
    } else if (front) {
        q->push_front(it);
    } else {
        q->push_back(it);
    }
    if (q->front() == it) due(it);
    if (front && q->size() > 1 && (*q)[1] == it && q->front()->phase == Item::Phase::Waiting) {
        due(q->front());
    }
    // Both hear of it before the task can start (starts run at the next pump).
    if (it->actor) it->actor->hook("onTaskAssigned"_key, Value(task));
    task->hook("onQueued"_key);
    return task;
}

void Scheduler::dequeue(Item* task) {
    std::deque<Item*>* q = queueOf(task);
    if (!q) return;
    // If another task leaves, the head is already due or running and needs no push. An emptied
    // queue stays in queues_ for the actor's next task.
    bool wasFront = !q->empty() && q->front() == task;
    q->erase(std::remove(q->begin(), q->end(), task), q->end());
    if (wasFront && !q->empty()) due(q->front());
}

// Looks at waiting tasks in queues alone, unlike hasTasksOf, which also counts running tasks and
// cutscene rows not reached yet.
bool Scheduler::hasTaskFor(Value actor) const {
    for (const Queue& q : queues_) {
        if (q.actor != actor) continue;
        for (const Item* t : q.tasks)
            if (t->phase == Item::Phase::Waiting) return true;
    }
    return false;
}

std::vector<Table*> Scheduler::tasksOf(Value actor) const {
    std::vector<Table*> out;
    auto add = [&](Item* it) {
        if (it->phase == Item::Phase::Ended || it->actorValue != actor) return;
        // A queued task that is running stands in both its queue and running_, so it would be
        // listed twice without this check.
        if (std::find(out.begin(), out.end(), it->self) == out.end()) out.push_back(it->self);
    };
    for (const Queue& q : queues_) {
        if (q.actor == actor) {
            for (Item* it : q.tasks)
                add(it);
        }
    }
    for (Item* it : running_)
        add(it);
    for (Item* it : waitingInTrees_)
        add(it);
    return out;
}

bool Scheduler::hasTasksOf(Value actor) const {
    auto counts = [&](const Item* it) {
        return it->phase != Item::Phase::Ended && it->actorValue == actor;
    };
    for (const Queue& q : queues_) {
        if (q.actor != actor) continue;
        for (const Item* it : q.tasks)
            if (counts(it)) return true;
    }
    return std::any_of(running_.begin(), running_.end(), counts) ||
           std::any_of(waitingInTrees_.begin(), waitingInTrees_.end(), counts);
}

void Scheduler::cancelTask(Table* task) {
    Item* it = itemOf(Value(task));
    if (!it || it->kind != Item::Kind::Task || it->phase == Item::Phase::Ended) return;
    if (it->phase == Item::Phase::Running) {
        end(it, true);
        return;
    }
    // A row waiting in a tree is merely marked. It ends when its turn comes, so the rows chained
    // behind it keep their place in the order.
    it->cancelled = true;
    if (it->queued) {
        // A queued task that never started ends without its hooks.
        it->phase = Item::Phase::Ended;
        dequeue(it);
        task->rawset("__deleted"_key, Value(true));
        notify("onTaskCancel", task);
    }
}

// The actor's queue and whatever of it runs, cutscene tasks included; a cutscene's rows not yet
// reached stay, so a story gesture used twice in one scene is there for its second turn.
void Scheduler::cancelAllTasksFor(Value actor) {
    // Gathered first because cancelling changes both lists. A task found twice does no harm, as
    // cancelTask ignores one that has ended.
    std::vector<Table*> hit;
    for (const Queue& q : queues_) {
        if (q.actor == actor) {
            for (Item* it : q.tasks)
                hit.push_back(it->self);
        }
    }
    for (Item* it : running_) {
        if (it->actorValue == actor) hit.push_back(it->self);
    }
    for (Table* t : hit)
        cancelTask(t);
}

Table* Scheduler::newRoot(Table* desc, Table* values) {
    vm::State& S = engine_.state;
    // A cutscene begun from a level's file is named in the record by its id.
    if (desc && desc->rawget("id"_key).isString())
        engine_.record("cutscene", std::string(desc->rawget("id"_key).str()));
    Table* cls = nullptr;
    if (desc) {
        Value c = desc->rawget("class"_key);
        if (c.isString()) cls = engine::getClass(S, c.str());
    }
    if (!cls || !classDerivesFrom(cls, "TasksAnimation"))
        cls = engine::getClass(S, "TasksAnimation"_key);
    Table* root = S.newTable();
    root->setMeta(cls);
    auto item = std::make_unique<Item>();
    item->kind = Item::Kind::Root;
    item->self = root;
    item->root = item.get();
    item->values = values ? values : S.newTable();
    Item* it = item.get();
    root->setNative(std::move(item));
    root->rawset("__native"_key, Value::native(it));
    if (desc) {
        desc->forEach([&](Value k, Value v) {
            if (!(k.isString() && (k.str() == "class" || k.str() == "__native")))
                root->rawset(k, v);
        });
    }
    roots_.push_back(it);
    // Becoming due does not start the root yet, which leaves the caller time to place rows; they
    // then wait for its start.
    due(it);
    return root;
}

std::vector<Table*> Scheduler::runningRoots() {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                [](Item* r) { return r->phase == Item::Phase::Ended; }),
                 roots_.end());
    std::vector<Table*> out;
    for (Item* r : roots_)
        if (r->phase == Item::Phase::Running) out.push_back(r->self);
    return out;
}

// A new group has neither root nor parent and is not due: it starts through the placement that
// joins it to a tree.
Table* Scheduler::newGroup() {
    vm::State& S = engine_.state;
    Table* g = S.newTable();
    if (Table* cls = engine::getClass(S, "TaskGroup"_key)) g->setMeta(cls);
    auto item = std::make_unique<Item>();
    item->kind = Item::Kind::Group;
    item->self = g;
    Item* it = item.get();
    g->setNative(std::move(item));
    g->rawset("__native"_key, Value::native(it));
    return g;
}

namespace {

// Counts the item as open until it ends, which keeps a running container from ending meanwhile.
// The root is copied as it is now, so an item joined to a group without a root gets none.
void join(Item* container, Item* item) {
    item->group = container;
    item->root = container->root;
    container->members.push_back(item);
    ++container->openMembers;
}

}  // namespace

Item* Scheduler::placeFirst(Item* container, Item* item) {
    join(container, item);
    if (item->kind == Item::Kind::Task) waitingInTrees_.push_back(item);
    if (container->phase == Item::Phase::Waiting) {
        container->onStart.push_back(item);
        item->pendingDeps = 1;
    } else {
        due(item);
    }
    return item;
}

Item* Scheduler::placeAlongside(Item* ref, Item* item) {
    join(ref->group, item);
    if (item->kind == Item::Kind::Task) waitingInTrees_.push_back(item);
    if (ref->phase == Item::Phase::Waiting) {
        ref->onStart.push_back(item);
        item->pendingDeps = 1;
    } else {
        due(item);
    }
    return item;
}

// Joining before the reference ends keeps the group open across the chain: with A then B the count
// goes 2, 1, 0, and the group ends after B.
Item* Scheduler::placeAfter(Item* ref, Item* item) {
    join(ref->group, item);
    if (item->kind == Item::Kind::Task) waitingInTrees_.push_back(item);
    if (ref->phase != Item::Phase::Ended) {
        ref->onEnd.push_back(item);
        item->pendingDeps = 1;
    } else {
        due(item);
    }
    return item;
}

Item* Scheduler::placeAfterAll(Item* root, Item* item) {
    // Collected before the item joins, or it would wait for its own end. With one member running,
    // one waiting and one ended, pendingDeps becomes 2.
    std::vector<Item*> open;
    for (Item* m : root->members) {
        if (m->phase != Item::Phase::Ended) open.push_back(m);
    }
    join(root, item);
    if (item->kind == Item::Kind::Task) waitingInTrees_.push_back(item);
    for (Item* m : open) {
        m->onEnd.push_back(item);
        ++item->pendingDeps;
    }
    if (item->pendingDeps == 0) {
        if (root->phase == Item::Phase::Waiting) {
            root->onStart.push_back(item);
            item->pendingDeps = 1;
        } else {
            due(item);
        }
    }
    return item;
}

void Scheduler::due(Item* item) {
    if (std::find(pending_.begin(), pending_.end(), item) == pending_.end())
        pending_.push_back(item);
}

// Starting an item may make others due, and the loop takes those too, so a chain of tasks that end
// at once runs through in one call.
void Scheduler::pumpDue() {
    while (!pending_.empty()) {
        Item* it = pending_.front();
        pending_.pop_front();
        if (it->phase != Item::Phase::Waiting) continue;
        if (it->queued) {
            // Dropping the entry loses nothing, because dequeue makes the task due again once it
            // heads the queue.
            std::deque<Item*>* q = queueOf(it);
            if (!q || q->empty() || q->front() != it) continue;  // not its turn yet
        }
        start(it);
    }
}

void Scheduler::notify(const char* hook, Table* arg) {
    if (taskSystem_) taskSystem_->hook(hook, Value(arg));
}

namespace {

// Each waiting item loses one dependency and is ready at zero. Clearing the list keeps the same
// dependency from being released twice.
void release(std::vector<Item*>& list, std::vector<Item*>& dueList) {
    for (Item* d : list) {
        if (d->pendingDeps > 0 && --d->pendingDeps == 0) dueList.push_back(d);
    }
    list.clear();
}

}  // namespace

void Scheduler::start(Item* it) {
    vm::State& S = engine_.state;
    // Set before anything is released, so items placed from now on see a started reference and do
    // not wait for a start that has passed.
    it->phase = Item::Phase::Running;
    std::vector<Item*> ready;
    release(it->onStart, ready);
    for (Item* d : ready)
        due(d);

    if (it->kind != Item::Kind::Task) {
        if (it->kind == Item::Kind::Root) {
            it->announced = true;
            notify("onAnimationStarted", it->self);
        }
        if (it->openMembers == 0) end(it, false);
        return;
    }
    erase(waitingInTrees_, it);
    Table* task = it->self;
    // Cancelled while it waited in the tree: it ends before its start hook, and end releases the
    // rows after it.
    if (it->cancelled) {
        end(it, true);
        return;
    }
    bool skipMode = it->root && it->root->skipping;
    if (skipMode) ++skippingDepth_;
    // Lowers the depth on each way out, exceptions included. It is a count rather than a flag
    // because a start may run inside skip, which has raised it already.
    struct Restore {
        int& depth;
        bool on;
        ~Restore() {
            if (on) --depth;
        }
    } restore{skippingDepth_, skipMode};

    Value allowed = task->get("evaluateActorSetting"_key).isFunction()
                        ? task->call("evaluateActorSetting"_key, S.str("condition")).first()
                        : Value(true);
    // A refused condition is reported as finished, not cancelled. Neither the start nor the finish
    // hook runs, and the rows after it go on.
    if (!allowed.truthy()) {
        end(it, false);
        return;
    }
    // A task that names where its actor works starts once the actor has walked there.
    if (!it->preWalkDone) {
        it->preWalkDone = true;
        if (startPreWalk(engine_, *it)) {
            it->preWalking = true;
            // While its actor walks, the task is in running_ without having started; update
            // advances the walk and calls begin on arrival.
            running_.push_back(it);
            return;
        }
    }
    begin(it, skipMode);
}

void Scheduler::begin(Item* it, bool skipMode) {
    vm::State& S = engine_.state;
    Table* task = it->self;
    notify("onTaskStart", task);
    // The clock starts with the task, so a start hook can read it.
    Table* timer = S.newTable();
    double duration = task->get("duration"_key).numberOr(0);
    timer->rawset("duration"_key, Value(duration));
    timer->rawset("time"_key, Value(0));
    timer->rawset("fraction"_key, Value(0));
    timer->rawset("clampedFraction"_key, Value(0));
    timer->rawset("infinite"_key, Value(duration < 0));
    timer->rawset("expired"_key, Value(false));
    task->rawset("timer"_key, Value(timer));
    // Saved because a start hook may lead to another start; the outer task is put back on each
    // path, errors included.
    Table* outer = starting_;
    starting_ = task;
    Value r;
    try {
        r = task->call("start"_key).first();
    } catch (const vm::ScriptError& e) {
        starting_ = outer;
        rethrowAtRow(it, e);
    } catch (...) {
        starting_ = outer;
        throw;
    }
    starting_ = outer;
    if (it->phase == Item::Phase::Ended) return;  // cancelled from inside its start
    if (r.isFalse()) {
        end(it, false);
        return;
    }
    // From here on, end owes the task its finish hook; a start that returned false does not get
    // this far.
    it->started = true;
    if (skipMode && !task->get("skippable"_key).isFalse()) {
        task->call("skip"_key);
        end(it, false);
        return;
    }
    running_.push_back(it);
}

void Scheduler::end(Item* it, bool cancelled) {
    if (it->phase == Item::Phase::Ended) return;
    // start has already released onStart, so that is left to do only for an item that never
    // started.
    bool wasWaiting = it->phase == Item::Phase::Waiting;
    // Marked first, so a hook that cancels this same task returns early instead of ending it
    // twice.
    it->phase = Item::Phase::Ended;
    if (it->kind == Item::Kind::Task) {
        Table* task = it->self;
        erase(running_, it);
        erase(waitingInTrees_, it);
        bool skipMode = it->root && it->root->skipping;
        if (skipMode) ++skippingDepth_;
        if (it->preWalking) {
            it->preWalking = false;
            stopWalk(engine_, *it, it->actor, false);
        }
        if (it->started) {
            try {
                if (cancelled) task->call("cancel"_key);
                task->call("finish"_key);
            } catch (const vm::ScriptError& e) {
                rethrowAtRow(it, e);
            }
        }
        if (skipMode) --skippingDepth_;
        task->rawset("__deleted"_key, Value(true));
        notify(cancelled ? "onTaskCancel" : "onTaskFinish", task);
        // Comes after the hooks, so the actor's next task does not become due before this one has
        // finished.
        if (it->queued) dequeue(it);
    } else if (it->kind == Item::Kind::Root) {
        if (it->announced) notify("onAnimationFinished", it->self);
    }
    std::vector<Item*> ready;
    if (wasWaiting) release(it->onStart, ready);
    release(it->onEnd, ready);
    for (Item* d : ready)
        due(d);
    if (Item* g = it->group) {
        // Ending the last open member ends the container, and through it each container above that
        // is left without open members. One that has ended already is not ended again.
        if (--g->openMembers == 0 && g->phase == Item::Phase::Running) end(g, false);
    }
}

void Scheduler::skip(Table* rootTable) {
    Item* root = itemOf(Value(rootTable));
    if (!root || root->kind != Item::Kind::Root || root->phase == Item::Phase::Ended) return;
    // Nothing here clears it again, so rows reached later, for instance after one that is not
    // skippable, are skipped as they start.
    root->skipping = true;
    ++skippingDepth_;
    std::vector<Item*> snapshot = running_;
    for (Item* it : snapshot) {
        if (it->root != root || it->phase != Item::Phase::Running) continue;
        if (it->self->get("skippable"_key).isFalse()) continue;
        if (it->preWalking) {
            // Skipping puts the actor where it was going; the task then starts and is skipped.
            it->preWalking = false;
            erase(running_, it);
            stopWalk(engine_, *it, it->actor, true);
            begin(it, true);
            continue;
        }
        it->self->call("skip"_key);
        end(it, false);
    }
    // Lets the released rows start while the depth is still raised; begin skips the skippable ones
    // in turn.
    pump();
    --skippingDepth_;
}

bool Scheduler::click() {
    std::vector<Item*> snapshot = running_;
    // The task that entered running_ last gets the click first, and the first one to return a true
    // value takes it.
    for (auto i = snapshot.rbegin(); i != snapshot.rend(); ++i) {
        if ((*i)->phase != Item::Phase::Running) continue;
        if ((*i)->self->call("click"_key).first().truthy()) return true;
    }
    return false;
}

void Scheduler::update(double ms) {
    pump();
    // The tasks running as the pass begins; the list is the scheduler's own, reused each frame.
    std::vector<Item*> snapshot = std::move(snapshot_);
    snapshot.assign(running_.begin(), running_.end());
    for (Item* it : snapshot) {
        if (it->phase != Item::Phase::Running) continue;
        if (it->preWalking) {
            if (advanceWalk(engine_, *it, it->actor, ms)) {
                it->preWalking = false;
                erase(running_, it);
                stopWalk(engine_, *it, it->actor, true);
                bool skipMode = it->root && it->root->skipping;
                struct Depth {
                    int& depth;
                    bool on;
                    ~Depth() {
                        if (on) --depth;
                    }
                } guard{skippingDepth_, skipMode};
                if (skipMode) ++skippingDepth_;
                begin(it, skipMode);
            }
            pump();
            continue;
        }
        bool done = false;
        try {
            NativeUpdate run = nativeUpdateOf(*it);
            done = run ? run(engine_.state, *it, ms)
                       : it->self->call("update"_key, Value(ms)).first().truthy();
        } catch (const vm::ScriptError& e) {
            rethrowAtRow(it, e);
        }
        if (done && it->phase == Item::Phase::Running) end(it, false);
        // Followers can start at once but are not in the snapshot, so their first step comes with
        // the next pass.
        pump();
    }
    snapshot_ = std::move(snapshot);
    pump();
}

void Scheduler::updateNatively(Value fn, NativeUpdate run) {
    nativeUpdates_.emplace_back(fn, run);
}

// The task's `update` is looked up again only once a class changed or some table's "update" was
// written; one a getter gives is called as a script would call it, every frame.
NativeUpdate Scheduler::nativeUpdateOf(Item& it) {
    vm::State& S = engine_.state;
    const uint64_t stamp = tickStamp(S);
    // A cached null is an answer too: the task keeps using the script call until the stamp
    // changes.
    if (it.updateStamp == stamp) return it.updateNative;
    S.track("update"_key.in(S));
    it.updateNative = nullptr;
    it.updateStamp = stamp;
    if (byGetter(it.self, "update"_key)) return nullptr;
    Value fn = it.self->get("update"_key);
    for (const auto& [known, run] : nativeUpdates_)
        if (known == fn) it.updateNative = run;
    return it.updateNative;
}

// Must be called from inside a catch block, as the bare throw below passes on the exception being
// handled. It does not return.
void Scheduler::rethrowAtRow(const Item* it, const vm::ScriptError& e) {
    vm::State& S = engine_.state;
    Table* task = it->self;
    Value row = task->get("animationID"_key), cutscene = task->get("animName"_key);
    std::string message = e.what();
    // A loose task has no row to name, and an error from a row inside this one's start names
    // its own already.
    if (engine_.cutsceneFile.empty() || !row.isNumber() || !cutscene.isString() ||
        message.starts_with(engine_.cutsceneFile + ".lua: "))
        throw;
    // The finished message reads, for example: intro.lua: cutscene 'wake', row 12 (ScriptTask of
    // 'hero'): followed by the original error.
    std::string place = engine_.cutsceneFile + ".lua: cutscene '" + std::string(cutscene.str()) +
                        "', row " + S.toString(row) + " (" + S.toString(task->get("className"_key));
    if (it->actor)
        place += " of '" + recordName(Value(it->actor)) + "'";
    else if (it->actorValue.isString())
        place += " of '" + std::string(it->actorValue.str()) + "', who is not in the level";
    // Scripts that catch it still see the error they raised.
    Value raised = e.value().isNil() ? Value(S.str(message)) : e.value();
    throw vm::ScriptError(place + "): " + message, raised);
}

bool Scheduler::anyTask(const std::function<bool(const Item&)>& pred) const {
    // A queued task that is running is offered twice if the predicate refuses it; cutscene rows
    // not reached yet are not offered.
    for (const Item* t : running_)
        if (t->kind == Item::Kind::Task && pred(*t)) return true;
    for (const Queue& q : queues_)
        for (const Item* t : q.tasks)
            if (pred(*t)) return true;
    return false;
}

}  // namespace platform
