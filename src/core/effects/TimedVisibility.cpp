/*
 * Shows and hides nodes through delayed calls. The components start a timetable in their first
 * frame or whenever they are enabled, and `SetActiveFor` sets a node's state and books the
 * opposite one.
 */
#include "core/effects/TimedVisibility.h"

#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"

namespace Common {
namespace {

using Engine::Bind;
using Engine::Handle;
using Engine::Node;

/// Sets the node one way now and the other way later.
void SetActiveFor(Engine::Component* owner, Handle<Node> node, bool active, float seconds) {
    if (!node) return;
    node->SetActive(active);
    // The node may be gone by then, so it is tested again. `Delay` and `Repeat` hide the node they
    // sit on and rely on this call coming while it is inactive.
    Engine::CallAfter(seconds, Bind(owner, [node, active] {
                          if (node) node->SetActive(!active);
                      }));
}

void CallOnTimetable(float firstAfter, float interval, Engine::Action<> action) {
    if (interval > 0) {
        Engine::CallRepeating(firstAfter, interval, action);
    } else {
        Engine::CallAfter(firstAfter, action);
    }
}

}  // namespace

REFLECT(Delay);
REFLECT(DelayEnable);
REFLECT(DelayDisabled);
REFLECT(Repeat);
REFLECT(RepeatNew);
REFLECT(DrawCtrl);

void Delay::OnFirstFrame() {
    SetActiveFor(this, GetNode(), false, delayTime);
}

void DelayEnable::OnEnable() {
    SetActiveFor(this, target, false, delayTime);
}

void DelayDisabled::OnEnable() {
    SetActiveFor(this, target02, true, delayTime02);
}

void Repeat::OnFirstFrame() {
    GetNode().SetActive(false);
    // With `delayTime` 1, `repeat` 3 and `deadTime` 2, the node shows from second 1 to 3, then
    // from 4 to 6.
    CallOnTimetable(delayTime, repeat, Bind(this, &Repeat::Show));
}

void Repeat::Show() {
    SetActiveFor(this, GetNode(), true, deadTime);
}

void RepeatNew::OnFirstFrame() {
    if (!obj) return;
    obj->SetActive(false);
    CallOnTimetable(delayTime, repeat, Bind(this, &RepeatNew::ShowCopy));
}

void RepeatNew::ShowCopy() {
    if (!obj) return;
    Node& copy = Engine::Instantiate(*obj, obj->Parent());
    // The template was hidden at the start, so its copy has to be switched on.
    copy.SetActive(true);
    Engine::CallAfter(deadTime, Bind(&copy, &Node::Destroy));
}

}  // namespace Common
