// The engine's walking and work tasks: WalkToTask, WorkTask, EntertainTask and ExitTask, and the
// walk that brings an actor to a task's `getWorkTarget` before the task starts.
#pragma once

#include "platform/tasks/Tasks.h"

namespace platform {

// Registers the four task classes (over "Task") and `abortWorkTasksFor` on the task system.
void registerWorkTasks(Engine& e, Table* taskSystemClass);

// Starts a walk of `actor` to (x, y); false when it stands there already. `cutscene` picks the
// cutscene speed `animationWalkSpeed` over the play speed `walkSpeed`.
bool startWalk(Engine& e, Item& it, Table* actor, double x, double y, bool cutscene);
// Moves the actor on by `ms`; true once it has arrived (exactly on the point).
bool advanceWalk(Engine& e, Item& it, Table* actor, double ms);
// Ends a walk: `arrive` puts the actor on its point. The walk animation stops.
void stopWalk(Engine& e, Item& it, Table* actor, bool arrive);

// For a task whose class defines `getWorkTarget`: starts the walk there. False when there is no
// such target or the actor stands on it.
bool startPreWalk(Engine& e, Item& it);

// Work tasks of the actor that have not ended (the character's `pendingWorkTaskWithCount`).
int pendingWorkCount(Engine& e, Value actor);

}  // namespace platform
