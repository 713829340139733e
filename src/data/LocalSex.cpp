/*
 * Answers the local player's sex by calling a function that has to be registered first, and
 * refuses when the current tables aren't the client's or when no function is registered.
 */
#include "data/LocalSex.h"

#include "data/TableSet.h"
#include "engine/base/Error.h"

namespace Common {

namespace {

SexType (*g_localSexSource)() = nullptr;

}  // namespace

SexType LocalSex() {
    if (!TableSet::IsClientsCurrent() || !g_localSexSource) {
        Engine::Fail("only the client has a local player; choose the column with BySex");
    }
    return g_localSexSource();
}

void SetLocalSexSource(SexType (*source)()) {
    g_localSexSource = source;
}

}  // namespace Common
