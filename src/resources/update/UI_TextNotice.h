/// The news that the player reads while the updater downloads. It shows only if the web service has any.
#pragma once

#include "engine/scene/Node.h"
#include "net/WebServer.h"

namespace Engine {
class Label;
}

namespace Modules::UI {

class UI_TextNotice final : public Component {
    REFLECTED(UI_TextNotice, Component)

    /// Replaces any earlier board.
    static Handle<UI_TextNotice> Create();
    static void Destroy();

private:
    void OnCreate() override;
    void OnAnswer(const WebServer::Reply& reply);

    static inline Handle<UI_TextNotice> s_instance;

    Bound<Node> root;
    Bound<Node> btnClose;
    Bound<Label> lblTitle;
    Bound<Label> lblContent;
    FIELDS(root, btnClose, lblTitle, lblContent)
};

}  // namespace Modules::UI
