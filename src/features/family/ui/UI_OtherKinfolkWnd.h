/// Another player's couple and kinfolk; touching one offers a visit or a chat.
#pragma once

#include "features/family/KinfolkInfo.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Modules::Client {
class ClientPlayerData;
}  // namespace Modules::Client

namespace Modules::Event {
struct LookKinfolkMemberResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_AvatarIcon;

class UI_CellOtherKinfolk final : public Component {
    REFLECTED(UI_CellOtherKinfolk, Component)

    /// Without a record, the place is empty.
    void Show(const KinfolkBaseInfo* record);

private:
    void OnDestroy() override;
    void OnAvatarClick(uint32_t roleId);
    void OnChoice(int choice);

    std::optional<KinfolkBaseInfo> kinfolkInfo;

    Bound<Node> noKinfolk, kinfolkRoot;
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> labName, labCall;
    Bound<Sprite> spriteSex;
    FIELDS(noKinfolk, kinfolkRoot, avatarIcon, labName, labCall, spriteSex)
};

using OtherPlayerRecord = std::shared_ptr<Client::ClientPlayerData>;

class UI_OtherKinfolkWnd final : public OpenedWith<OtherPlayerRecord> {
    REFLECTED(UI_OtherKinfolkWnd, OpenedWith<OtherPlayerRecord>)

    /// Opens nothing without a record, or for the player's own.
    static void CreateWnd(OtherPlayerRecord player);

    void OnShow(const OtherPlayerRecord* player) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnLookKinfolkMemberRes(const Event::LookKinfolkMemberResEventArgs& event);

    OtherPlayerRecord playerInfo;
    Client::OtherKinfolkPtr kinfoInfo;

    Bound<Node> btnBack;
    Bound<UI_AvatarIcon> avatarIcon;
    Bound<Label> labName;
    Bound<Sprite> spriteSex;
    Bound<UI_CellOtherKinfolk> cpKinfolk;
    std::vector<Handle<UI_CellOtherKinfolk>> kinfolks;
    FIELDS(btnBack, avatarIcon, labName, spriteSex, cpKinfolk, kinfolks)
};

}  // namespace Modules::UI
