// The gift-code window, opened by its flag from the settings: the player types a code, and the server's answer names
// a reward whose items are shown.

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/RoleInfoData.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_gift_code_exchange.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// A click on the exchange button keeps the typed text in m_strCacheInputCode and sends it through
// the player's profile; the answer arrives later as an event bound in Listen. A non-zero MsgCode
// brings up the error mark and a message, while zero leads to the table row of RewardID, whose
// items are shown and reported to analytics. The kept text links the two halves: the answer's
// handler reports that text and does not read the input field again.
class UI_CDKey final : public UIPanelBase {
    REFLECTED(UI_CDKey, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnExchangeClick();
    void OnExchangeGiftCodeRes(const Event::ExchangeGiftCodeResEventArgs& event);

    Bound<Node> btnMask, btnExchange, errorTips;
    Bound<TextInput> input;
    FIELDS(btnMask, btnExchange, errorTips, input)

    std::string m_strCacheInputCode;
};

WINDOW(UI_CDKey, ui_cdkey);

void UI_CDKey::InitWndOnAwake() {
    PATCHABLE(UI_CDKey::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_CDKey::Close));
    WhenClicked(btnExchange, Bind(this, &UI_CDKey::OnExchangeClick));
}

void UI_CDKey::Listen(Listening& on) {
    PATCHABLE(UI_CDKey::Listen, on);
    on.Event(Bind(this, &UI_CDKey::OnExchangeGiftCodeRes));
}

void UI_CDKey::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_CDKey::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Clears the mark that a refused code may have left at an earlier showing.
    errorTips->SetActive(false);
}

void UI_CDKey::OnExchangeClick() {
    PATCHABLE(UI_CDKey::OnExchangeClick);
    // Switched off before sending, so the mark of an earlier refusal does not stand beside the new
    // attempt while its answer is awaited.
    errorTips->SetActive(false);
    // Sent as typed: the server decides what a code is.
    m_strCacheInputCode = input->Text();
    Clients().CPlayer().Profile().SendMsgExchangeGiftCode(m_strCacheInputCode);
}

void UI_CDKey::OnExchangeGiftCodeRes(const Event::ExchangeGiftCodeResEventArgs& event) {
    PATCHABLE(UI_CDKey::OnExchangeGiftCodeRes, event);
    // The code's number doubles as the key of its message: 1203 is looked up as the text "1203".
    // The kept code stays until the next click overwrites it.
    if (event.MsgCode != 0) {
        errorTips->SetActive(true);
        return UIMessageMgr::ShowMessageTips(Localize(std::to_string(event.MsgCode)));
    }
    // The server has taken the code: a reward that this client's table lacks is its own fault, not a refusal.
    const auto row = Config_t_gift_code_exchange::Instance()->GetConfig(event.RewardID);
    if (!row) return Log::Error("UI_CDKey, the gift-code table has no reward {}", event.RewardID);
    const Found<Client::RoleInfoData> role = Clients().CPlayer().RoleInfo();
    // With no role info at hand the male reward is chosen, so the window still has items to show.
    const bool isMale = !role || role->RoleSex == SexType::Boy;
    const std::vector<ItemInfo> items =
        Utility::ConvertExcel::ParseRewards(isMale ? row->f_MaleReward : row->f_FemaleReward);
    UI_ItemRewardWnd::CreateWnd(items);
    // Has to run before the kept code is cleared below, as that code is part of the report.
    AnalyticsManager::Instance().Send_ExchangeCode(m_strCacheInputCode, event.RewardID,
                                                   AnalyticsManager::TransStructs(items));
    m_strCacheInputCode.clear();
}

}  // namespace Modules::UI
