/*
 * Turns the pointer's presses and drags into callback lists, which the tip panel and other
 * listeners hang on. A drag measures the tip once as it starts, tells on each move whether the
 * button is inside, and tells it a last time at the drop. The tip changes only its own look.
 */
#include "features/chat/service/ChatMicDragDrop.h"

#include <fmt/format.h>

#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/HitArea.h"

namespace Modules::UI {

using Engine::Vec2;
using Engine::Vec3;

REFLECT(ChatMicTipPanel);
REFLECT(ChatMicDragDrop);

// Adds its handlers on each call, so it must run once for a button. A drag's end and a release
// share a handler, as hiding twice does no harm.
void ChatMicTipPanel::Init(ChatMicDragDrop& drag) {
    PATCHABLE(ChatMicTipPanel::Init, drag);
    drag.OnClickDown.Add(Bind(this, &ChatMicTipPanel::OnClickDown));
    drag.OnClickUp.Add(Bind(this, &ChatMicTipPanel::OnClickUp));
    drag.OnDragMoveHandler.Add(Bind(this, &ChatMicTipPanel::OnDragMove));
    drag.OnDragEndHandler.Add(Bind(this, &ChatMicTipPanel::OnClickUp));
}

void ChatMicTipPanel::OnClickDown() {
    PATCHABLE(ChatMicTipPanel::OnClickDown);
    GetNode().SetActive(true);
    SetCancel(false);
}

void ChatMicTipPanel::OnClickUp() {
    PATCHABLE(ChatMicTipPanel::OnClickUp);
    GetNode().SetActive(false);
}

void ChatMicTipPanel::OnDragMove(bool inside) {
    PATCHABLE(ChatMicTipPanel::OnDragMove, inside);
    SetCancel(inside);
}

void ChatMicTipPanel::SetCancel(bool cancel) {
    PATCHABLE(ChatMicTipPanel::SetCancel, cancel);
    if (StateIcon) StateIcon->SetSpriteName(cancel ? CancelSprite : RecordSprite);
    if (!Context) return;
    Context->SetText(fmt::format("[{}]{}[-]", cancel ? CancelColor : RecordColor,
                                 Engine::Localize(cancel ? "取消录音" : "正在录音")));
}

void ChatMicDragDrop::OnCreate() {
    PATCHABLE(ChatMicDragDrop::OnCreate);
    Draggable::OnCreate();
    // Taken before any drag can move the button; OnDragEnd puts it back here.
    m_origin = GetNode().LocalPosition();
    if (!DragInTarget) return;
    DragInTarget->Init(*this);
    // Guards OnFirstFrame, which uses the tip without testing it.
    IsInit = true;
}

void ChatMicDragDrop::OnFirstFrame() {
    PATCHABLE(ChatMicDragDrop::OnFirstFrame);
    if (IsInit) DragInTarget->GetNode().SetActive(TargetDefaultActive);
}

void ChatMicDragDrop::OnPress(bool pressed) {
    PATCHABLE(ChatMicDragDrop::OnPress, pressed);
    pressed ? OnClickDown() : OnClickUp();
}

void ChatMicDragDrop::OnDragStart() {
    PATCHABLE(ChatMicDragDrop::OnDragStart);
    OnDragStartHandler();
    // Emptied first, so that without a tip or a hit area the last drag's bounds do not linger.
    // Empty bounds stop the move notices and make the drop count as outside.
    Bounds = {};
    if (!DragInTarget) return;
    const Engine::Handle<Engine::HitArea> area = DragInTarget->GetNode().GetComponent<Engine::HitArea>();
    if (!area) return;
    const Engine::Rect local = area->LocalRect();
    const Engine::Node& tip = DragInTarget->GetNode();
    const Vec3 min = tip.ToWorld({local.Min(), 0});
    const Vec3 max = tip.ToWorld({local.Max(), 0});
    // A turned or mirrored tip can swap its corners: (5, 1) and (2, 4) become (2, 1) and (5, 4).
    Bounds = Engine::Rect::FromCorners(glm::min(Vec2(min), Vec2(max)), glm::max(Vec2(min), Vec2(max)));
}

void ChatMicDragDrop::OnDrag(Vec2 delta) {
    PATCHABLE(ChatMicDragDrop::OnDrag, delta);
    // The base must run first, since IsInside tests the button's own position.
    Draggable::OnDrag(delta);
    if (Bounds == Engine::Rect{}) return;
    OnDragMoveHandler(IsInside());
}

void ChatMicDragDrop::OnDragEnd() {
    PATCHABLE(ChatMicDragDrop::OnDragEnd);
    // The drop comes before the release, so that the release finds the recording already cancelled or sent.
    const bool inside = IsInside();
    // Only after the test above, which would otherwise measure the resting place.
    GetNode().SetLocalPosition(m_origin);
    OnDropReleaseHandler(inside);
    OnDragEndHandler();
}

bool ChatMicDragDrop::IsInside() const {
    PATCHABLE(ChatMicDragDrop::IsInside);
    if (Bounds == Engine::Rect{}) return false;
    return Bounds.Contains(Vec2(GetNode().Position()));
}

}  // namespace Modules::UI
