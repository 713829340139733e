#include "features/login/ui/UI_CreateRoleWnd.h"

#include "character/Player.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/LoginEvents.h"
#include "features/login/ui/UI_EditBodyCtrl.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using LoginProgress = AnalyticsManager::LoginProgress;

constexpr std::string_view kBackgroundFolder = "UI_BG/";

}  // namespace

WINDOW(UI_CreateRoleWnd, ui_create_role);

void UI_CreateRoleWnd::InitWndOnAwake() {
    PATCHABLE(UI_CreateRoleWnd::InitWndOnAwake);
    WhenClicked(btnNext, Bind(this, &UI_CreateRoleWnd::OnNextStepClick));
    WhenClicked(btnLastStep, Bind(this, &UI_CreateRoleWnd::OnLastStepClick));
    WhenClicked(btnRestFace, Bind(this, &UI_CreateRoleWnd::OnRestFaceClick));
    for (const auto& [button, sex] : {std::pair(btnBoy, SexType::Boy), std::pair(btnGirl, SexType::Girl)}) {
        WhenClicked(button, Bind(this, [this, sex] {
                        OnSexTagManagerChooseHandle(sex);
                        OnNextStepClick();
                    }));
    }
}

void UI_CreateRoleWnd::Listen(Listening& on) {
    PATCHABLE(UI_CreateRoleWnd::Listen, on);
    on.Event(Bind(this, &UI_CreateRoleWnd::CreateRoleRes));
}

void UI_CreateRoleWnd::OnShowWnd(const UIWndData& wndData) {
    PATCHABLE(UI_CreateRoleWnd::OnShowWnd, wndData);
    UIPanelBase::OnShowWnd(wndData);
    currEditType = EditType::Role;
    TakeDefaultLook();
    txBg->Show("UI_CreateRoleBG", kBackgroundFolder);
    setSexBg->Show("UI_SetRoleSexBG", kBackgroundFolder);
    LoadCharacterModel(SexType::Girl, mSelfCharacter, *txGirl);
    LoadCharacterModel(SexType::Boy, mOtherCharacter, *txBoy);
    ShowCurrentTypeItem();
    UpdateBtnState();
    AnalyticsManager::Instance().Send_LoginProgress(LoginProgress::creater_enter);
}

void UI_CreateRoleWnd::OnHideWnd() {
    PATCHABLE(UI_CreateRoleWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    characterCtrl->set_TargetPlayer(nullptr);
    txGirl->SetTexture(nullptr);
    txBoy->SetTexture(nullptr);
    DestroyCharacterModels();
    txBg->Clear();
    setSexBg->Clear();
    editFaceCtrl->Dispose();
    editBodyCtrl->Dispose();
}

// ---- The look and its previews

void UI_CreateRoleWnd::TakeDefaultLook() {
    PATCHABLE(UI_CreateRoleWnd::TakeDefaultLook);
    data = Clients().CPlayer().Looks().GetDefaultPlayerData(currSexType);
    ConvertFacial(data.defaultFacialValues, *face);
    body = PartsOf(data.defaultCloths);
}

void UI_CreateRoleWnd::LoadCharacterModel(SexType sex, Handle<UIPlayer>& preview, Picture& portrait) {
    PATCHABLE(UI_CreateRoleWnd::LoadCharacterModel, sex, preview, portrait);
    if (preview) return;
    const PlayerData defaults = Clients().CPlayer().Looks().GetDefaultPlayerData(sex);
    const ShowModelData model{sex, CostumesOf(PartsOf(defaults.defaultCloths)), defaults.defaultFacialValues};
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(model, Bind(this, [&](UIPlayer& shown) {
                                                              preview = shown;
                                                              portrait.SetTexture(shown.CreateRoleCamera().target);
                                                          }));
}

void UI_CreateRoleWnd::DestroyCharacterModels() {
    PATCHABLE(UI_CreateRoleWnd::DestroyCharacterModels);
    for (Handle<UIPlayer>* preview : {&mSelfCharacter, &mOtherCharacter}) {
        if (*preview) AppInterface::UIModule->PlayerManager()->DestroyUIPlayer((*preview)->Number());
        *preview = nullptr;
    }
}

void UI_CreateRoleWnd::OnSexTagManagerChooseHandle(SexType sex) {
    PATCHABLE(UI_CreateRoleWnd::OnSexTagManagerChooseHandle, sex);
    currSexType = sex;
    currSelectPreinstall = 0;
    TakeDefaultLook();
    characterCtrl->set_TargetPlayer(CurCharacter());
    RestModel(CostumesOf(body), true);
}

void UI_CreateRoleWnd::RestModel(const std::vector<uint32_t>& costumes, bool isRestFace) {
    PATCHABLE(UI_CreateRoleWnd::RestModel, costumes, isRestFace);
    const Handle<Player> model = CurCharacter()->Model();
    if (isRestFace) {
        for (const auto& [group, value] : *face) model->SetFacialValue(group, value);
    }
    model->LoadAndPutOnCostume(costumes);
}

void UI_CreateRoleWnd::OnRestFaceClick() {
    PATCHABLE(UI_CreateRoleWnd::OnRestFaceClick);
    ConvertFacial(data.defaultFacialValues, *face);
    PartMap faceParts;
    for (const auto& [part, repaintId] : PartsOf(data.defaultCloths)) {
        if (IsFacePart(part)) body[part] = faceParts[part] = repaintId;
    }
    set_CurrSelectPreinstall(0);
    if (CurCharacter()) RestModel(CostumesOf(faceParts), true);
    editFaceCtrl->OnLookReset(false);
    UIMessageMgr::ShowMessageTips(Localize("外貌重置成功！"));
}

bool UI_CreateRoleWnd::EditsExistingRole() const {
    PATCHABLE(UI_CreateRoleWnd::EditsExistingRole);
    return false;
}

uint32_t UI_CreateRoleWnd::SliderPrice() const {
    PATCHABLE(UI_CreateRoleWnd::SliderPrice);
    return 0;
}

void UI_CreateRoleWnd::PutOnPreset() {
    PATCHABLE(UI_CreateRoleWnd::PutOnPreset);
    if (CurCharacter()) RestModel(CostumesOf(body), true);
}

void UI_CreateRoleWnd::OnLookEdited() {
    PATCHABLE(UI_CreateRoleWnd::OnLookEdited);
}

SexType UI_CreateRoleWnd::CurrSexType() const {
    SCRIPT_CALLABLE(UI_CreateRoleWnd::CurrSexType);
    return currSexType;
}

Handle<UIPlayer> UI_CreateRoleWnd::CurCharacter() const {
    PATCHABLE(UI_CreateRoleWnd::CurCharacter);
    return currSexType == SexType::Girl ? mSelfCharacter : mOtherCharacter;
}

const PlayerData& UI_CreateRoleWnd::Data() const {
    SCRIPT_CALLABLE(UI_CreateRoleWnd::Data);
    return data;
}

PartMap& UI_CreateRoleWnd::CurrBodyData() {
    SCRIPT_CALLABLE(UI_CreateRoleWnd::CurrBodyData);
    return body;
}

const std::shared_ptr<FaceMap>& UI_CreateRoleWnd::CurrFaceData() const {
    SCRIPT_CALLABLE(UI_CreateRoleWnd::CurrFaceData);
    return face;
}

uint32_t UI_CreateRoleWnd::CurrSelectPreinstall() const {
    SCRIPT_CALLABLE(UI_CreateRoleWnd::CurrSelectPreinstall);
    return currSelectPreinstall;
}

void UI_CreateRoleWnd::set_CurrSelectPreinstall(uint32_t presetId) {
    PATCHABLE(UI_CreateRoleWnd::set_CurrSelectPreinstall, presetId);
    currSelectPreinstall = presetId;
}

// ---- Pages

void UI_CreateRoleWnd::OnNextStepClick() {
    PATCHABLE(UI_CreateRoleWnd::OnNextStepClick);
    const bool toFace = currEditType == EditType::Role;
    currEditType = toFace ? EditType::Face : EditType::Body;
    AnalyticsManager::Instance().Send_LoginProgress(toFace ? LoginProgress::creater_face
                                                           : LoginProgress::creater_cloth);
    UpdateBtnState();
    ShowCurrentTypeItem();
}

void UI_CreateRoleWnd::OnLastStepClick() {
    PATCHABLE(UI_CreateRoleWnd::OnLastStepClick);
    currEditType = currEditType == EditType::Body ? EditType::Face : EditType::Role;
    UpdateBtnState();
    ShowCurrentTypeItem();
}

void UI_CreateRoleWnd::ShowCurrentTypeItem() {
    PATCHABLE(UI_CreateRoleWnd::ShowCurrentTypeItem);
    characterCtrl->set_TargetPlayer(CurCharacter());
    CurCharacter()->CheckCameraFOVValue(true);
    if (currEditType == EditType::Face) CloseInOnFace();

    const bool isEditing = currEditType != EditType::Role;
    roleRoot->SetActive(!isEditing);
    txBg->GetNode().SetActive(isEditing);
    characterCtrl->GetNode().SetActive(isEditing);
    currEditType == EditType::Face ? editFaceCtrl->Show(currSexType, *this) : editFaceCtrl->Hide();
    currEditType == EditType::Body ? editBodyCtrl->Show(currSexType, *this) : editBodyCtrl->Hide();
}

void UI_CreateRoleWnd::CloseInOnFace() {
    PATCHABLE(UI_CreateRoleWnd::CloseInOnFace);
    CurCharacter()->ChangeCameraFOVValueOfEditFace(closeUpFieldOfView);
}

void UI_CreateRoleWnd::UpdateBtnState() {
    PATCHABLE(UI_CreateRoleWnd::UpdateBtnState);
    btnLastStep->SetActive(currEditType != EditType::Role);
    btnNext->SetActive(currEditType == EditType::Face);
    roleBottom->SetActive(currEditType != EditType::Face);
}

void UI_CreateRoleWnd::CreateRoleRes(const CreateRoleResEventArgs& event) {
    PATCHABLE(UI_CreateRoleWnd::CreateRoleRes, event);
    if (event.Code != 0) return UIMessageMgr::ShowMessageTips(Localize(std::to_string(event.Code)));
    UIMessageMgr::ShowLoadingWnd(100, false);
    UIManager::HideUIWnd(UIID());
}

}  // namespace Modules::UI
