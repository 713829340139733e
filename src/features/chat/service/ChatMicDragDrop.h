/// The voice-message button of the chat: held to record, dragged onto its tip to cancel, let go to send. The tip says
/// which of the two letting go will do.
#pragma once

#include "engine/base/CallbackList.h"
#include "engine/reflect/Bound.h"
#include "engine/ui/controls/Draggable.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class ChatMicDragDrop;

class ChatMicTipPanel final : public Engine::Component {
    REFLECTED(ChatMicTipPanel, Component)

    static constexpr const char* CancelColor = "00E4FF";
    static constexpr const char* RecordColor = "FFFFFF";
    static constexpr const char* CancelSprite = "frame_voice_0";
    static constexpr const char* RecordSprite = "frame_voice_1";

    /// Shows the tip while the button is held, and follows the finger in and out of it.
    void Init(ChatMicDragDrop& drag);
    void OnClickDown();
    void OnClickUp();
    void OnDragMove(bool inside);
    void SetCancel(bool cancel);

    Engine::Bound<Engine::Label> Context;
    Engine::Bound<Engine::Sprite> StateIcon;
    FIELDS(Context, StateIcon)
};

class ChatMicDragDrop final : public Engine::Draggable {
    REFLECTED(ChatMicDragDrop, Draggable)

    /// Whether the finger is over the tip.
    using OnDragDropReleaseDo = Engine::CallbackList<bool>;

    Engine::Handle<ChatMicTipPanel> DragInTarget;
    /// Whether the tip shows before the button is first held.
    bool TargetDefaultActive = false;
    FIELDS(DragInTarget, TargetDefaultActive)

    /// Of the tip's hit area in the world, taken as a drag starts; empty until then.
    Engine::Rect Bounds;
    Engine::CallbackList<> OnClickDown;
    Engine::CallbackList<> OnClickUp;
    Engine::CallbackList<> OnDragStartHandler;
    Engine::CallbackList<> OnDragEndHandler;
    OnDragDropReleaseDo OnDragMoveHandler;
    /// Before the release's `OnClickUp`, so that a recording dropped on the tip is cancelled rather than sent.
    OnDragDropReleaseDo OnDropReleaseHandler;
    bool IsInit = false;

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Engine::Vec2 delta) override;
    void OnDragEnd() override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    bool IsInside() const;

    Engine::Vec3 m_origin{0};
};

}  // namespace Modules::UI
