/// Another player's page: the model with its action card, the equipped background, and the tabs (home, photos, badges,
/// dance club, couple). It shows only a record of the role it was opened for.
#pragma once

#include "core/event/GameEventArgs.h"
#include "features/player/ui/ProfileTab.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class EffectCtrl;
class UI_TagManager;
}  // namespace Common

namespace Modules {
class UIPlayer;
}

namespace Modules::Client {
class ClientPlayerData;
}

namespace Modules {
class AnimationCouple;
}
namespace Modules::Event {
struct AddInBlackListResEventArgs;
struct RemoveBlackListResEventArgs;
struct GetPlayerInfoResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UICharacterTextureCtrl;
class UI_OtherPlayer_Badge;
class UI_OtherPlayer_Home;
class UI_OtherPlayer_Photo;

/// Fired whenever the page hides.
struct CloseOtherPlayerWndEventArgs : EventOf<CloseOtherPlayerWndEventArgs> {};

class UI_OtherPlayerInfo final : public OpenedWith<uint32_t>, public ProfileTab::Page {
    REFLECTED(UI_OtherPlayerInfo, OpenedWith<uint32_t>)

    enum Tab : int32_t { kHome = 1, kPhoto, kBadge, kDanceClub, kCp };

    /// `hideUI` is a window to hide once the page shows; `UIFlag_none` for none.
    static void CreateWnd(uint32_t roleID, UIFlag hideUI = UIFlag_none);
    static constexpr UIFlag UIFlag_none = UIFlag::none;

    void OnShow(const uint32_t* role) override;
    void OnHideWnd() override;

    void ShowEquipedBackGround(uint32_t backGroundId);
    void PlayActionCard(uint32_t cardId);

    void OnTabOfferChanged() override;
    void OnTabWithdrawn() override;
    /// The player on show with the partner.
    void ShowPair(const Common::ModelShowInfo& partner) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnClickClose();
    void OnClickDynamic();
    void OnClickShrink();
    void OnGetPlayerInfoRes(const Event::GetPlayerInfoResEventArgs& event);
    void OnMainTagChooseHandle(int32_t index);
    void LoadModel();
    void DestroyModel();
    void OnClickCancelBlack();
    void OnClickAddBlackList();
    void OnClickAddFriend();
    /// A private chat with the player, above the windows under the chat window.
    void OnClickChat();
    void ShowBlackButtons();
    void OnAddInBlackListRes(const Event::AddInBlackListResEventArgs& event);
    void OnRemoveBlackListRes(const Event::RemoveBlackListResEventArgs& event);
    void OnCoupleModelLoaded();
    void DestroyCoupleModel();

    bool isShow = true;
    bool isGetPlayerData = false;
    uint32_t roleID = 0;
    int32_t currTagIndex = kHome;
    Handle<UIPlayer> uiPlayerModel;
    Handle<UIPlayer> uiPlayerCpModel;
    Handle<AnimationCouple> m_animCp;
    std::shared_ptr<Client::ClientPlayerData> playerInfo;

    Bound<Node> btnClose, btnDynamic, btnShrink, btnChat, btnAddFriend, btnCancelBlack, btnAddBlack, btnFamily;
    Bound<UICharacterTextureCtrl> characterCtrl, characterCpCtrl;
    Bound<UI_TagManager> mainTagManager;
    Bound<Node> tagGrid;
    Bound<PositionTween> twPosInfo, twPosCharacter;
    Bound<Node> playerMoveCenter;
    Bound<UI_OtherPlayer_Home> viewHome;
    Bound<UI_OtherPlayer_Photo> viewPhoto;
    Bound<UI_OtherPlayer_Badge> viewBadge;
    /// The couple's tab, which the family fills.
    Bound<ProfileTab> viewCp;
    Bound<Node> viewDanceClub;
    /// The club's tab, which the club fills.
    Bound<ProfileTab> danceClubInfo;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(btnClose, btnDynamic, btnShrink, btnChat, btnAddFriend, btnCancelBlack, btnAddBlack, btnFamily,
           characterCtrl, characterCpCtrl, mainTagManager, tagGrid, twPosInfo, twPosCharacter, playerMoveCenter,
           viewHome, viewPhoto, viewBadge, viewDanceClub, danceClubInfo, viewCp, effectCtrl)
};

}  // namespace Modules::UI
