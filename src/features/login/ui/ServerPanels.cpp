#include "features/login/ui/ServerPanels.h"

#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {
namespace {

using Client::ServerStatus;

/// Null for a status that this client does not know.
const char* StateSpriteOf(ServerStatus status) {
    switch (status) {
        case ServerStatus::normal: return "state_normal";
        case ServerStatus::crowded: return "state_crowded";
        case ServerStatus::busy: return "state_busy";
        default: return IsMaintenance(status) ? "state_maintain" : nullptr;
    }
}

/// Labels are compared as the server list has them, untranslated.
const char* TagSpriteOf(std::string_view label) {
    if (label == "火爆") return "tag_hot";
    if (label == "新服") return "tag_new";
    if (label == "推荐") return "tag_reco";
    return nullptr;
}

}  // namespace

// ---- The chosen server

REFLECT(UI_ServerCtrl);

void UI_ServerCtrl::OnCreate() {
    PATCHABLE(UI_ServerCtrl::OnCreate);
    GoToWhenClicked(*btnSelectServer, LoginWndState::ServerList);
}

void UI_ServerCtrl::OnEnable() {
    PATCHABLE(UI_ServerCtrl::OnEnable);
    const auto server = Clients().CServer().GetSelectServer();
    if (!server) return;
    labServerName->SetText(server->name);
    if (const char* sprite = StateSpriteOf(server->serverStatus)) spriteServerState->SetSpriteName(sprite);
}

// ---- The list

REFLECT(UI_Cell_Server);

void UI_Cell_Server::OnCreate() {
    PATCHABLE(UI_Cell_Server::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_Server::OnClick));
}

void UI_Cell_Server::Show(const std::shared_ptr<Client::ClientServerData>& server) {
    PATCHABLE(UI_Cell_Server::Show, server);
    m_server = server;
    labServerName->SetText(server->name);

    const bool isDown = IsMaintenance(server->serverStatus);
    if (const char* state = StateSpriteOf(server->serverStatus)) {
        spriteServerState->SetSpriteName(state);
        spriteBG->SetSpriteName(isDown ? "server_bottom_grey" : "server_bottom_light");
    }
    const char* tag = TagSpriteOf(server->label);
    spriteTag->GetNode().SetActive(tag && !isDown);
    if (tag) spriteTag->SetSpriteName(tag);
}

void UI_Cell_Server::OnClick() {
    PATCHABLE(UI_Cell_Server::OnClick);
    Events().FireNow(this, SelectServerEventArgs::Create(m_server));
}

REFLECT(UI_Cell_ServerRow);

void UI_Cell_ServerRow::Show(const Client::ClientServer::ServerList& servers, size_t first) {
    PATCHABLE(UI_Cell_ServerRow::Show, servers, first);
    size_t index = first;
    for (const Handle<UI_Cell_Server>& cell : arrayItems) {
        cell->GetNode().SetActive(index < servers.size());
        if (index < servers.size()) cell->Show(servers[index]);
        ++index;
    }
}

REFLECT(UI_SelectServerCtrl);

void UI_SelectServerCtrl::OnCreate() {
    PATCHABLE(UI_SelectServerCtrl::OnCreate);
    GoToWhenClicked(*btnClose, LoginWndState::Main);
    Events().Subscribe<SelectServerEventArgs>(Bind(this, &UI_SelectServerCtrl::OnServerSelect));
    wrapContentHelp->onInitItem = Bind(this, &UI_SelectServerCtrl::OnInitRow);
}

void UI_SelectServerCtrl::OnEnable() {
    PATCHABLE(UI_SelectServerCtrl::OnEnable);
    if (wrapContentHelp->WasInitPrefab()) return Refresh();
    asset.Load(Bind(this, &UI_SelectServerCtrl::OnRowTemplate));
}

void UI_SelectServerCtrl::OnRowTemplate() {
    PATCHABLE(UI_SelectServerCtrl::OnRowTemplate);
    if (!asset.Template) return;
    for (const Handle<Node>& row : wrapContentHelp->PrepareCell(asset.Template->Root())) {
        serverRowList.push_back(row->GetComponent<UI_Cell_ServerRow>());
    }
    Refresh();
}

void UI_SelectServerCtrl::Refresh() {
    PATCHABLE(UI_SelectServerCtrl::Refresh);
    wrapContentHelp->ShowItems(Clients().CServer().ServerDataList().size());
}

void UI_SelectServerCtrl::OnInitRow([[maybe_unused]] Node& row, int wrapIndex, int first, [[maybe_unused]] int last) {
    PATCHABLE(UI_SelectServerCtrl::OnInitRow, row, wrapIndex, first, last);
    serverRowList.at(wrapIndex)->Show(Clients().CServer().ServerDataList(), first);
}

// The server system subscribed first, so it has recorded the choice by now.
void UI_SelectServerCtrl::OnServerSelect() {
    PATCHABLE(UI_SelectServerCtrl::OnServerSelect);
    GoTo(LoginWndState::Main);
}

}  // namespace Modules::UI
