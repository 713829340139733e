/*
 * Forwards the query to one replaceable function, whose pointer is constant-initialised so that
 * static initialisers may set it.
 */
#include "core/module/DanceRound.h"

namespace Modules {
namespace {

constinit bool (*s_answer)() = nullptr;

}  // namespace

bool IsInDance() {
    return s_answer != nullptr && s_answer();
}

void AnswerIsInDance(bool (*answer)()) {
    s_answer = answer;
}

}  // namespace Modules
