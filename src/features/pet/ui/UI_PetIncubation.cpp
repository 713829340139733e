#include "features/pet/ui/UI_PetIncubation.h"

#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/items/ClientItem.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_sprite_const.h"
#include "data/tables/Config_t_sprite_egg.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/Centering.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "features/pet/ClientPet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/ui/PetWorkParts.h"
#include "features/pet/ui/UI_EggRewardWnd.h"
#include "platform/Preferences.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace PetWork;

constexpr const char* kEggFolder = "PetEgg/";
constexpr const char* kUpTipsKey = "OpenEggUpTips";
constexpr double kOpeningSeconds = 3.0;
constexpr uint8_t kOpenTen = 1;

uint32_t Owned(uint32_t itemId) {
    return Clients().CItem().GetItemAllCount(itemId);
}

std::string NameOf(uint32_t itemId) {
    const auto item = Config_t_item::Instance()->GetConfig(itemId);
    return item ? item->f_Name() : "";
}

}  // namespace

// ---- A result to make likelier

REFLECT(UI_Cell_IncreaseChance);

void UI_Cell_IncreaseChance::OnCreate() {
    PATCHABLE(UI_Cell_IncreaseChance::OnCreate);
    chooseToggle->onChange.Add(Bind(this, &UI_Cell_IncreaseChance::OnChooseToggleChange));
}

void UI_Cell_IncreaseChance::OnDestroy() {
    PATCHABLE(UI_Cell_IncreaseChance::OnDestroy);
    txIcon->Clear();
}

void UI_Cell_IncreaseChance::Show(int32_t index, const ItemInfo& item, IHandler* h) {
    PATCHABLE(UI_Cell_IncreaseChance::Show, index, item, h);
    GetNode().SetActive(true);
    GetNode().SetName(std::to_string(index));
    isChoose = false;
    handler = h;
    cellIndex = index;
    if (const auto row = Config_t_item::Instance()->GetConfig(item.m_nItemID))
        txIcon->Show(row->f_IconName, kItemIconFolder);
    chooseToggle->SetValueSilently(false);
}

void UI_Cell_IncreaseChance::TurnOff() {
    PATCHABLE(UI_Cell_IncreaseChance::TurnOff);
    isChoose = false;
    chooseToggle->SetValueSilently(false);
}

void UI_Cell_IncreaseChance::Hide() {
    PATCHABLE(UI_Cell_IncreaseChance::Hide);
    TurnOff();
    GetNode().SetActive(false);
    txIcon->Clear();
    handler = nullptr;
}

void UI_Cell_IncreaseChance::OnChooseToggleChange() {
    PATCHABLE(UI_Cell_IncreaseChance::OnChooseToggleChange);
    if (chooseToggle->Value()) {
        isChoose = true;
        if (handler) handler->OnChooseChance(cellIndex);
    } else if (std::exchange(isChoose, false)) {
        if (handler) handler->OnChooseChance(-1);
    }
}

// ---- A kind of egg

REFLECT(UI_Cell_Egg);

void UI_Cell_Egg::Show(const Item_t_sprite_egg& egg) {
    PATCHABLE(UI_Cell_Egg::Show, egg);
    eggConfig = &egg;
    GetNode().SetActive(true);
    txIcon->Show(Utility::Text::Format("egg_{0}", egg.f_EggItemID), kEggFolder);
}

const Item_t_sprite_egg* UI_Cell_Egg::EggConfig() const {
    SCRIPT_CALLABLE(UI_Cell_Egg::EggConfig);
    return eggConfig;
}

void UI_Cell_Egg::Hide() {
    PATCHABLE(UI_Cell_Egg::Hide);
    eggConfig = nullptr;
    GetNode().SetActive(false);
    txIcon->Clear();
}

void UI_Cell_Egg::OnDestroy() {
    PATCHABLE(UI_Cell_Egg::OnDestroy);
    txIcon->Clear();
}

// ---- The window

WINDOW(UI_PetIncubation, ui_pet_incubation);

void UI_PetIncubation::Create() {
    PATCHABLE_STATIC(UI_PetIncubation::Create);
    UIManager::ShowUISync(FlagOf<UI_PetIncubation>());
}

uint8_t UI_PetIncubation::UpIndexFor(int32_t chosen, uint32_t ownedBoosts, uint32_t boostsPerEgg, uint32_t eggs) {
    PATCHABLE_STATIC(UI_PetIncubation::UpIndexFor, chosen, ownedBoosts, boostsPerEgg, eggs);
    if (chosen < 0 || chosen >= UINT8_MAX) return 0;
    return uint64_t{ownedBoosts} < uint64_t{boostsPerEgg} * eggs ? 0 : static_cast<uint8_t>(chosen + 1);
}

void UI_PetIncubation::InitWndOnAwake() {
    PATCHABLE(UI_PetIncubation::InitWndOnAwake);
    WhenClicked(btnHelp, Bind(this, [] { UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetSystem); }));
    WhenClicked(btnOpenOne, Bind(this, &UI_PetIncubation::OnClickOpenOneEgg));
    WhenClicked(btnOpenTen, Bind(this, &UI_PetIncubation::OnClickOpenTenEggs));
    skipToggle->SetValueSilently(bSkip);
    skipToggle->onChange.Add(Bind(this, &UI_PetIncubation::OnSkipToggleChange));
    sViewEgg->onDragStart.Add(Bind(this, &UI_PetIncubation::OnEggPanelDragStarted));
    eggCenter = gridEggs->GetComponent<Centering>();
    eggCenter->onFinish.Add(Bind(this, &UI_PetIncubation::OnEggFinished));
    chancePrefab->SetActive(false);
    eggPrefab->SetActive(false);
    const auto up = Utility::ConvertExcel::ParseReward(Config_t_sprite_const::Instance()->First().f_UPConsumeItem);
    upLevelItem = up.value_or(ItemInfo{});
    upLevelItemConfig = Config_t_item::Instance()->GetConfig(upLevelItem.m_nItemID).Get();
    if (!upLevelItemConfig) Log::Warning("UI_PetIncubation, the pet rules name no boost for hatching");
}

void UI_PetIncubation::OnClickOpenOneEgg() {
    PATCHABLE(UI_PetIncubation::OnClickOpenOneEgg);
    OpenEgg(0);
}

void UI_PetIncubation::OnClickOpenTenEggs() {
    PATCHABLE(UI_PetIncubation::OnClickOpenTenEggs);
    OpenEgg(kOpenTen);
}

void UI_PetIncubation::OnSkipToggleChange() {
    PATCHABLE(UI_PetIncubation::OnSkipToggleChange);
    bSkip = skipToggle->Value();
}

void UI_PetIncubation::Listen(Listening& on) {
    PATCHABLE(UI_PetIncubation::Listen, on);
    on.Event(Bind(this, &UI_PetIncubation::OnOpenEggRes));
}

void UI_PetIncubation::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PetIncubation::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    if (upLevelItemConfig) {
        txUpLevelItemIcon1->Show(upLevelItemConfig->f_IconName, kItemIconFolder);
        txUpLevelItemIcon2->Show(upLevelItemConfig->f_IconName, kItemIconFolder);
    }
    lblConsumeCount->SetText(Utility::Text::FormatLocalized("{0}/每次", upLevelItem.m_nCount));
    eggConfigList.clear();
    for (const auto& egg : Config_t_sprite_egg::Instance()->Array()) {
        if (Owned(egg.f_EggItemID) > 0) eggConfigList.push_back(&egg);
    }
    const bool any = !eggConfigList.empty();
    noEggs->SetActive(!any);
    haveEggs->SetActive(any);
    if (any) {
        OnChooseChance(-1);
        ShowEggs();
        lblOwnCount->SetText(std::to_string(Owned(upLevelItem.m_nItemID)));
    }
    CheckOpenTips();
}

void UI_PetIncubation::OnReadShow() {
    PATCHABLE(UI_PetIncubation::OnReadShow);
    UIPanelBase::OnReadShow();
    // The list comes to rest on an egg after it first shows, which chooses that egg.
    if (!eggConfigList.empty()) eggCenter->Recenter();
}

void UI_PetIncubation::OnEggPanelDragStarted() {
    PATCHABLE(UI_PetIncubation::OnEggPanelDragStarted);
    lblChooseEggName->SetAlpha(0);
}

void UI_PetIncubation::OnEggFinished() {
    PATCHABLE(UI_PetIncubation::OnEggFinished);
    lblChooseEggName->SetAlpha(1);
    const Handle<Node> centered = eggCenter->Centered();
    const auto cell = centered ? centered->GetComponent<UI_Cell_Egg>() : nullptr;
    const Item_t_sprite_egg* egg = cell ? cell->EggConfig() : nullptr;
    if (!egg || egg->f_EggItemID == chooseEggId) return;
    chooseEggId = egg->f_EggItemID;
    OnChooseChance(-1);
    ShowChance(*egg);
    lblChooseEggName->SetText(egg->f_SpiritEggName());
    lblChooseEggCount->SetText(Utility::Text::Format("x{0}", Owned(chooseEggId)));
}

void UI_PetIncubation::ShowEggs() {
    PATCHABLE(UI_PetIncubation::ShowEggs);
    for (size_t k = 0; k < eggConfigList.size(); ++k) {
        if (k == listEggs.size()) listEggs.push_back(Instantiate(*eggPrefab->GetComponent<UI_Cell_Egg>(), gridEggs));
        listEggs[k]->GetNode().SetParent(gridEggs);
        listEggs[k]->Show(*eggConfigList[k]);
    }
    for (size_t k = eggConfigList.size(); k < listEggs.size(); ++k) listEggs[k]->Hide();
    gridEggs->GetComponent<Grid>()->Reposition();
}

void UI_PetIncubation::ShowChance(const Item_t_sprite_egg& egg) {
    PATCHABLE(UI_PetIncubation::ShowChance, egg);
    const std::vector<ItemInfo>& results = egg.RewardList();
    for (size_t k = 0; k < results.size(); ++k) {
        if (k == listChance.size())
            listChance.push_back(Instantiate(*chancePrefab->GetComponent<UI_Cell_IncreaseChance>(), gridChance));
        listChance[k]->Show(static_cast<int32_t>(k), results[k], this);
    }
    // Exactly this egg's results: a cell left from an egg with more would offer a result that this one lacks.
    for (size_t k = results.size(); k < listChance.size(); ++k) listChance[k]->Hide();
    gridChance->GetComponent<Grid>()->Reposition();
    chanceView->ResetPosition();
}

void UI_PetIncubation::OnChooseChance(int32_t index) {
    PATCHABLE(UI_PetIncubation::OnChooseChance, index);
    chooseChanceIndex = index;
    const bool chosen = index >= 0;
    openEgg1->SetActive(!chosen);
    openEgg2->SetActive(chosen);
    btnOpenOne->SetSpriteName(chosen ? openEggName2 : openEggName1);
    btnOpenTen->SetSpriteName(chosen ? openEggName2 : openEggName1);
    // One result at a time: the cell turned on last is the chosen one.
    for (size_t k = 0; k < listChance.size(); ++k) {
        if (std::cmp_not_equal(k, index)) listChance[k]->TurnOff();
    }
    if (chosen) SetOpenTips();
}

void UI_PetIncubation::CheckOpenTips() {
    PATCHABLE(UI_PetIncubation::CheckOpenTips);
    isOpenTips = Service<Platform::Preferences>().GetInt(kUpTipsKey) == 0;
    upTips->SetActive(isOpenTips);
}

void UI_PetIncubation::SetOpenTips() {
    PATCHABLE(UI_PetIncubation::SetOpenTips);
    if (!std::exchange(isOpenTips, false)) return;
    Service<Platform::Preferences>().SetInt(kUpTipsKey, 1);
    upTips->SetActive(false);
}

void UI_PetIncubation::OpenEgg(uint8_t openType) {
    PATCHABLE(UI_PetIncubation::OpenEgg, openType);
    if (chooseEggId == 0) return;
    const uint32_t eggs = openType == kOpenTen ? 10 : 1;
    if (Owned(chooseEggId) < eggs)
        return UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("当前{0}数量不足", NameOf(chooseEggId)));
    const uint8_t upIndex = UpIndexFor(chooseChanceIndex, Owned(upLevelItem.m_nItemID), upLevelItem.m_nCount, eggs);
    // Too few boosts still open the eggs, at the ordinary chances, after saying so.
    if (chooseChanceIndex >= 0 && upIndex == 0) {
        UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized(
            "已使用正常概率孵化幻宠，{0}数量不足", upLevelItemConfig ? upLevelItemConfig->f_Name() : ""));
    }
    Clients().CPet().SendMsgOpenEgg(chooseEggId, openType, upIndex);
}

void UI_PetIncubation::OnOpenEggRes(const Event::PetOpenEggsEventArgs& event) {
    PATCHABLE(UI_PetIncubation::OnOpenEggRes, event);
    if (bSkip) return ShowRewardUI(event.RewardList);
    m_opening.Stop();
    m_opening = StartRoutine(PlayOpenEggEffect(event.RewardList));
}

Routine UI_PetIncubation::PlayOpenEggEffect(std::vector<Client::OpenEggRewardData> results) {
    PATCHABLE_ROUTINE(UI_PetIncubation::PlayOpenEggEffect, results);
    // Down again however the routine ends: after the results, or when the window hides or goes first.
    const EmptyMaskHold mask;
    const bool boosted = chooseChanceIndex >= 0;
    Handle<Node>& effect = boosted ? openEgg1EffectObj : openEgg2EffectObj;
    if (!effect) {
        effect = boosted ? openEgg1Effect->Show("JingLing_Dan_G", kEffectFolder, false, true)
                         : openEgg2Effect->Show("JingLing_Dan_P", kEffectFolder, false, true);
    }
    AudioManager::Instance().PlayAudio("pet_open_egg", AudioChannel::Effect);
    if (effect) effect->SetActive(true);
    co_await Seconds(kOpeningSeconds);
    if (effect) effect->SetActive(false);
    ShowRewardUI(results);
}

void UI_PetIncubation::ShowCounts() {
    PATCHABLE(UI_PetIncubation::ShowCounts);
    lblChooseEggCount->SetText(Utility::Text::Format("x{0}", Owned(chooseEggId)));
    lblOwnCount->SetText(std::to_string(Owned(upLevelItem.m_nItemID)));
}

void UI_PetIncubation::ShowRewardUI(const std::vector<Client::OpenEggRewardData>& results) {
    PATCHABLE(UI_PetIncubation::ShowRewardUI, results);
    ShowCounts();
    UI_EggRewardWnd::CreateUI(results);
}

void UI_PetIncubation::ClearUpIcons() {
    PATCHABLE(UI_PetIncubation::ClearUpIcons);
    txUpLevelItemIcon1->Clear();
    txUpLevelItemIcon2->Clear();
}

void UI_PetIncubation::OnHideWnd() {
    PATCHABLE(UI_PetIncubation::OnHideWnd);
    m_opening.Stop();
    UIPanelBase::OnHideWnd();
    chooseChanceIndex = -1;
    chooseEggId = 0;
    ClearUpIcons();
    for (const auto& cell : listEggs) {
        cell->GetNode().SetParent(eggPrefab->Parent());
        cell->Hide();
    }
    openEgg1Effect->Clear();
    openEgg2Effect->Clear();
    for (Handle<Node>* effect : {&openEgg1EffectObj, &openEgg2EffectObj}) {
        if (*effect) (*effect)->Destroy();
        *effect = {};
    }
}

void UI_PetIncubation::OnDestroy() {
    PATCHABLE(UI_PetIncubation::OnDestroy);
    ClearUpIcons();
    UIPanelBase::OnDestroy();
}

}  // namespace Modules::UI
