#include "features/login/ui/UI_EditBodyCtrl.h"

#include "character/preview/UIPlayer.h"
#include "commons/player/ClientPlayer.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_name.h"
#include "data/tables/Config_t_sensitive.h"
#include "engine/reflect/Class.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ui/UI_CreateRoleWnd.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"

namespace Modules::UI {
namespace {

constexpr double kRollSeconds = 0.5;

/// Tumbles the dice and keeps touches out for as long as it lives, so a roll that is stopped leaves no mask behind.
struct RollingDice {
    Handle<SpriteAnimation> animation;

    explicit RollingDice(Handle<SpriteAnimation> tumbling) : animation(tumbling) {
        UIMessageMgr::ShowMsgEmptyMask(true);
        if (animation) animation->Play();
    }

    ~RollingDice() {
        if (animation) animation->Pause();
        if (AppInterface::EventModule) UIMessageMgr::ShowMsgEmptyMask(false);
    }
};

}  // namespace

REFLECT(UI_EditBodyCtrl);

void UI_EditBodyCtrl::Show(SexType sex, UI_CreateRoleWnd& window) {
    PATCHABLE(UI_EditBodyCtrl::Show, sex, window);
    wnd = window;
    GetNode().SetActive(true);
    if (!std::exchange(isInit, true)) Init();
    createEffect->Show("UI_ChuangJue", EffectAssetBundleHelp::Subfolder_UI_Icon);

    FillList(*cellSkinList, sex, ItemCoustum_2rdType::Skin);
    FillList(*cellHairList, sex, ItemCoustum_2rdType::Hair);
    FillList(*cellShoseList, sex, ItemCoustum_2rdType::Shoes);
    FillList(*cellCoatList, sex, ItemCoustum_2rdType::Coat);
    FillList(*cellPantsList, sex, ItemCoustum_2rdType::Pants);
}

void UI_EditBodyCtrl::Init() {
    PATCHABLE(UI_EditBodyCtrl::Init);
    WhenClicked(btnDice, Bind(this, &UI_EditBodyCtrl::OnDiceClick));
    WhenClicked(btnCreate, Bind(this, &UI_EditBodyCtrl::OnCreateClick));
    WhenClicked(btnRestBody, Bind(this, &UI_EditBodyCtrl::OnRestBodyClick));
    inputName->onChange.Add(Bind(this, &UI_EditBodyCtrl::OnNameChange));
    OnDiceClick();
}

void UI_EditBodyCtrl::Hide() {
    PATCHABLE(UI_EditBodyCtrl::Hide);
    GetNode().SetActive(false);
}

void UI_EditBodyCtrl::Dispose() {
    PATCHABLE(UI_EditBodyCtrl::Dispose);
    m_roll.Stop();
    for (UI_CellItemInfo* cell : GetNode().GetComponentsInTree<UI_CellItemInfo>()) cell->HideUI();
    createEffect->Clear();
}

// ---- Parts

void UI_EditBodyCtrl::FillList(UI_CellItemInfoRow& list, SexType sex, ItemCoustum_2rdType part) {
    PATCHABLE(UI_EditBodyCtrl::FillList, list, sex, part);
    list.InitData(0, Config_t_character_repaint::Instance()->GetConfigBySexAndPart(sex, part),
                  Bind(this, &UI_EditBodyCtrl::OnClick), wnd->CurrBodyData());
}

void UI_EditBodyCtrl::MarkItems() {
    PATCHABLE(UI_EditBodyCtrl::MarkItems);
    for (UI_CellItemInfo* cell : GetNode().GetComponentsInTree<UI_CellItemInfo>()) {
        cell->UpdateItem(wnd->CurrBodyData(), false);
    }
}

void UI_EditBodyCtrl::OnClick(UI_CellItemInfo& cell) {
    PATCHABLE(UI_EditBodyCtrl::OnClick, cell);
    if (!cell.ItemData() || cell.IsSelect()) return;
    const auto row = cell.ConfigCharacter();
    wnd->CurrBodyData()[row->f_part] = row->f_ID;
    MarkItems();
    wnd->CurCharacter()->PutOnOneCostumes(row->f_ItemID, true);
}

void UI_EditBodyCtrl::OnRestBodyClick() {
    PATCHABLE(UI_EditBodyCtrl::OnRestBodyClick);
    wnd->set_CurrSelectPreinstall(0);
    for (const auto& [part, repaintId] : PartsOf(wnd->Data().defaultCloths)) {
        if (!IsFacePart(part)) wnd->CurrBodyData()[part] = repaintId;
    }
    wnd->RestModel(CostumesOf(wnd->CurrBodyData()), false);
    MarkItems();
    UIMessageMgr::ShowMessageTips(Localize("外貌重置成功！"));
}

// ---- The name, and the request

void UI_EditBodyCtrl::OnDiceClick() {
    PATCHABLE(UI_EditBodyCtrl::OnDiceClick);
    if (!m_roll.IsRunning()) m_roll = AppCoroutine::Coroutine().StartRoutine(RollName());
}

Routine UI_EditBodyCtrl::RollName() {
    PATCHABLE_ROUTINE(UI_EditBodyCtrl::RollName);
    const RollingDice dice(btnDice->GetComponentInTree<SpriteAnimation>());
    co_await Seconds(kRollSeconds);
    inputName->SetText(Config_t_name::Instance()->GetRandomName());
}

void UI_EditBodyCtrl::OnNameChange() {
    PATCHABLE(UI_EditBodyCtrl::OnNameChange);
    std::string name = StripMarkup(inputName->Text());
    std::string foundWord;
    Config_t_sensitive::Instance()->IsContainSensitiveWords(name, foundWord);
    if (name != inputName->Text()) inputName->SetText(name);
}

void UI_EditBodyCtrl::OnCreateClick() {
    PATCHABLE(UI_EditBodyCtrl::OnCreateClick);
    if (inputName->Text().empty()) return UIMessageMgr::ShowMessageTips(Localize("请输入您的名称!"));
    AnalyticsManager::Instance().Send_LoginProgress(AnalyticsManager::LoginProgress::creater_finish);
    Clients().CPlayer().SendCreateRole(inputName->Text(), wnd->CurrSexType(), wnd->CurrBodyData(),
                                       ValuesOf(*wnd->CurrFaceData()));
}

}  // namespace Modules::UI
