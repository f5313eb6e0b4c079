// The runtime module: what every script state starts with, before the engine's classes.
#pragma once

#include "vm/State.h"

namespace engine {

// Class system, base library, math, table and string utilities, parsing, module loading and the
// save-file writer, in that order.
void openRuntime(vm::State& S);

void openBaseLib(vm::State& S);    // type, tostring, pairs, pcall, ... and the standard libraries
void openMathLib(vm::State& S);    // math additions, Random, weighted choice, curves
void openTableLib(vm::State& S);   // table additions
void openStringLib(vm::State& S);  // string additions and the pattern matcher
void openParsing(vm::State& S);    // tryParse, tryParseAsTable, type tests, unpack10
void openModules(vm::State& S);    // dofile, WM.loadfile, script_loadfile
void openSaveFile(vm::State& S);   // serialize and the save-file functions

}  // namespace engine
