/*
 * Sends the ranking requests and keeps what the replies bring. A hall reply rebuilds RankData,
 * with one TotalRankData per ranking that owns an avatar and borrows a name plate; a page reply
 * replaces the rows, the total and the player's own place. Each handler stores everything first
 * and then fires its event at once, so listeners read the new state from here. Hall entries are
 * shared pointers that others may hold, so they are disposed explicitly when replaced.
 */
#include "features/rank/ClientRank.h"

#include <cmath>

#include "character/Player.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "features/rank/RankEvents.h"
#include "net/NetworkModule.h"
#include "net/blocks/RankBlock.h"
#include "ui/UIModule.h"
#include "ui/billboard/PlayerRankBillboard.h"
#include "ui/billboard/UIBillboardManager.h"

namespace Modules::Client {

using namespace Network;

CLIENT_SYSTEM(ClientRank, CRank, 23);

// The avatar is built from rankInfo, not from the moved row; this works because rankInfo is
// declared before m_character and so is initialised first.
TotalRankData::TotalRankData(RankingRowInfo row)
    : rankInfo(std::move(row)),
      m_character(MakeOwned<Player>(PlayerData{.sex = rankInfo.m_aPlayerInfo.m_nSex,
                                               .defaultCloths = rankInfo.m_aPlayerInfo.m_listModelItems,
                                               .putonCloths = rankInfo.m_aPlayerInfo.m_listItems,
                                               .defaultFacialValues = rankInfo.m_aPlayerInfo.m_listFaceData})) {
    PATCHABLE_CONSTRUCTOR(TotalRankData, row);
}

TotalRankData::~TotalRankData() {
    Dispose();
}

Player* TotalRankData::character() const {
    PATCHABLE(TotalRankData::character);
    return m_character.get();
}

void TotalRankData::ShowTopUI(Handle<Camera> camera) {
    PATCHABLE(TotalRankData::ShowTopUI, camera);
    // Does nothing until the avatar's model is loaded, so it is called from the load's callback.
    if (!m_character || !m_character->ModelRoot() || !camera) return;
    const Handle<UI::UIBillboardManager> plates =
        AppInterface::UIModule ? AppInterface::UIModule->BillboardManager() : Handle<UI::UIBillboardManager>();
    // A plate already held is kept and only filled again below; without the UI module or its
    // manager there is simply no plate.
    if (!billboard_Player && plates) billboard_Player = plates->GetPlatformTop(m_character->ModelRoot(), camera);
    if (!billboard_Player) return;
    billboard_Player->Show(rankInfo.m_aPlayerInfo, *m_character->ModelRoot(), Handle<Node>(camera->GetNode()),
                           rankInfo.m_nType);
}

void TotalRankData::DestroyTopUI() {
    PATCHABLE(TotalRankData::DestroyTopUI);
    // The handle is emptied before the plate goes back, so a second call cannot recycle it twice.
    const Handle<UI::PlayerRankBillboard> plate = std::exchange(billboard_Player, {});
    if (!plate) return;
    if (AppInterface::UIModule) {
        if (const Handle<UI::UIBillboardManager> plates = AppInterface::UIModule->BillboardManager())
            plates->RecyclePlatformTopUI(plate);
    }
}

void TotalRankData::Dispose() {
    PATCHABLE(TotalRankData::Dispose);
    // The pointer is emptied as the avatar is destroyed, so character() gives null to anyone who
    // still shares this entry.
    if (m_character) std::exchange(m_character, {})->Destroy();
    DestroyTopUI();
}

void RankData::InitImageShowDataList(const std::vector<RankingRowInfo>& rows) {
    PATCHABLE(RankData::InitImageShowDataList, rows);
    ClearData();
    for (const RankingRowInfo& row : rows) {
        // A second row of one ranking replaces the first, whose avatar goes at once.
        if (const auto earlier = generalItemDataDic.find(row.m_nType); earlier != generalItemDataDic.end())
            earlier->second->Dispose();
        generalItemDataDic[row.m_nType] = std::make_shared<TotalRankData>(row);
    }
}

void RankData::ClearData() {
    PATCHABLE(RankData::ClearData);
    // Dropping the pointers would not be enough: a platform of the hall may still share an entry
    // and keep its avatar alive.
    for (const auto& [type, entry] : generalItemDataDic) entry->Dispose();
    generalItemDataDic.clear();
}

void ClientRank::Clear() {
    PATCHABLE(ClientRank::Clear);
    currRankData.ClearData();
}

uint32_t ClientRank::CurrMyValue() const {
    SCRIPT_CALLABLE(ClientRank::CurrMyValue);
    return currMyValue;
}

// Place 0 stands for not ranked; place 7 gives "NO.7".
std::string ClientRank::CurrMyRank() const {
    PATCHABLE(ClientRank::CurrMyRank);
    if (currMyRank == 0) return Localize("未上榜");
    return Utility::Text::FormatLocalized("NO.{0}", currMyRank);
}

uint16_t ClientRank::CurrTotalCount() const {
    SCRIPT_CALLABLE(ClientRank::CurrTotalCount);
    return currTotalCount;
}

int32_t ClientRank::TotalPages() const {
    PATCHABLE(ClientRank::TotalPages);
    // Floating division with floor makes an empty ranking -1, where integer division would give 0.
    // With 20 rows a page, 20 rows give 0 and 21 give 1.
    return int32_t(std::floor((int32_t(currTotalCount) - 1) / double(PerPageMaxCount)));
}

const std::vector<RankItemData>& ClientRank::CurrRankItemDataList() const {
    PATCHABLE(ClientRank::CurrRankItemDataList);
    return currRankItemDataList;
}

// The writable form lets a caller mark rows as selected; the marks last until the next page reply.
std::vector<RankItemData>& ClientRank::CurrRankItemDataList() {
    PATCHABLE(ClientRank::CurrRankItemDataList);
    return currRankItemDataList;
}

const RankData& ClientRank::CurrRankData() const {
    SCRIPT_CALLABLE(ClientRank::CurrRankData);
    return currRankData;
}

void ClientRank::ResetPageData() {
    PATCHABLE(ClientRank::ResetPageData);
    currPage = 0;
    // With no total, TotalPages gives -1 until the next reply.
    currTotalCount = 0;
}

void ClientRank::SendGetHallRank(ERankingDetailType period) {
    PATCHABLE(ClientRank::SendGetHallRank, period);
    Net().SendMsgGetHallRank(Masked, uint8_t(period), Bind(this, &ClientRank::GetHallRankRes));
}

void ClientRank::SendGetRankData(ERankingDetailType period, ERankingType type, int count, int page) {
    PATCHABLE(ClientRank::SendGetRankData, period, type, count, page);
    // The reply does not say which page it holds, so the requested page travels with the callback.
    // The casts need a count up to 255 and a page up to 65535.
    Net().SendMsgGetRankData(Masked, uint8_t(period), type, uint8_t(count), uint16_t(page),
                             WithContext(Bind(this, &ClientRank::GetRankDataRes), page));
}

void ClientRank::GetHallRankRes(const GameMsg_S2C_Ranking_GetHallRes& msg) {
    PATCHABLE(ClientRank::GetHallRankRes, msg);
    currRankData.InitImageShowDataList(msg.m_listRowInfo);
    Events().FireNow(this, Event::GetHallRankResEventArgs::Create());
}

void ClientRank::GetRankDataRes(const GameMsg_S2C_Ranking_GetDataRes& msg, int page) {
    PATCHABLE(ClientRank::GetRankDataRes, msg, page);
    currPage = page;
    // References to the old rows end here, so listeners must fetch the rows again after the event.
    currRankItemDataList.clear();
    currTotalCount = msg.m_nTotalCount;
    currMyRank = msg.m_nMyRank;
    currMyValue = msg.m_nMyValue;
    for (const RankingRowInfo& row : msg.m_listRowInfo) currRankItemDataList.push_back({false, row});
    Events().FireNow(this, Event::GetRankDataEventArgs::Create());
}

}  // namespace Modules::Client
