#include "ui/UIStartup.h"

#include <vector>

#include "engine/base/Error.h"

namespace Modules {
namespace {

struct Steps {
    UIStartup::Step start;
    UIStartup::Step clear;
};

std::vector<Steps>& Registered() {
    static std::vector<Steps> steps;
    return steps;
}

}  // namespace

UIStartup UIStartup::Of(Step start, Step clear) {
    Registered().push_back({start, clear});
    return {};
}

void UIStartup::StartAll() {
    for (const Steps& steps : Registered()) {
        if (steps.start) Engine::Guarded("UIStartup", steps.start);
    }
}

void UIStartup::ClearAll() {
    for (const Steps& steps : Registered()) {
        if (steps.clear) Engine::Guarded("UIStartup", steps.clear);
    }
}

}  // namespace Modules
