#include "ui/billboard/Billboard.h"

#include "core/effects/FollowPosition.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"

namespace Modules::UI {
namespace {

/// How long a plate takes to fade out of the interface's way, or back.
constexpr float kGivingWaySeconds = 0.15f;
/// Fainter than this, a part of a plate is not drawn.
constexpr float kFaintest = 0.05f;
/// In the camera's clip space, where the screen spans -1 to 1.
constexpr float kFarthestBeside = 2;

/// A text, or a picture: a pill, an icon. Bare widgets only hold and place.
bool Draws(const Widget& widget) {
    if (const auto* label = ClassCast<Label>(widget)) return !label->Text().empty();
    return ClassCast<Sprite>(widget) || ClassCast<Picture>(widget) || ClassCast<Swatch>(widget);
}

}  // namespace

REFLECT(Billboard);

FollowPosition& Billboard::FollowPos() const {
    PATCHABLE(Billboard::FollowPos);
    return *followPos;
}

void Billboard::Follow(Handle<Node> target, Handle<Node> lookAt) {
    PATCHABLE(Billboard::Follow, target, lookAt);
    followPos->targetTrans = target;
    followPos->lookAtTrans = lookAt;
    // A plate taken from the queue no longer keeps the pace of the avatar that it was over.
    followPos->pace = nullptr;
}

void Billboard::Hide() {
    PATCHABLE(Billboard::Hide);
    GetNode().SetActive(false);
    Follow(nullptr, nullptr);
    // The next owner's plate starts in sight.
    drawn->SetAlpha(1);
    m_isGivingWay = false;
}

Handle<Camera> Billboard::FacedCamera() const {
    PATCHABLE(Billboard::FacedCamera);
    if (!followPos->lookAtTrans) return nullptr;
    // Asked for every plate looked at in a frame: its class tells the camera apart at less cost than a dynamic cast.
    for (const std::unique_ptr<Component>& component : followPos->lookAtTrans->Components()) {
        if (component->GetClass().IsA(Camera::StaticClass())) return static_cast<Camera*>(component.get());
    }
    return nullptr;
}

std::optional<Rect> Billboard::DrawnRect(const View& view) const {
    PATCHABLE(Billboard::DrawnRect, view);
    if (!GetNode().IsActiveInWorld()) return std::nullopt;
    // A plate whose point lies behind the camera or a screen's breadth beside it draws nothing in sight; a crowd's
    // plates are mostly so.
    const Vec4 anchor = view.toClip * Vec4(GetNode().Position(), 1);
    if (anchor.w <= 0 || glm::any(glm::greaterThan(glm::abs(Vec2(anchor) / anchor.w), Vec2(kFarthestBeside))))
        return std::nullopt;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    drawn->GetNode().ForEachComponentInTree<Widget>(Node::Inactive::Skip, [&](const Widget& widget) {
        // Its own alpha, not that of the whole: a plate that has given way still knows where it would be drawn.
        if (!widget.IsEnabled() || widget.Alpha() <= kFaintest || !Draws(widget)) return;
        const auto* label = ClassCast<Label>(widget);
        const Rect local = label ? label->PrintedRect() : widget.LocalRect();
        const Mat4 toWidgetClip = view.toClip * widget.GetNode().WorldMatrix();
        for (const Vec2 corner :
             {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
            const Vec4 clip = toWidgetClip * Vec4(corner, 0, 1);
            if (clip.w <= 0) continue;
            const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixels;
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
    });
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    return Rect::FromCorners(low, high);
}

void Billboard::GiveWay(bool isInTheWay) {
    PATCHABLE(Billboard::GiveWay, isInTheWay);
    m_isGivingWay = isInTheWay;
    const float wanted = isInTheWay ? 0.0f : 1.0f;
    if (drawn->Alpha() == wanted) return;
    drawn->SetAlpha(MoveTowards(drawn->Alpha(), wanted, Time::Delta() / kGivingWaySeconds));
}

bool Billboard::IsInSight() const {
    PATCHABLE(Billboard::IsInSight);
    return !m_isGivingWay;
}

REFLECT(Billboard_Model);

void Billboard_Model::Show(const std::string& text) {
    PATCHABLE(Billboard_Model::Show, text);
    labModelName->SetText(Literal(text));
    GetNode().SetActive(true);
}

}  // namespace Modules::UI
