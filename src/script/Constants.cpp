// script/Constants: the global constants (data in data/script/ConstantsData.lua), the
// remote-configuration keys unless the engine set its own, the achievement ids of the store the
// platform flags name, and getAchievementId.
#include <string_view>
#include <utility>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"

namespace {

using vm::Args;
using vm::State;
using vm::Table;
using vm::Value;
using vm::Values;

constexpr const char* kDataModule = "script/ConstantsData";
constexpr const char* kPending = "constantsPending";

// Platform flags in the order they are tested, with the id list each one takes; the Apple
// builds and every other build share the reverse-domain list.
constexpr std::pair<const char*, const char*> kStores[] = {
    {"isKindle", "kindle"},        {"isAndroidStore", "androidStore"},
    {"isiPhone", "reverseDomain"}, {"isiOSUniversal", "reverseDomain"},
    {"isiPad", "reverseDomain"},
};
constexpr const char* kOtherStore = "reverseDomain";

const char* storeOf(State& S) {
    for (const auto& [flag, store] : kStores) {
        if (S.global(flag).truthy()) return store;
    }
    return kOtherStore;
}

Values constantsModule(State& S, Args) {
    engine::runModule(S, kDataModule);
    Table* pending = S.global(kPending).table();
    S.setGlobal(kPending, Value());
    engine::check(S, pending != nullptr, "script/ConstantsData must set constantsPending");

    Table* W = S.global("WM").table();
    engine::check(S, W != nullptr, "WM must be a table");
    if (W->rawget("remoteConfig").isNil())
        W->rawset("remoteConfig", pending->rawget("remoteConfig"));

    Table* idSets = pending->rawget("achievementIds").table();
    S.setGlobal("achievementIds", idSets ? idSets->rawget(storeOf(S)) : Value());

    S.setGlobal("getAchievementId", S.fn("getAchievementId", [](State& S, Args a) {
        Value key = vm::arg(a, 0);
        Table* ids = S.global("achievementIds").table();
        Value id = ids && !key.isNil() ? ids->index(key) : Value();
        return Values(id.isNil() ? key : id);
    }));
    return {};
}

engine::CodeModule registration("script/Constants", constantsModule);

}  // namespace
