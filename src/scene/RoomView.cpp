/*
 * Holds a pointer to the view registered last, and fails loudly when it is read before any
 * registration.
 */
#include "scene/RoomView.h"

#include "engine/base/Error.h"

namespace Modules {
namespace {

RoomView* g_answer = nullptr;

}  // namespace

RoomView::Answer::Answer(RoomView& view) {
    g_answer = &view;
}

RoomView& CurrentRoom() {
    if (!g_answer) Engine::Fail("nothing answers for the room that the player is in");
    return *g_answer;
}

}  // namespace Modules
