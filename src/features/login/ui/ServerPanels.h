/// The login window's two server panels: the chosen server, and the list to choose another from.
#pragma once

#include "features/login/ClientServer.h"
#include "features/login/ui/LoginPanel.h"
#include "resources/loaders/UILoaders.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Common {
class UIWrapContentHelper;
}

namespace Modules::UI {

class UI_ServerCtrl final : public LoginPanel {
    REFLECTED(UI_ServerCtrl, LoginPanel)

private:
    void OnCreate() override;
    void OnEnable() override;

    Bound<Node> serverInfoRoot;
    Bound<Node> btnSelectServer;
    Bound<Label> labServerName;
    Bound<Sprite> spriteServerState;
    FIELDS(serverInfoRoot, btnSelectServer, labServerName, spriteServerState)
};

class UI_Cell_Server final : public Component {
    REFLECTED(UI_Cell_Server, Component)

    void Show(const std::shared_ptr<Client::ClientServerData>& server);

private:
    void OnCreate() override;
    void OnClick();

    std::shared_ptr<Client::ClientServerData> m_server;

    Bound<Sprite> spriteBG;
    Bound<Sprite> spriteServerState;
    Bound<Label> labServerName;
    Bound<Sprite> spriteTag;
    FIELDS(spriteBG, spriteServerState, labServerName, spriteTag)
};

class UI_Cell_ServerRow final : public Component {
    REFLECTED(UI_Cell_ServerRow, Component)

    /// Shows the servers from `first` on, and hides the cells that are left over.
    void Show(const Client::ClientServer::ServerList& servers, size_t first);

private:
    std::vector<Handle<UI_Cell_Server>> arrayItems;
    FIELDS(arrayItems)
};

class UI_SelectServerCtrl final : public LoginPanel {
    REFLECTED(UI_SelectServerCtrl, LoginPanel)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnRowTemplate();
    void OnInitRow(Node& row, int wrapIndex, int first, int last);
    void OnServerSelect();
    void Refresh();

    UITemplateAssetBundleItem asset{"UI_Cell_ServerRow"};
    std::vector<Handle<UI_Cell_ServerRow>> serverRowList;

    Bound<UIWrapContentHelper> wrapContentHelp;
    Bound<Node> btnClose;
    FIELDS(wrapContentHelp, btnClose)
};

}  // namespace Modules::UI
