// The product source's steps that its variants reuse from C++.
#pragma once

#include <functional>

#include "vm/State.h"

namespace script {

// The name a finished product goes onto the tray with, given the compound's name.
using TrayProductName = std::function<vm::Value(vm::Value)>;

// The commit at the end of a source's work, for the task's actor: the ingredient joins the
// compound, the compound's sources are told, and a finished product goes onto the tray (named by
// `onTray` when given) unless the last ingredient's notify object took it. Answers the success:
// none, false or a value.
vm::Value commitTake(vm::State& S, vm::Table* self, vm::Table* task,
                     const TrayProductName& onTray = {});

}  // namespace script
