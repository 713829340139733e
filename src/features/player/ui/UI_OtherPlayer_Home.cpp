/*
 * Fills the home tab from one player's record at once, then completes the head photo and the album
 * when the list of photo digests arrives. Show stores the player's id in playerRoleID, and
 * OnPhotoList compares its own id with it, so a late list cannot land on another player's page.
 * Hide sets the id back to 0, which drops a list still on its way and lets the same player be
 * drawn afresh at the next Show. At most one head photo is subscribed to at a time, and
 * ForgetHeadPhoto ends that subscription before a new one starts.
 */
#include "features/player/ui/UI_OtherPlayer_Home.h"

#include "commons/player/ClientPlayerData.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/PhotoHelp.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_head_icon.h"
#include "data/tables/Config_t_mood.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/PlayerPages.h"
#include "features/player/ui/UI_Cell_PlayerInfo_Photo.h"
#include "features/player/ui/UI_PlayerInfo_Home.h"
#include "features/player/ui/UI_PlayerInfo_VipShow.h"
#include "features/player/ui/UI_PreviewPhotoWnd.h"
#include "ui/UIModule.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// Slot number of the first album cell: cell 0 is slot 2, cell 1 is slot 3. The digest list is
// offset differently, with cell 0 reading entry 1.
constexpr int32_t kFirstAlbumSlot = 2;

// A list shorter than the album is normal input: entries past its end read as "0", the same digest
// that Show gives the cells before any list is known.
std::string DigestAt(const std::vector<std::string>& digests, size_t entry) {
    return entry < digests.size() ? digests[entry] : "0";
}

}  // namespace

REFLECT(UI_OtherPlayer_Home);

// The visitor icons are gathered once from the grid's children. A child without an icon is
// skipped, so positions in the list need not match positions in the grid.
void UI_OtherPlayer_Home::OnCreate() {
    PATCHABLE(UI_OtherPlayer_Home::OnCreate);
    for (Node* visitor : visitorGrid->Children()) {
        if (const auto icon = visitor->GetComponent<UI_AvatarIcon>()) visitorAvatarList.push_back(icon);
    }
}

void UI_OtherPlayer_Home::OnDestroy() {
    PATCHABLE(UI_OtherPlayer_Home::OnDestroy);
    txHeadFrame->Clear();
    ForgetHeadPhoto();
    vipLevel = nullptr;
}

void UI_OtherPlayer_Home::Show(const std::shared_ptr<Client::ClientPlayerData>& data) {
    PATCHABLE(UI_OtherPlayer_Home::Show, data);
    // Showing the player already on the page does nothing, so new data for the same player appears
    // only after Hide has reset the id.
    if (!data || data->RoleID() == playerRoleID) return;
    // Show runs for every player viewed, so the click on the head icon is bound on the first run
    // only.
    if (!isInit) {
        isInit = true;
        WhenClicked(txHeadIcon->GetNode(), Bind(this, &UI_OtherPlayer_Home::OnTxHeadIconClick));
    }
    const Client::ClientPlayerData& player = *data;
    playerRoleID = player.RoleID();
    lblRewardValue->SetText(Utility::Text::Format("+{0}", player.RewardValue()));
    lblRoleID->SetText(std::to_string(playerRoleID));
    Utility::SetVipRoleNameColor(*lblName, player.NameColor(), player.Name());
    lblLevel->SetText(Utility::Text::FormatLv(player.Level()));
    UI_PlayerInfo_Home::ShowLevelExp(*lblExp, *sliderExp, player.Level(), player.Exp());
    vipShow->Set(player.VipLevel());
    lblSignture->SetText(player.Signature().empty() ? Localize("这家伙很懒，什么都没留下。")
                                                    : Literal(player.Signature()));
    PlayerPages::ShowClubName(*lblGroupName, player.DanceClubId() != 0 ? &player.DanceClubName() : nullptr);
    PlayerPages::ShowVipBadge(*vipLevelParent, vipLevel, playerRoleID, player.VipLevel());
    ShowMoods(player);
    txHeadFrame->Show(Utility::GetHeadFrameName(player.HeadFrame()), UIDefined::Str_ItemIconFolderName);
    // The configured icon stands in until the head photo has a texture. With icon 0 or no table
    // row, the control keeps what it has.
    if (player.HeadIcon() != 0 && Config_t_head_icon::Instance()->GetConfig(player.HeadIcon())) {
        txHeadIcon->Show(Config_t_head_icon::Instance()->GetIconName(player.HeadIcon()),
                         UIDefined::Str_HeadIconFolerName);
    }
    // The cells are emptied before the request, so the previous player's photos are not left under
    // the new name while the list is awaited.
    for (size_t i = 0; i < photoInfo.size(); ++i)
        photoInfo[i]->Init(playerRoleID, kFirstAlbumSlot + int32_t(i), "0", {});
    ShowAlbumNote(false);
    const uint32_t roleId = playerRoleID;
    const uint8_t headIcon = player.HeadIcon();
    // The id and icon are captured by value because the callback may run after the record behind
    // `player` is gone.
    PhotoHelp::GetPhotoJsonData(roleId, Bind(this, [this, roleId, headIcon](const std::vector<std::string>& digests) {
                                    OnPhotoList(roleId, headIcon, digests);
                                }));
    ShowVisitors(player);
}

void UI_OtherPlayer_Home::ShowMoods(const Client::ClientPlayerData& data) {
    PATCHABLE(UI_OtherPlayer_Home::ShowMoods, data);
    // The label's parent is switched, not the label, so whatever surrounds the text disappears
    // with it.
    for (const auto& label : lblMoods) label->GetNode().Parent()->SetActive(false);
    size_t shown = 0;
    for (const uint32_t id : data.LabelGroup()) {
        if (shown >= lblMoods.size()) break;
        // An id of 0 or one without a table row takes no label. Ids 0, 5, 7 with rows for 5 and 7
        // fill labels 0 and 1 and leave no gap.
        const auto mood = id != 0 ? Config_t_mood::Instance()->GetConfig(id) : nullptr;
        if (!mood) continue;
        lblMoods[shown]->GetNode().Parent()->SetActive(true);
        lblMoods[shown++]->SetText(mood->f_Name());
    }
    lblNoMood->GetNode().SetActive(shown == 0);
}

void UI_OtherPlayer_Home::ShowVisitors(const Client::ClientPlayerData& data) {
    PATCHABLE(UI_OtherPlayer_Home::ShowVisitors, data);
    PlayerPages::ShowVisitors(visitorAvatarList, data.VisitorList(), *visitorGrid, *noVisitors,
                              Bind(this, &UI_OtherPlayer_Home::OnClickVisitorIcon));
}

void UI_OtherPlayer_Home::OnPhotoList(uint32_t roleId, uint8_t headIcon, const std::vector<std::string>& digests) {
    PATCHABLE(UI_OtherPlayer_Home::OnPhotoList, roleId, headIcon, digests);
    // A list for a player who is no longer shown is dropped.
    if (roleId != playerRoleID) return;
    // The old item must be let go before avatarItem is overwritten; otherwise it could still put
    // its picture on this icon.
    ForgetHeadPhoto();
    avatarItem =
        PhotoHelp::Singleton().GetPhotoItem(roleId, PhotoHelp::kHeadPhotoIndex, headIcon, DigestAt(digests, 0), true);
    // The subscription comes before Load so that a picture that is ready at once is still
    // reported.
    avatarItem->Subscribe(Bind(this, &UI_OtherPlayer_Home::OnHeadTextureChangeHandler));
    avatarItem->Load();
    const UI_Cell_PlayerInfo_Photo::IHandler handler{{}, Bind(this, &UI_OtherPlayer_Home::OnClickChangePhotoHandler)};
    bool anyPhoto = false;
    for (size_t i = 0; i < photoInfo.size(); ++i) {
        // Entry 0 belongs to the head photo, so cell 0 takes entry 1 and slot 2, cell 1 takes
        // entry 2 and slot 3.
        const std::string digest = DigestAt(digests, i + 1);
        anyPhoto = anyPhoto || UI_Cell_PlayerInfo_Photo::IsPhoto(digest);
        photoInfo[i]->Init(roleId, kFirstAlbumSlot + int32_t(i), digest, handler);
    }
    ShowAlbumNote(!anyPhoto);
}

// Another player's empty slots are not to be filled from here: an album without a photo says so in their place.
void UI_OtherPlayer_Home::ShowAlbumNote(bool empty) {
    PATCHABLE(UI_OtherPlayer_Home::ShowAlbumNote, empty);
    photoRow->SetActive(!empty);
    noPhotos->SetActive(empty);
}

// An item without a texture changes nothing, which leaves the configured icon in view.
void UI_OtherPlayer_Home::OnHeadTextureChangeHandler(const PhotoItem& item) {
    PATCHABLE(UI_OtherPlayer_Home::OnHeadTextureChangeHandler, item);
    if (item.Tx2D()) txHeadIcon->SetTexture(item.Tx2D());
}

// May be called with no item held. The list handler, Hide and OnDestroy all rely on that.
void UI_OtherPlayer_Home::ForgetHeadPhoto() {
    PATCHABLE(UI_OtherPlayer_Home::ForgetHeadPhoto);
    if (avatarItem) avatarItem->UnSubscribe(Bind(this, &UI_OtherPlayer_Home::OnHeadTextureChangeHandler));
    avatarItem = nullptr;
}

void UI_OtherPlayer_Home::OnTxHeadIconClick() {
    PATCHABLE(UI_OtherPlayer_Home::OnTxHeadIconClick);
    // The preview gets whatever the icon shows now, be it the configured icon or the loaded photo.
    UI_PreviewPhotoWnd::CreateWnd({playerRoleID, 0, txHeadIcon->GetTexture()});
}

void UI_OtherPlayer_Home::OnClickChangePhotoHandler(int32_t index, Vec3 position) {
    PATCHABLE(UI_OtherPlayer_Home::OnClickChangePhotoHandler, index, position);
    // The handler receives a slot, not a cell: slot 4 is cell 2. The preview window is given the
    // slot, while the texture is looked up by cell.
    const int32_t cell = index - kFirstAlbumSlot;
    if (cell < 0 || cell >= int32_t(photoInfo.size())) return;
    UI_PreviewPhotoWnd::CreateWnd({playerRoleID, index, photoInfo[size_t(cell)]->Shown()});
}

void UI_OtherPlayer_Home::OnClickVisitorIcon(uint32_t roleId) {
    PATCHABLE(UI_OtherPlayer_Home::OnClickVisitorIcon, roleId);
    // The current player is queued before the window is hidden, because Hide sets playerRoleID to
    // 0.
    Client::ClientPlayerOthers::ShowPlayerInfoQueue().push_back(playerRoleID);
    UIManager::HideUIWnd(UIFlag::ui_other_player_info);
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, false);
}

void UI_OtherPlayer_Home::Hide() {
    PATCHABLE(UI_OtherPlayer_Home::Hide);
    playerRoleID = 0;
    ForgetHeadPhoto();
    txHeadIcon->Clear();
    for (const auto& cell : photoInfo) cell->Clear();
}

}  // namespace Modules::UI
