/// An interface root with a font and two small atlases, on which tests and benchmarks put widgets.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace Testing {

/// Needs a world.
class UiStage {
public:
    UiStage();

    /// A component on a new node, under `parent` or else under the root's panel.
    template <class T>
    T& Add(Engine::Vec2 position = {}, Engine::Handle<Engine::Component> parent = {}) {
        Engine::Node& node = Engine::Node::Create("Part", parent ? parent->GetNode() : panel.GetNode());
        node.SetLocalPosition(Engine::Vec3(position, 0));
        return node.AddComponent<T>();
    }

    Engine::Sprite& AddSprite(const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                              Engine::Handle<Engine::Component> parent = {});
    Engine::Label& AddLabel(std::string_view text, Engine::Vec2 position, Engine::Vec2 size,
                            Engine::Handle<Engine::Component> parent = {});

    Engine::UiRoot& root;
    Engine::Panel& panel;
    /// Each has sprites of 16x16: "plain" is white; "framed" is blue with a red border of 4; "glowing" is the same with
    /// that border as bleed; "quarters" is red, green, blue and white from the bottom left, row by row.
    std::shared_ptr<Engine::Atlas> atlas;
    std::shared_ptr<Engine::Atlas> otherAtlas;
};

}  // namespace Testing
