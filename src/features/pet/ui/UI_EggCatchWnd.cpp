/*
 * Runs the egg-catching panel from scene events: coming near an egg opens it, leaving the egg or
 * an answer to a catch closes it. Show fills the glove cells when the kind of egg changes, and a
 * clicked cell reports back through IHandler to OnChooseGlove, which holds the choice. The catch
 * button checks the player's state and the glove count, walks her to the egg and sends the request
 * on arrival. The count is cached between calls of ReadCount.
 */
#include "features/pet/ui/UI_EggCatchWnd.h"

#include "commons/items/ClientItem.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/mall/ClientMall.h"
#include "features/mall/ui/UI_QuickBuyWnd.h"
#include "features/pet/ClientPet.h"
#include "features/room/ClientRoom.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/things/EggData.h"
#include "scene/things/PickUpEvents.h"
#include "scene/units/SceneFlagBase.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {

using namespace Event;

REFLECT(UI_Cell_EggCatchGlove);
REFLECT(UI_EggCatchWnd);

namespace {

constexpr std::string_view kIconFolder = "ItemIcon/";

std::string CountText(uint32_t count) {
    return Utility::Text::FormatLocalized("x{0}", count);
}

}  // namespace

// ---- A glove

void UI_Cell_EggCatchGlove::OnCreate() {
    PATCHABLE(UI_Cell_EggCatchGlove::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_EggCatchGlove::OnClickChoose));
}

void UI_Cell_EggCatchGlove::Init(uint32_t itemId, uint8_t index, IHandler* owner) {
    PATCHABLE(UI_Cell_EggCatchGlove::Init, itemId, index, owner);
    handler = owner;
    gloveIndex = index;
    // Kept even when null: RefreshCount and OnClickChoose test it, so a cell without an item row
    // shows a count of 0, is not marked as chosen and ignores clicks.
    itemConfig = Config_t_item::Instance()->GetConfig(itemId);
    // Cleared before the row is checked, so that a cell filled again does not keep the earlier
    // glove's icon.
    txIcon->Clear();
    if (!itemConfig) {
        lblName->SetText("");
        return Log::Error("Glove {} has no item row", itemId);
    }
    txIcon->Show(itemConfig->f_IconName, kIconFolder);
    lblName->SetText(itemConfig->f_Name());
}

void UI_Cell_EggCatchGlove::RefreshCount(uint32_t chosenItemId) {
    PATCHABLE(UI_Cell_EggCatchGlove::RefreshCount, chosenItemId);
    chooseObj->SetActive(itemConfig && chosenItemId == itemConfig->f_ItemID);
    lblCount->SetText(CountText(itemConfig ? Clients().CItem().GetItemAllCount(itemConfig->f_ItemID) : 0));
}

void UI_Cell_EggCatchGlove::OnClickChoose() {
    PATCHABLE(UI_Cell_EggCatchGlove::OnClickChoose);
    if (handler && itemConfig) handler->OnChooseGlove(itemConfig->f_ItemID, gloveIndex);
}

void UI_Cell_EggCatchGlove::OnDestroy() {
    PATCHABLE(UI_Cell_EggCatchGlove::OnDestroy);
    if (txIcon) txIcon->Clear();
}

// ---- The panel

void UI_EggCatchWnd::OnCreate() {
    PATCHABLE(UI_EggCatchWnd::OnCreate);
    WhenClicked(btnCatch, Bind(this, &UI_EggCatchWnd::OnClickCatch));
    WhenClicked(btnChange, Bind(this, &UI_EggCatchWnd::OnClickChangeGlove));
    WhenClicked(btnCloseGlove, Bind(this, &UI_EggCatchWnd::OnClickCloseGloveWnd));
    // The panel follows the eggs for as long as it lives, shown or not.
    m_subscriber = MakeOwned<Object>();
    // The handlers capture the panel itself but are bound to m_subscriber, which OnDestroy lets
    // go, since they must not outlive the panel.
    Events().Subscribe<ChangeNearbyEggStateEventArgs>(Bind(
        m_subscriber.get(), [this](const ChangeNearbyEggStateEventArgs& event) { OnChangeNearbyEggState(event); }));
    Events().Subscribe<PetCatchEggResEventArgs>(Bind(m_subscriber.get(), [this] { OnCatchEggRes(); }));
    CloseWnd();
}

void UI_EggCatchWnd::OnEnable() {
    PATCHABLE(UI_EggCatchWnd::OnEnable);
    // The common window shows again. The scene tells only of coming near an egg and of leaving it, so a player still
    // standing by the egg that it last told of, after a window over the scene has closed, has the panel back; in a
    // scene of its own, whose eggs are others, she has yet to come near one.
    CloseWnd();
    if (nearEgg) Show(nearEgg);
}

void UI_EggCatchWnd::OnDestroy() {
    PATCHABLE(UI_EggCatchWnd::OnDestroy);
    m_subscriber.reset();
    if (txCatchIcon) txCatchIcon->Clear();
}

void UI_EggCatchWnd::OnChangeNearbyEggState(const ChangeNearbyEggStateEventArgs& event) {
    PATCHABLE(UI_EggCatchWnd::OnChangeNearbyEggState, event);
    // Noted apart from eggData, which CloseWnd empties: OnEnable needs this one to open the panel
    // again.
    nearEgg = event.IsNearbyEgg ? event.Egg : nullptr;
    if (event.IsNearbyEgg) return Show(event.Egg);
    CloseWnd();
}

void UI_EggCatchWnd::OnCatchEggRes() {
    PATCHABLE(UI_EggCatchWnd::OnCatchEggRes);
    CloseWnd();
}

void UI_EggCatchWnd::Show(Handle<EggData> egg) {
    PATCHABLE(UI_EggCatchWnd::Show, egg);
    // An egg without a catch row is ignored, as the gloves come from that row.
    if (!egg || !egg->catchConfig) return;
    eggData = egg;
    pos = egg->pos;
    root->SetActive(true);
    gloveRoot->SetActive(false);
    const Item_t_sprite_catch& row = *egg->catchConfig;
    // Another kind of egg has gloves of its own; the place of the chosen one stays.
    if (!isInit || row.f_CatchEggID != shownCatchEggID) {
        // The flag tells a panel that was never filled from one filled for row 0, the value that
        // shownCatchEggID starts with.
        isInit = true;
        FillGloves(row);
        return;
    }
    // The gloves stay as they are for the same kind of egg, but the number owned may have changed
    // since the last showing.
    ReadCount();
}

void UI_EggCatchWnd::FillGloves(const Item_t_sprite_catch& row) {
    PATCHABLE(UI_EggCatchWnd::FillGloves, row);
    shownCatchEggID = row.f_CatchEggID;
    const auto gloves = row.GloveArray();
    for (size_t i = 0; i < gloveArray.size(); ++i) {
        const bool has = i < gloves.size() && gloves[i];
        // A place without a glove loses its cell. The index given to a cell is its place in the
        // row, gaps included, because the catch request is built from that place.
        gloveArray[i]->GetNode().SetActive(has);
        if (has) gloveArray[i]->Init(gloves[i]->m_nItemID, static_cast<uint8_t>(i), this);
    }
    // With the third place chosen (index 2), a kind that has a glove there keeps index 2 but takes
    // its own item id for it; a kind whose third place is empty falls back to index 0.
    uint8_t index = chooseGloveIndex < gloves.size() && gloves[chooseGloveIndex] ? chooseGloveIndex : 0;
    if (!gloves[index]) return Log::Error("Egg {} has no first glove", row.f_CatchEggID);
    OnChooseGlove(gloves[index]->m_nItemID, index);
}

void UI_EggCatchWnd::CloseWnd() {
    PATCHABLE(UI_EggCatchWnd::CloseWnd);
    root->SetActive(false);
    // Without an egg the catch button finds no flag to walk to. The chosen glove is kept for the
    // next egg.
    eggData = nullptr;
}

// Called by a cell's click and by FillGloves alike, so that id, index, count and icon change
// together on both paths.
void UI_EggCatchWnd::OnChooseGlove(uint32_t itemId, uint8_t index) {
    PATCHABLE(UI_EggCatchWnd::OnChooseGlove, itemId, index);
    // Set before ReadCount, which looks up this id.
    chooseGloveID = itemId;
    chooseGloveIndex = index;
    gloveRoot->SetActive(false);
    ReadCount();
    // An item without a row leaves the icon empty instead of showing the glove chosen before.
    txCatchIcon->Clear();
    if (const auto item = Config_t_item::Instance()->GetConfig(itemId))
        txCatchIcon->Show(item->f_IconName, kIconFolder);
}

void UI_EggCatchWnd::ReadCount() {
    PATCHABLE(UI_EggCatchWnd::ReadCount);
    chooseGloveCount = Clients().CItem().GetItemAllCount(chooseGloveID);
    lblCount->SetText(CountText(chooseGloveCount));
}

void UI_EggCatchWnd::OnClickChangeGlove() {
    PATCHABLE(UI_EggCatchWnd::OnClickChangeGlove);
    gloveRoot->SetActive(true);
    // Counts are read at each opening of the chooser, so gloves gained or used since the last one
    // are right.
    for (const Bound<UI_Cell_EggCatchGlove>& cell : gloveArray) cell->RefreshCount(chooseGloveID);
}

void UI_EggCatchWnd::OnClickCloseGloveWnd() {
    PATCHABLE(UI_EggCatchWnd::OnClickCloseGloveWnd);
    gloveRoot->SetActive(false);
}

void UI_EggCatchWnd::OnClickCatch() {
    PATCHABLE(UI_EggCatchWnd::OnClickCatch);
    const uint32_t self = Clients().CPlayer().RoleInfo()->RoleID;
    if (Clients().CRoom().CurrRoomData().IsInAction(self)) {
        return UIMessageMgr::ShowMessageTips(Localize("当前正在互动中，请取消互动后在来捕捉"));
    }
    // Judged by the cached count; OnQuickBuyRes reads it again, so that a glove just bought passes
    // at the next press.
    if (chooseGloveCount == 0) {
        UIMessageMgr::ShowMessageTips(Localize("当前道具不足"));
        // The buying window opens only for a glove that the mall has; otherwise the tip is all the
        // player gets.
        if (Clients().CMall().GetGoodsByID(chooseGloveID)) {
            UI_QuickBuyWnd::CreateWnd(chooseGloveID, 1, Bind(this, &UI_EggCatchWnd::OnQuickBuyRes), true);
        }
        return;
    }
    const Handle<SceneBase> scene = AppInterface::SceneModule ? AppInterface::SceneModule->CurrentScene() : nullptr;
    const Handle<SceneFlagBase> flag =
        eggData && eggData->root ? eggData->root->GetComponent<SceneFlagBase>() : nullptr;
    // Without a scene, a flag on the egg's root or a spot to stand on, no walk starts and so
    // nothing is sent.
    if (!scene || !flag || !flag->NeerlyPosition) return;
    // Copied now because the walk takes time, in which another egg or glove may replace pos and
    // chooseGloveIndex.
    const uint16_t point = pos;
    // Glove types count from 1: index 0 sends 1, index 2 sends 3.
    const auto gloveType = static_cast<uint8_t>(chooseGloveIndex + 1);
    scene->ClickMoveTo(flag->NeerlyPosition->Position(),
                       Bind(this, [this, point, gloveType] { OnFinishMove(point, gloveType); }));
}

void UI_EggCatchWnd::OnFinishMove(uint16_t point, uint8_t gloveType) {
    PATCHABLE(UI_EggCatchWnd::OnFinishMove, point, gloveType);
    Clients().CPet().SendMsgCatchPet(point, gloveType);
}

void UI_EggCatchWnd::OnQuickBuyRes() {
    PATCHABLE(UI_EggCatchWnd::OnQuickBuyRes);
    ReadCount();
}

}  // namespace Modules::UI
