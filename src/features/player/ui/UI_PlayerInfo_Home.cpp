/*
 * Fills the home tab from the local player's data and sends the player's edits on. `Show` writes
 * the whole tab; after that, the events subscribed in `OnCreate` redraw only the part that
 * changed. Edits do not alter the stored data here: the signature goes out as a message, while
 * name, moods, head icon and photos are changed through windows of their own. A photo passes from
 * the clicked cell through the button window and the picker to the upload, with `tempIndex`
 * carrying its slot, and comes back as an event.
 */
#include "features/player/ui/UI_PlayerInfo_Home.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/ClientPlayerPhotos.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/ClubView.h"
#include "commons/player/OwnPhotos.h"
#include "commons/player/PartyGiftsView.h"
#include "commons/player/PhotoEvents.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/VipLevelEvents.h"
#include "commons/task/TaskActions.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "commons/vip/VipView.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_level.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/render/Texture.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/PlayerPages.h"
#include "features/player/ui/UI_Cell_PlayerInfo_Photo.h"
#include "features/player/ui/UI_ChangeHeadIconWnd.h"
#include "features/player/ui/UI_ChangeMoodWnd.h"
#include "features/player/ui/UI_ChangeNameWnd.h"
#include "features/player/ui/UI_PhotoBtnWnd.h"
#include "features/player/ui/UI_PlayerInfo_VipShow.h"
#include "features/player/ui/UI_PlayerNameColorCtrl.h"
#include "features/player/ui/UI_PreviewPhotoWnd.h"
#include "types/RedPointType.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

const Vec3 kFrameDotPosition{60, 60, 0};
constexpr int kFrameDotDepth = 30;
/// Album photos are slots 2 and up; slot 1 is the head photo.
constexpr int32_t kFirstAlbumSlot = 2;
// Bounds the slots that `OnTextureCallback` accepts, 1 to 4.
constexpr int32_t kLastSlot = 4;

}  // namespace

REFLECT(UI_PlayerInfo_Home);

// Cutting comes last, so the limit applies to the text that is really kept: markup that is
// stripped anyway uses up none of `kSignatureLength`.
std::string UI_PlayerInfo_Home::CleanSignature(std::string_view typed) {
    PATCHABLE_STATIC(UI_PlayerInfo_Home::CleanSignature, typed);
    // Markup goes first, or it could hide a word from the filter.
    std::string text = StripMarkup(typed);
    std::string word;
    Config_t_sensitive::Instance()->IsContainSensitiveWords(text, word);
    return Utility::Text::GetStringByLength(text, kSignatureLength);
}

void UI_PlayerInfo_Home::OnCreate() {
    PATCHABLE(UI_PlayerInfo_Home::OnCreate);
    WhenClicked(btnChangeName, Bind(this, [] { UI_ChangeNameWnd::CreateWnd(); }));
    WhenClicked(btnChangeColor, Bind(this, [this] { colorCtrl->Show(); }));
    inputSignature->onSubmit.Add(Bind(this, &UI_PlayerInfo_Home::OnSignatureSubmit));
    inputSignature->SetPlaceholder(Localize("这家伙很懒，什么都没留下。"));
    // The icons are gathered once, in the order of the grid's children, and filled again at each
    // `ShowVisitors`. A child without an icon is passed over.
    for (Node* visitor : visitorGrid->Children()) {
        if (const auto icon = visitor->GetComponent<UI_AvatarIcon>()) visitorAvatarList.push_back(icon);
    }
    Events().Subscribe<ChangeSingatureResEventArgs>(Bind(this, &UI_PlayerInfo_Home::ShowSignature));
    Events().Subscribe<ChangeLabelResEventArgs>(Bind(this, &UI_PlayerInfo_Home::ShowMoods));
    Events().Subscribe<ChangeHeadPhotoResEventArgs>(Bind(this, &UI_PlayerInfo_Home::OnChangeHeadPhotoRes));
    Events().Subscribe<ChangeVIPNameColorResEventArgs>(Bind(this, &UI_PlayerInfo_Home::OnChangeVIPNameColorRes));
    Events().Subscribe<ChangeRoleNameResEventArgs>(Bind(this, &UI_PlayerInfo_Home::OnChangeRoleNameRes));
    // No event type is named here or in the next line, because it follows from the parameter of
    // the handler.
    Events().Subscribe(Bind(this, &UI_PlayerInfo_Home::OnDeletePhoto));
    Events().Subscribe(Bind(this, &UI_PlayerInfo_Home::OnUpdatePhotoList));
    UI_RedPoint::Create(avatarIcon->GetNode(), kFrameDotDepth, kFrameDotPosition, SystemType::PlayerInfoSystem,
                        RedPointType::PlayerInfoSystem_Frame);
}

void UI_PlayerInfo_Home::OnDestroy() {
    PATCHABLE(UI_PlayerInfo_Home::OnDestroy);
    vipIcon = nullptr;
}

void UI_PlayerInfo_Home::Show() {
    PATCHABLE(UI_PlayerInfo_Home::Show);
    // Every showing fills the whole tab, so that a level, a VIP level or visitors that came meanwhile show.
    isInit = true;
    colorCtrl->Init();
    const Client::ClientPlayer& player = Clients().CPlayer();
    const Client::RoleInfoData& role = *player.RoleInfo();
    const uint8_t vipLevel = VipView::Level();
    lblRewardValue->SetText(Utility::Text::Format("+{0}", PartyGiftsView::TotalGiftValue()));
    lblRoleID->SetText(std::to_string(role.RoleID));
    ShowName();
    lblLevel->SetText(Utility::Text::FormatLv(role.RoleLevel));
    ShowExp();
    vipShow->Set(vipLevel);
    ShowSignature();
    PlayerPages::ShowClubName(*lblGroupName, ClubView::OwnClubName());
    PlayerPages::ShowVipBadge(*vipLevelParent, vipIcon, role.RoleID, vipLevel);
    ShowMoods();
    avatarIcon->ShowIcon(role.RoleID, role.HeadIcon, role.HeadFrame,
                         Bind(this, &UI_PlayerInfo_Home::OnClickChangeIcon));
    const UI_Cell_PlayerInfo_Photo::IHandler photoHandler{Bind(this, &UI_PlayerInfo_Home::OnClickAddPhotoHandler),
                                                          Bind(this, &UI_PlayerInfo_Home::OnClickChangePhotoHandler)};
    for (size_t i = 0; i < photoInfo.size(); ++i) {
        // Slots count from 2 here, but the photo's MD5 is asked for by one less: cell 0 is slot 2
        // and takes `GetPhotoMD5(1)`, cell 1 is slot 3 and takes `GetPhotoMD5(2)`.
        const int32_t slot = kFirstAlbumSlot + int32_t(i);
        photoInfo[i]->Init(role.RoleID, slot, player.Photos().GetPhotoMD5(slot - 1), photoHandler);
    }
    ShowVisitors();
}

void UI_PlayerInfo_Home::ShowName() {
    PATCHABLE(UI_PlayerInfo_Home::ShowName);
    Utility::SetVipRoleNameColor(*lblName, VipView::NameColor(), Clients().CPlayer().RoleInfo()->RoleName);
}

void UI_PlayerInfo_Home::ShowExp() {
    PATCHABLE(UI_PlayerInfo_Home::ShowExp);
    const Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    ShowLevelExp(*lblExp, *sliderExp, role.RoleLevel, role.RoleExp);
}

// The table holds the total experience at which each level starts, and `exp` is a total as well,
// so the level's start is taken off both. If level 5 starts at 1000 and level 6 at 1500, a total
// of 1200 gives 200/500 and a bar at 0.4. Being static, it works on whatever label and bar it is
// given.
void UI_PlayerInfo_Home::ShowLevelExp(Label& lblExp, ProgressBar& sliderExp, uint16_t level, uint32_t exp) {
    PATCHABLE_STATIC(UI_PlayerInfo_Home::ShowLevelExp, lblExp, sliderExp, level, exp);
    const auto levels = Config_t_level::Instance();
    const auto current = levels->GetConfig(level);
    const auto next = levels->GetConfig(uint16_t(level + 1));
    // The last level has no next row, so there is no span to measure: the label says Max and the
    // bar is full. A level that the table lacks is shown the same way.
    if (!current || !next) {
        lblExp.SetText("[00fffc]Max[-]");
        sliderExp.SetValue(1);
        return;
    }
    // Signed 64-bit, so a total below the level's start gives a negative number instead of
    // wrapping round to a huge one; the bar then stays at 0.
    const int64_t gained = int64_t(exp) - current->f_RoleExp;
    const int64_t needed = int64_t(next->f_RoleExp) - current->f_RoleExp;
    lblExp.SetText(Utility::Text::Format("[00fffc]{0}[-]/{1}", gained, needed));
    // Two levels with the same start leave a span of 0, which must not be divided by; the bar is
    // full then.
    sliderExp.SetValue(needed > 0 ? std::clamp(float(gained) / float(needed), 0.0f, 1.0f) : 1.0f);
}

void UI_PlayerInfo_Home::ShowSignature() {
    PATCHABLE(UI_PlayerInfo_Home::ShowSignature);
    // An empty signature leaves the placeholder on show, which is never sent.
    inputSignature->SetText(Clients().CPlayer().RoleInfo()->Signature);
}

// Every mood cell is set, with 0 where the role has fewer labels, so a removed label does not
// linger. With the single label 7, cell 0 gets 7 and the others 0.
void UI_PlayerInfo_Home::ShowMoods() {
    PATCHABLE(UI_PlayerInfo_Home::ShowMoods);
    const std::vector<uint32_t>& labels = Clients().CPlayer().RoleInfo()->LabelGroup;
    for (size_t i = 0; i < moods.size(); ++i) {
        moods[i]->Set(int32_t(i), i < labels.size() ? labels[i] : 0, Bind(this, &UI_PlayerInfo_Home::OnChangeMood));
    }
}

void UI_PlayerInfo_Home::ShowVisitors() {
    PATCHABLE(UI_PlayerInfo_Home::ShowVisitors);
    PlayerPages::ShowVisitors(visitorAvatarList, Clients().CPlayer().Profile().VisitorList, *visitorGrid, *noVisitors,
                              Bind(this, &UI_PlayerInfo_Home::OnClickVisitorIcon));
}

// The window needs only the place of the mood, counted from 0; the label now in it is not passed
// on.
void UI_PlayerInfo_Home::OnChangeMood(int32_t index, uint32_t id) {
    PATCHABLE(UI_PlayerInfo_Home::OnChangeMood, index, id);
    UI_ChangeMoodWnd::CreateWnd(index);
}

void UI_PlayerInfo_Home::OnClickChangeIcon(uint32_t roleId) {
    PATCHABLE(UI_PlayerInfo_Home::OnClickChangeIcon, roleId);
    UI_ChangeHeadIconWnd::CreateWnd();
}

// The own page is hidden before the visitor's is asked for, so the two do not lie over each other.
void UI_PlayerInfo_Home::OnClickVisitorIcon(uint32_t roleId) {
    PATCHABLE(UI_PlayerInfo_Home::OnClickVisitorIcon, roleId);
    UIManager::HideUIWnd(UIFlag::ui_player_info);
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, false);
    Client::ClientPlayerOthers::ShowPlayerInfoQueue().push_back(0);
}

// Compares twice. Text that was not touched ends here without being cleaned, and text that differs
// only by what cleaning removes is not sent either: with "Hi" stored, "Hi" wrapped in markup
// becomes "Hi" again. The cleaned text is put back into the field first, so the player sees
// exactly what is sent.
void UI_PlayerInfo_Home::OnSignatureSubmit() {
    PATCHABLE(UI_PlayerInfo_Home::OnSignatureSubmit);
    const std::string& stored = Clients().CPlayer().RoleInfo()->Signature;
    if (inputSignature->Text() == stored) return;
    const std::string text = CleanSignature(inputSignature->Text());
    inputSignature->SetText(text);
    if (text == stored) return;
    Clients().CPlayer().Profile().SendMsgChangeSignature(text);
}

// The icon is drawn again from the role's data, and the change is reported to the tasks that count
// it.
void UI_PlayerInfo_Home::OnChangeHeadPhotoRes() {
    PATCHABLE(UI_PlayerInfo_Home::OnChangeHeadPhotoRes);
    const Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    avatarIcon->ShowIcon(role.RoleID, role.HeadIcon, role.HeadFrame,
                         Bind(this, &UI_PlayerInfo_Home::OnClickChangeIcon));
    TaskActions::Tell(Common::ETaskAction::ETaskAction_ChangeHeadImage);
}

// The name is drawn in the new colour before the colour picker is refreshed, so both follow the
// stored colour.
void UI_PlayerInfo_Home::OnChangeVIPNameColorRes() {
    PATCHABLE(UI_PlayerInfo_Home::OnChangeVIPNameColorRes);
    UIMessageMgr::ShowMessageTips(Localize("设置成功!"));
    ShowName();
    colorCtrl->Refresh();
}

void UI_PlayerInfo_Home::OnChangeRoleNameRes(const ChangeRoleNameResEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_Home::OnChangeRoleNameRes, event);
    // The role holds the new name by now, and the colour stays.
    ShowName();
    (void)event;
}

// Turns a slot into its album cell: slot 2 is cell 0. Slot 1, the head photo, gives -1 and
// therefore null, as does a slot past the last cell, so callers must check the result. The sign is
// tested before the cast to `size_t`, which would turn -1 into a huge index.
Handle<UI_Cell_PlayerInfo_Photo> UI_PlayerInfo_Home::PhotoCell(int32_t index) const {
    PATCHABLE(UI_PlayerInfo_Home::PhotoCell, index);
    const int32_t cell = index - kFirstAlbumSlot;
    return cell >= 0 && cell < int32_t(photoInfo.size()) ? photoInfo[size_t(cell)] : nullptr;
}

// The slot is kept in `tempIndex` because the callbacks that follow bring only the chosen button
// and then the texture.
void UI_PlayerInfo_Home::OnClickAddPhotoHandler(int32_t index, Vec3 position) {
    PATCHABLE(UI_PlayerInfo_Home::OnClickAddPhotoHandler, index, position);
    tempIndex = index;
    UI_PhotoBtnWnd::CreateWnd(
        UI_PhotoBtnWnd::ShowType::AddPhoto,
        Bind(this, [this](UI_PhotoBtnWnd::PhotoBtnType type) { OnChoosePhotoBtnCallback(int32_t(type)); }), position);
}

void UI_PlayerInfo_Home::OnChoosePhotoBtnCallback(int32_t type) {
    PATCHABLE(UI_PlayerInfo_Home::OnChoosePhotoBtnCallback, type);
    using enum UI_PhotoBtnWnd::PhotoBtnType;
    const auto chosen = UI_PhotoBtnWnd::PhotoBtnType(type);
    // Only the gallery and the camera lead to a picture; any other button ends the matter here.
    if (chosen != OpenGallery && chosen != OpenCamera) return;
    OwnPhotos::Pick(chosen == OpenCamera, tempIndex, Bind(this, &UI_PlayerInfo_Home::OnTextureCallback));
}

void UI_PlayerInfo_Home::OnTextureCallback(std::shared_ptr<Texture> texture) {
    PATCHABLE(UI_PlayerInfo_Home::OnTextureCallback, texture);
    // Slot 1 passes too, although no album cell stands for it.
    if (tempIndex < 1 || tempIndex > kLastSlot) return;
    // The cell shows it once the photo server has it, through `OnUpdatePhotoListEventArgs`.
    OwnPhotos::Upload(texture, tempIndex);
}

// The preview is handed the texture that the cell shows now, or null if the slot has no cell.
void UI_PlayerInfo_Home::OnClickChangePhotoHandler(int32_t index, Vec3 position) {
    PATCHABLE(UI_PlayerInfo_Home::OnClickChangePhotoHandler, index, position);
    tempIndex = index;
    const Handle<UI_Cell_PlayerInfo_Photo> cell = PhotoCell(index);
    UI_PreviewPhotoWnd::CreateWnd({Clients().CPlayer().RoleInfo()->RoleID, index, cell ? cell->Shown() : nullptr});
}

// The cell is emptied but keeps its slot. For a photo without a cell, such as the head photo in
// slot 1, only the message appears.
void UI_PlayerInfo_Home::OnDeletePhoto(const OnDeletePhotoEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_Home::OnDeletePhoto, event);
    if (const Handle<UI_Cell_PlayerInfo_Photo> cell = PhotoCell(event.PhotoIndex)) {
        cell->UpdateTexture(nullptr, event.PhotoIndex);
    }
    UIMessageMgr::ShowMessageTips(Localize("删除照片成功!"));
}

// Puts the new picture into its cell; an event for a slot outside the album changes nothing on
// this tab.
void UI_PlayerInfo_Home::OnUpdatePhotoList(const OnUpdatePhotoListEventArgs& event) {
    PATCHABLE(UI_PlayerInfo_Home::OnUpdatePhotoList, event);
    if (const Handle<UI_Cell_PlayerInfo_Photo> cell = PhotoCell(event.PhotoIndex)) {
        cell->UpdateTexture(event.Tx, event.PhotoIndex);
    }
}

}  // namespace Modules::UI
