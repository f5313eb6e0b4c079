/*
 * Fills a new state; openSaveFile comes after openTableLib because it adds `serialize` to the
 * `table` global.
 */
#include "engine/Runtime.h"

#include "engine/ClassSystem.h"

namespace engine {

void openRuntime(vm::State& S) {
    openClassSystem(S);
    openBaseLib(S);
    openMathLib(S);
    openTableLib(S);
    openStringLib(S);
    openParsing(S);
    openModules(S);
    openSaveFile(S);
}

}  // namespace engine
