#include "platform/services/Texts.h"

#include <string>

#include "engine/ClassSystem.h"
#include "engine/Modules.h"

namespace platform {

void loadTexts(vm::State& S, std::string_view folder) {
    S.setGlobal("texts", vm::Value(S.newTable()));
    std::string prefix = "localization/" + std::string(folder) + "/script/";
    for (std::string_view file : kTextFiles)
        engine::runModule(S, prefix + std::string(file));
}

void registerTextServices(vm::State& S) {
    engine::wm(S)->rawset("getText", S.fn("WM.getText", [](vm::State& S, vm::Args a) {
        vm::Value key = vm::arg(a, 0);
        vm::Value texts = S.global("texts");
        if (!key.isString() || !texts.isTable()) return vm::Values();
        return vm::Values(texts.table()->rawget(key));
    }));
}

}  // namespace platform
