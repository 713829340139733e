/// A layout as a tree of plain elements, after all forms have been replaced by what they stand for.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "tools/content/framework/Source.h"

namespace Content {

struct Theme;

enum class ElementKind { Node, Widget, Sprite, Picture, Swatch, Label, Panel };

struct ComponentSource {
    std::string type;
    Source fields;
};

/// Layouts are arranged for two screens. What differs between them becomes anchors.
enum Screen { kDesignScreen, kLargerScreen, kScreenCount };

struct Element {
    ElementKind kind = ElementKind::Node;
    std::string name;
    /// Its keys, apart from its kind, name, components and children.
    Source keys;
    std::vector<ComponentSource> components;
    std::vector<Element> children;

    /// Where it lies on each screen, from the screen's centre with y up. `Arrange` sets these.
    std::array<Engine::Rect, kScreenCount> boxes;
    Engine::Vec2 pivot{0.5f};

    Engine::Vec2 Origin(Screen screen) const { return boxes[screen].Min() + boxes[screen].Size() * pivot; }
    bool Clips() const { return keys["clip"].Or(false); }
};

Element ReadLayout(const Source& file, const std::string& name, const Theme& theme);

}  // namespace Content
