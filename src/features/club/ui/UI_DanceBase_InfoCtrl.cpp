/*
 * Fills the club's information tab from the club client and sends the player's changes back
 * through it. InitUI wires the buttons and loads the pictures, ShowUI writes the current figures
 * and applies the player's rights, and the methods ending in Res update single parts of the tab. A
 * new badge takes a longer way: menu, gallery or camera, an upload to the photo server, and only
 * then the message to the club. The picture on the tab changes before that upload is answered, so
 * OnUploaded puts the old one back on failure.
 */
#include "features/club/ui/UI_DanceBase_InfoCtrl.h"

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/PhotoHelp.h"
#include "commons/sdk/GalleryManager.h"
#include "commons/ui/UI_DanceClubPhotoCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_dance_troupe_level.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_CreateDanceClubWnd.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "features/room/ClientRoom.h"
#include "net/WebServer.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

using PhotoBtnType = UI_PhotoBtnWnd::PhotoBtnType;

// Handed to the gallery as the size of the picture to be picked.
constexpr int32_t kBadgeSize = 256;
/// Where the badge's menu opens, beside its button.
constexpr Vec3 kPhotoMenuOffset{190, 0, 0};

/// Owns the upload's answer, which may come after the window has hidden.
struct Uploads : Object {};

// Tints the sprite white or black and leaves a node without a sprite alone. It is colour only: a
// blackened button still takes clicks, so the click handler has to check the state itself.
void ColorSprite(Node& node, bool available) {
    if (const Handle<Sprite> sprite = node.GetComponent<Sprite>()) {
        sprite->SetColor(available ? Color::kWhite : Color::kBlack);
    }
}

}  // namespace

REFLECT(UI_DanceBase_InfoCtrl);

float UI_DanceBase_InfoCtrl::LevelProgress(uint32_t gathered, uint32_t needed) {
    PATCHABLE_STATIC(UI_DanceBase_InfoCtrl::LevelProgress, gathered, needed);
    // At the top level nothing is needed any more: the bar is full.
    if (needed == 0) return 1;
    // 50 gathered of 200 needed gives 0.25. Both are cast first, as whole-number division would
    // give 0 for every unfinished level.
    return static_cast<float>(gathered) / static_cast<float>(needed);
}

void UI_DanceBase_InfoCtrl::InitUI() {
    PATCHABLE(UI_DanceBase_InfoCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    WhenClicked(btnChangeName, Bind(this, &UI_DanceBase_InfoCtrl::OnChangeNameClick));
    WhenClicked(btnSignin, Bind(this, &UI_DanceBase_InfoCtrl::OnSigninClick));
    WhenClicked(btnChangeIcon, Bind(this, &UI_DanceBase_InfoCtrl::OnChangeIconClick));
    WhenClicked(btnGoToScene, Bind(this, &UI_DanceBase_InfoCtrl::OnGoToSceneClick));
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // The first argument asks for the default badge, hence the negation of the custom flag.
    // Without a club no badge is requested.
    if (club.DanceClubInfo) photoCtrl->ShowDanceClubPhoto(!club.DanceClubInfo->m_bCustomImg, club.DanceClubInfo->m_nID);
    txBg->Show("Decorate_BG", UIDefined::Str_BGTxFolderName);
    const bool inCity = Clients().CRoom().CurrRoomData().RoomType() == ERoomType::ERoomType_MainScene;
    // The way to the club's scene is offered only from the main scene, and its effect is loaded
    // only when the button shows.
    btnGoToScene->SetActive(inCity);
    if (inCity) goToSceneEffect->Show("UI_JinRuWuTuan", "Icon_UI/", false, true);
    // Submitting the field is what sends an announcement; there is no separate button for it.
    inputAnno->onSubmit.Add(Bind(this, &UI_DanceBase_InfoCtrl::OnChangeAnno));
    SetSigninState();
    InitRedPointPanel();
}

// Reads CanSigin afresh on each call, so it can be called whenever the check-in may have changed:
// on opening, on showing and after the check-in's answer.
void UI_DanceBase_InfoCtrl::SetSigninState() {
    PATCHABLE(UI_DanceBase_InfoCtrl::SetSigninState);
    const bool canSign = Clients().CDanceClub().CanSigin;
    ColorSprite(*btnSignin, canSign);
    // The button's first child is tinted along with it, if it has one; the check keeps Child(0)
    // from being asked of a childless node.
    if (btnSignin->ChildCount() > 0) ColorSprite(btnSignin->Child(0), canSign);
}

void UI_DanceBase_InfoCtrl::InitRedPointPanel() {
    PATCHABLE(UI_DanceBase_InfoCtrl::InitRedPointPanel);
    Clients().CDanceClub().SetSiginRedPoint();
}

void UI_DanceBase_InfoCtrl::ShowUI() {
    PATCHABLE(UI_DanceBase_InfoCtrl::ShowUI);
    DanceClubPanelBase::ShowUI();
    // The check-in may have been made in the contribution tab meanwhile.
    SetSigninState();
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // Kept beyond this call, because OnChangeAnno compares the field with this record's
    // announcement. Without a club the rest of the tab keeps what it last showed.
    currInfo = club.DanceClubInfo;
    if (!currInfo) return;
    const uint32_t self = LocalRole::RoleID();
    btnChangeName->SetActive(club.HasRight(self, eJurisdiction::Rename));
    const bool mayEdit = club.HasRight(self, eJurisdiction::UpdateAnnouncement);
    // The right is enforced on the field's hit area, so a member without it can still read the
    // announcement but cannot tap into the field.
    if (const Handle<HitArea> area = inputAnno->GetNode().GetComponent<HitArea>()) area->SetEnabled(mayEdit);
    // The prompt is the field's placeholder, never its value, so that it cannot be sent as the announcement; one who
    // may not write it is told that there is none, where the box stood empty without a word.
    inputAnno->placeholder->SetText(Localize(mayEdit ? "点击编辑公告" : "舞团还没有公告"));
    inputAnno->SetText(currInfo->m_strAnno);

    const int32_t topLevel = Config_t_dance_troupe_level::Instance()->MaxBaseLevel();
    // Stops at the table's highest level: with a top of 10, level 5 shows 6 as the next and level
    // 10 shows 10 again. The top is raised to at least 0 before the cast, since a negative one
    // would become a huge unsigned number and lift the cap.
    const uint32_t nextLevel =
        std::min<uint32_t>(currInfo->m_nLevel + 1u, static_cast<uint32_t>(std::max(topLevel, 0)));
    const uint32_t limit = club.GetMemberLimitByLevel(currInfo->m_nLevel);
    labClubID->SetText(Utility::Text::Format("ID : {0}", currInfo->m_nID));
    labLevel->SetText(std::to_string(currInfo->m_nLevel));
    labCurrLevel->SetText(std::to_string(currInfo->m_nLevel));
    labNextLevel->SetText(std::to_string(nextLevel));
    labPeople->SetText(std::to_string(limit));
    labNextPeople->SetText(std::to_string(club.GetMemberLimitByLevel(nextLevel)));
    labDanceClubName->SetText(Literal(currInfo->m_strName));
    labCurrRank->SetText(std::to_string(currInfo->m_nRank));
    labCurrPeople->SetText(Utility::Text::Format("{0}/{1}", currInfo->m_listMember.size(), limit));
    // The same two numbers feed the bar and its label, so both treat a need of 0 as the top level.
    const uint32_t gathered = club.CurrLevelBuildVal();
    const uint32_t needed = club.CurrUpLevelNeedBuildVal();
    sliderLevel->SetValue(LevelProgress(gathered, needed));
    // The bar tells how far the club has built towards its next level, or that it has none to build towards.
    labBuild->SetText(needed == 0 ? Localize("已满级") : Utility::Text::Format("{0}/{1}", gathered, needed));
}

// Releases the pictures and the effect that InitUI loaded; InitUI has to run again before they are
// seen.
void UI_DanceBase_InfoCtrl::CloseUI() {
    PATCHABLE(UI_DanceBase_InfoCtrl::CloseUI);
    DanceClubPanelBase::CloseUI();
    txBg->Clear();
    goToSceneEffect->Clear();
    photoCtrl->HideDanceClubPhoto();
}

void UI_DanceBase_InfoCtrl::OnChangeNameClick() {
    PATCHABLE(UI_DanceBase_InfoCtrl::OnChangeNameClick);
    UI_CreateDanceClubWnd::CreateWnd(false);
}

void UI_DanceBase_InfoCtrl::OnSigninClick() {
    PATCHABLE(UI_DanceBase_InfoCtrl::OnSigninClick);
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // The blackened button still lands here, so a second check-in on the same day ends in a tip
    // and sends nothing.
    if (club.CanSigin) return club.SendCheckIn();
    UIMessageMgr::ShowMessageTips(Localize("您今天已经签到过了哦"));
}

void UI_DanceBase_InfoCtrl::OnGoToSceneClick() {
    PATCHABLE(UI_DanceBase_InfoCtrl::OnGoToSceneClick);
    Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
}

void UI_DanceBase_InfoCtrl::OnChangeAnno() {
    PATCHABLE(UI_DanceBase_InfoCtrl::OnChangeAnno);
    const std::string& text = inputAnno->Text();
    // Leaving the field unchanged is no new announcement.
    if (currInfo && text == currInfo->m_strAnno) return;
    // Tested after the comparison above: an empty field in a club with no announcement passes
    // silently, while clearing an existing announcement brings the tip and sends nothing.
    if (text.empty()) return UIMessageMgr::ShowMessageTips(Localize("您还未输入任何内容"));
    Clients().CDanceClub().SendChangeAnnouncement(text);
}

// Handles a successful check-in: shows the rewards, then recolours the button.
void UI_DanceBase_InfoCtrl::SigninRes() {
    PATCHABLE(UI_DanceBase_InfoCtrl::SigninRes);
    // The rewards come from the table's first row, so an empty table skips the window; the button
    // is still updated below.
    if (!Config_t_popular_config::Instance()->Array().empty()) {
        const auto rewards =
            Utility::ConvertExcel::ParseRewards(Config_t_popular_config::Instance()->First().f_TroupeCheckIn);
        UI_ItemRewardWnd::CreateWnd(rewards);
    }
    SetSigninState();
}

void UI_DanceBase_InfoCtrl::ChangeNameRes(const std::string& name) {
    PATCHABLE(UI_DanceBase_InfoCtrl::ChangeNameRes, name);
    labDanceClubName->SetText(Literal(name));
}

void UI_DanceBase_InfoCtrl::ChangeAnnoRes(const std::string& anno) {
    PATCHABLE(UI_DanceBase_InfoCtrl::ChangeAnnoRes, anno);
    inputAnno->SetText(anno);
}

// ---- The badge

void UI_DanceBase_InfoCtrl::OnChangeIconClick() {
    PATCHABLE(UI_DanceBase_InfoCtrl::OnChangeIconClick);
    // Checked before the menu opens; the callback that the menu is given does not test leadership
    // again.
    if (!Clients().CDanceClub().IsLeader()) {
        return UIMessageMgr::ShowMessageTips(Localize("只有团长才可以更换团徽!"));
    }
    const Vec3 at = btnChangeIcon->Position() + kPhotoMenuOffset;
    UI_PhotoBtnWnd::CreateWnd(UI_PhotoBtnWnd::ShowType::ChangeGroupIcon,
                              Bind(this, &UI_DanceBase_InfoCtrl::OnChoosePhotoBtnCallback), at);
}

void UI_DanceBase_InfoCtrl::OnChoosePhotoBtnCallback(PhotoBtnType type) {
    PATCHABLE(UI_DanceBase_InfoCtrl::OnChoosePhotoBtnCallback, type);
    Client::ClientDanceClub& club = Clients().CDanceClub();
    // Looked up again, since the club may be gone by the time the player chooses from the menu.
    if (!club.DanceClubInfo) return;
    const uint32_t clubId = club.DanceClubInfo->m_nID;
    // The default badge needs no upload: the club is told at once and the tab shows it without
    // waiting for an answer.
    if (type == PhotoBtnType::SetDefault) {
        club.SendChangedImage(false);
        return photoCtrl->ShowDanceClubPhoto(true, clubId);
    }
    // Lets through just the two choices that yield a picture; any other would otherwise fall to
    // the camera branch below.
    if (type != PhotoBtnType::OpenGallery && type != PhotoBtnType::OpenCamera) return;
    const uint32_t server = Clients().CServer().GetCurrentServerID();
    // The picture is filed by server and club: server 3 and club 1200 give the folder "3" and the
    // name "Badge31200".
    GalleryManager& gallery = GalleryManager::Singleton()
                                  .SetSubFolder(std::to_string(server))
                                  .SetSize(kBadgeSize)
                                  .SetImageName("Badge" + std::to_string(server) + std::to_string(clubId));
    const auto picked = Bind(this, &UI_DanceBase_InfoCtrl::OnTextureCallback);
    type == PhotoBtnType::OpenGallery ? gallery.SetPhotoFromGallery(picked) : gallery.SetPhotoFromCamera(picked);
}

void UI_DanceBase_InfoCtrl::OnTextureCallback(std::shared_ptr<Texture> texture) {
    PATCHABLE(UI_DanceBase_InfoCtrl::OnTextureCallback, texture);
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    // No picture or no club by now means there is nothing to upload, and the badge on the tab
    // stays as it was.
    if (!texture || !club.DanceClubInfo) return;
    const uint32_t clubId = club.DanceClubInfo->m_nID;
    txIcon->SetTexture(texture);
    // Numbers this upload. If a second picture is chosen while the first is on its way, uploading
    // is 2 when answer 1 arrives, and that answer no longer touches the tab.
    const uint32_t upload = ++uploading;
    // The server hears of the new badge only once the photo server holds it. The answer may come after the window has
    // hidden, so the club is told by what outlives it, and the tab only if it is still there.
    const WebServer::Form form{{"serverid", int64_t(Clients().CServer().GetCurrentServerID())},
                               {"groupid", int64_t(clubId)},
                               {"file", Platform::Bytes(texture->Pixels().EncodeJpeg(75))},
                               {PhotoHelp::ParamSession, Clients().CLogin().WebSession()}};
    // A handle rather than a bare pointer, so that the answer can test whether the tab still
    // exists.
    const Handle<UI_DanceBase_InfoCtrl> tab(this);
    WebServer::Instance()->Post("photo", "uploaddancegrouptexture", form,
                                Bind(&Service<Uploads>(), [tab, clubId, upload](const WebServer::Reply& reply) {
                                    // The request must succeed and the body must be exactly
                                    // "true"; a reply with any other text counts as a failed
                                    // upload.
                                    const bool stored = reply.Succeeded() && reply.Text() == "true";
                                    Client::ClientDanceClub& owner = Clients().CDanceClub();
                                    // The player may have left or changed clubs during the upload;
                                    // the new club must not be told of a badge stored under the
                                    // old one's id.
                                    const bool sameClub = owner.DanceClubInfo && owner.DanceClubInfo->m_nID == clubId;
                                    if (stored && sameClub) owner.SendChangedImage(true);
                                    if (!stored) UIMessageMgr::ShowMessageTips(Localize("团徽上传失败，请稍后再试"));
                                    // This check guards just the tab: the message to the club and
                                    // the failure tip above are sent for older uploads too.
                                    if (tab && tab->uploading == upload) tab->OnUploaded(clubId, stored);
                                }));
}

void UI_DanceBase_InfoCtrl::OnUploaded(uint32_t clubId, bool succeeded) {
    PATCHABLE(UI_DanceBase_InfoCtrl::OnUploaded, clubId, succeeded);
    // On success the tab already shows the new picture, set in OnTextureCallback before the upload
    // began.
    if (succeeded) return;
    // The old badge comes back: the default one, or the one that the photo server still holds.
    const Client::ClientDanceClub& club = Clients().CDanceClub();
    photoCtrl->ShowDanceClubPhoto(!club.DanceClubInfo || !club.DanceClubInfo->m_bCustomImg, clubId);
}

}  // namespace Modules::UI
