/// Name plates: widgets that stand in the scene, hang above a node and face the camera.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"

namespace Common {
class FollowPosition;
}
namespace Engine {
class Label;
}

namespace Modules::UI {

class Billboard : public Component {
    REFLECTED(Billboard, Component)

    FollowPosition& FollowPos() const;
    void Follow(Handle<Node> target, Handle<Node> lookAt);
    /// Also lets go of the target and the camera.
    virtual void Hide();

private:
    Bound<FollowPosition> followPos;
    FIELDS(followPos)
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
