/// Name plates: widgets that stand in the scene, hang above a node and face the camera.
#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Common {
class FollowPosition;
}
namespace Engine {
class Camera;
class Label;
class Widget;
}  // namespace Engine

namespace Modules::UI {

class Billboard : public Component {
    REFLECTED(Billboard, Component)

    FollowPosition& FollowPos() const;
    void Follow(Handle<Node> target, Handle<Node> lookAt);
    /// Also lets go of the target and the camera.
    virtual void Hide();

    /// How a camera shows the world: into its clip space, and the pixels that the clip space spans.
    struct View {
        Mat4 toClip{1};
        Vec2 pixels{0};
    };
    /// The camera that it faces, if it faces one.
    Handle<Camera> FacedCamera() const;
    /// The pixels, from the screen's bottom left corner, round what the plate draws as that view shows it, however
    /// far it has given way; none while it draws nothing there.
    std::optional<Rect> DrawnRect(const View& view) const;
    /// Fades the plate out while it is in the way, and back in once it is not.
    void GiveWay(bool isInTheWay);
    /// Whether it shows, or is coming back into sight.
    bool IsInSight() const;

private:
    Bound<FollowPosition> followPos;
    /// Holds everything that the plate draws; its alpha is the plate's giving way.
    Bound<Widget> drawn;
    FIELDS(followPos, drawn)

    bool m_isGivingWay = false;
};

/// The one line over a pet, an egg, a collect point or a tool chest.
class Billboard_Model final : public Billboard {
    REFLECTED(Billboard_Model, Billboard)

    /// The text is shown exactly as it is written, since players name their pets.
    void Show(const std::string& text);

private:
    Bound<Label> labModelName;
    FIELDS(labModelName)
};

}  // namespace Modules::UI
