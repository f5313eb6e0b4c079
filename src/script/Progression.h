// script/Progression: the meta-game data modules (episodes, star scores and challenges, daily
// challenges, the shop, local notifications and social rewards), run and checked together.
#pragma once

#include "vm/State.h"

namespace script {

// Checks the meta-game globals as the data modules left them, in the order the module reads
// them; the first record that breaks its form raises "<file>: <record>: <what is wrong>". The
// shop groups' effect names are replaced by the registry's records (a record already in place
// stays).
void checkProgressionData(vm::State& S);

}  // namespace script
