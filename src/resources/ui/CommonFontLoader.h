/// The game's shared font, which comes from its own bundle, and the component that gives it to the label on its node
/// unless the label has a font of its own.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class LabelFont;
}  // namespace Engine

class CommonFontLoader final : public Engine::Component {
    REFLECTED(CommonFontLoader, Component)

    /// The template in "ui/font_zhenghei.u" whose `Engine::LabelFont` all labels share.
    static constexpr const char* CommonFontName = "font_zhenghei";
    /// Empty until the font's bundle has loaded, and for good when it has none.
    static Engine::Handle<Engine::LabelFont> s_font;

    /// Loads the shared font, in place of one loaded before, and makes it the font of every label that has none of
    /// its own. Without it, labels keep the font that start-up gave them.
    static void Initialize();

    void TryInitFont();

private:
    void OnCreate() override { TryInitFont(); }
    void OnUpdate() override { TryInitFont(); }

    Engine::Handle<Engine::Label> m_label;
};
