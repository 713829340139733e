/*
 * Collects the steps in one hook table, keyed by moment, as Of is called for each control;
 * StartAll and ClearAll then fire their half. A null step is not registered.
 */
#include "ui/UIStartup.h"

#include "engine/base/Hooks.h"

namespace Modules {
namespace {

enum class Moment { Start, Clear };
using Steps = Engine::Hooks<Moment>;

}  // namespace

UIStartup UIStartup::Of(Step start, Step clear) {
    if (start) Steps::On(Moment::Start, start);
    if (clear) Steps::On(Moment::Clear, clear);
    return {};
}

void UIStartup::StartAll() {
    Steps::Fire(Moment::Start);
}

void UIStartup::ClearAll() {
    Steps::Fire(Moment::Clear);
}

}  // namespace Modules
