// The task scheduler: per-actor queues, animation roots with sequential and parallel groups,
// skipping and cancelling. Tasks are script objects of classes derived from "Task".
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vm/State.h"

namespace platform {

using vm::Table;
using vm::Value;

class Engine;
struct Item;

// A walk of a task's actor to a point, timed on the simulated clock.
struct Walk {
    bool active = false;
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
    double duration = 0, elapsed = 0;  // ms
    // The animation before the walk, for `playPreviousOnFinish`.
    std::string before;
    int beforeCycles = -1;
    double beforeFrameTime = 0;
    std::string beforeWhenFinished;
    // The walk animation played, the task's own `walkAnimation` or the actor's.
    std::string animation;
};

// The engine's own code for a task class's `update`, run in place of the method's call
// (`Scheduler::updateNatively`): answers whether the task is over.
using NativeUpdate = bool (*)(vm::State& S, Item& it, double ms);

// Where an engine work task (WorkTask, EntertainTask) stands.
enum class WorkPhase { None, Walking, Working, Done };

// A root of a cutscene or of a chain of tasks (class "TasksAnimation"); also a group's native
// part. Items wait for the start or the end of other items.
struct Item : vm::NativeObject {
    enum class Kind { Task, Group, Root };
    enum class Phase { Waiting, Running, Ended };
    Kind kind = Kind::Task;
    Phase phase = Phase::Waiting;
    Table* self = nullptr;
    Item* group = nullptr;       // the group or root it belongs to; null for a root and loose tasks
    Item* root = nullptr;        // its root (itself for a root)
    int pendingDeps = 0;         // starts when this reaches 0 (and its trigger has fired)
    std::vector<Item*> onStart;  // items that start when this starts
    std::vector<Item*> onEnd;    // items whose dependency count drops when this ends
    std::vector<Item*> members;  // for groups and roots: items placed in it
    int openMembers = 0;

    // Task state.
    Table* actor = nullptr;
    Value actorValue;  // the actor as given when it is not an object
    bool cancelled = false;
    bool started = false;  // start() ran and did not end the task at once
    bool queued = false;   // in an actor's queue
    double time = 0;

    // Engine task state: the walk of walking tasks, the walk to `getWorkTarget` before a task
    // starts, and the work of work tasks.
    Walk walk;
    bool preWalking = false;
    bool preWalkDone = false;
    WorkPhase work = WorkPhase::None;
    bool workStarted = false;  // the object's onWorkStart let the work begin
    bool workSuccess = true;
    double workTime = 0;

    // The engine's own code for the task's `update` as the scheduler last found it (null for a
    // script's own), and the stamp of class and key epochs then.
    NativeUpdate updateNative = nullptr;
    uint64_t updateStamp = 0;

    // Root state.
    bool skipping = false;
    bool announced = false;   // onAnimationStarted sent
    Table* values = nullptr;  // the cutscene's actors
};

Item* itemOf(Value v);

class Scheduler {
  public:
    explicit Scheduler(Engine& e) : engine_(e) {}

    // Creates a task from a descriptor: its class, its actor resolved, its fields copied and its
    // `init` run. `values` resolves actor texts of a cutscene first.
    Table* createTask(Table* desc, Table* values = nullptr);
    // Queues a task at the end (or the front) of its actor's queue.
    Table* addTask(Table* desc, bool front = false);
    void cancelTask(Table* task);
    void cancelAllTasksFor(Value actor);
    // True when tasks wait in the actor's queue behind (or before) the one it runs.
    bool hasTaskFor(Value actor) const;
    // Every task of the actor that has not ended: its queue, then running and tree tasks.
    std::vector<Table*> tasksOf(Value actor) const;
    // Whether `tasksOf(actor)` has any, found without building the list (asked every frame).
    bool hasTasksOf(Value actor) const;

    // A new root that starts at the next pass.
    Table* newRoot(Table* desc, Table* values);
    // Placements: `first` in a root or group; `alongside`/`after` another item; `afterAll` of a
    // root (after everything already in it).
    Item* placeFirst(Item* container, Item* item);
    Item* placeAlongside(Item* ref, Item* item);
    Item* placeAfter(Item* ref, Item* item);
    Item* placeAfterAll(Item* root, Item* item);
    Table* newGroup();
    void skip(Table* root);
    bool skipping() const { return skippingDepth_ > 0; }
    // The roots that have started and not ended, oldest first.
    std::vector<Table*> runningRoots();

    // Offers a click to the running tasks, latest first; true when one consumed it. The pointer
    // input offers every click here before the clicked object hears of it.
    bool click();
    // Runs due starts, then one update of every running task.
    void update(double ms);

    // From now on a running task whose `update` is `fn` (its class's, not its own nor a
    // getter's) is updated by `run`, the engine's own code for `fn`, with no script call. A
    // script that calls the method still calls `fn`, and a replaced `update` is obeyed.
    void updateNatively(Value fn, NativeUpdate run);

    size_t runningCount() const { return running_.size(); }
    // True when a running or queued task answers `pred`.
    bool anyTask(const std::function<bool(const Item&)>& pred) const;
    Table* taskSystem() const { return taskSystem_; }
    // The task whose `start` is running, null outside a start: the engine's side of a task
    // class reads its description while the script start calls into the engine.
    Table* startingTask() const { return starting_; }
    void setTaskSystem(Table* ts) { taskSystem_ = ts; }

  private:
    void due(Item* item);
    // Starts what is due; most calls find nothing due.
    void pump() {
        if (!pending_.empty()) pumpDue();
    }
    void pumpDue();
    NativeUpdate nativeUpdateOf(Item& it);
    void start(Item* item);
    void begin(Item* item, bool skipMode);
    void end(Item* item, bool cancelled);
    void startGroup(Item* g);
    void memberEnded(Item* container);
    void notify(const char* hook, Table* arg);
    // Rethrows a task's error with the place of its cutscene row in front of the message.
    [[noreturn]] void rethrowAtRow(const Item* task, const vm::ScriptError& e);
    void dequeue(Item* task);
    std::deque<Item*>* queueOf(const Item* task);

    Engine& engine_;
    Table* taskSystem_ = nullptr;
    std::deque<Item*> pending_;
    std::vector<Item*> running_;
    std::vector<Item*> snapshot_;  // the frame's copy of `running_`, kept for its storage
    struct Queue {
        Value actor;
        std::deque<Item*> tasks;
    };
    std::vector<Queue> queues_;
    std::vector<Item*> waitingInTrees_;  // tasks placed in roots that have not started
    std::vector<Item*> roots_;           // roots that have not ended
    int skippingDepth_ = 0;
    Table* starting_ = nullptr;
    std::vector<std::pair<Value, NativeUpdate>> nativeUpdates_;
};

}  // namespace platform
