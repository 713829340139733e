/// Gives the label on its node the game's shared font, unless the label has a font of its own.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

class CommonFontLoader final : public Engine::Component {
    REFLECTED(CommonFontLoader, Component)

    /// Opens the package's font as the shared one, unless start-up has already done so for its first window.
    static void Initialize();

    void TryInitFont();

private:
    void OnCreate() override { TryInitFont(); }
    void OnUpdate() override { TryInitFont(); }

    Engine::Handle<Engine::Label> m_label;
};
