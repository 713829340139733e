/// The local player: the role and the server's clock, the profile, the guide and the level road, and what is known of
/// other players. Each section below has its own source file.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "core/DateTime.h"
#include "core/module/IClientSystem.h"
#include "features/guide/GuideInfo.h"
#include "features/player/BeautifyInfo.h"
#include "features/player/PlayerBaseInfo.h"
#include "features/player/PlayerSwitch.h"
#include "features/player/PrimpData.h"
#include "features/player/RoleInfoData.h"
#include "features/player/VisitorInfo.h"
#include "types/CurrencyPurchaseType.h"
#include "types/CurrencyType.h"
#include "types/GuideStepSignType.h"
#include "types/ItemTypes.h"
#include "ui/window/UIFlag.h"

namespace Modules {
struct PlayerData;
struct ShowModelData;
}  // namespace Modules

namespace Modules::Event {
struct ChargeOrderResEventArgs;
struct SyncRoomFaceInfoEventArgs;
}  // namespace Modules::Event

namespace Modules::Network {
struct GameMSG_S2C_SyncBeautifyInfo;
struct GameMsg_S2C_BeautifyBuyRes;
struct GameMsg_S2C_BeautifySettingRes;
struct GameMsg_S2C_ChangeFaceInfoRes;
struct GameMsg_S2C_ChangeHeadFrameRes;
struct GameMsg_S2C_ChangeHeadPhotoRes;
struct GameMsg_S2C_ChangeLabelRes;
struct GameMsg_S2C_ChangeRoleNameRes;
struct GameMsg_S2C_ChangeRoleSignatureRes;
struct GameMsg_S2C_CreateRoleFail;
struct GameMsg_S2C_CreateRoleSuc;
struct GameMsg_S2C_CurrencyPurchaseRes;
struct GameMsg_S2C_EquipAnimCardRes;
struct GameMsg_S2C_ExchangeGiftCodeRes;
struct GameMsg_S2C_GetFirstBindRewardRes;
struct GameMsg_S2C_GetLVRewardRes;
struct GameMsg_S2C_GetPlayerShowInfoRes;
struct GameMsg_S2C_GetRoleInfoRes;
struct GameMsg_S2C_NotifyUnlockBeautify;
struct GameMsg_S2C_RefreshCurrency;
struct GameMsg_S2C_RefreshExp;
struct GameMsg_S2C_RefreshLevel;
struct GameMsg_S2C_RequireCreateRole;
struct GameMsg_S2C_SkipGuideRes;
struct GameMsg_S2C_SyncCurrencyPurchase;
struct GameMsg_S2C_SyncGuideInfoRes;
struct GameMsg_S2C_SyncLevelRoadInfo;
struct GameMsg_S2C_SyncVisitorList;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientItemData;
class ClientPlayerData;

/// What reads the role throws before the first login, unless it says otherwise.
class ClientPlayer final : public IClientSystem {
    REFLECTED(ClientPlayer, IClientSystem)

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;
    void Update() override;

    // ---- The role and the server's clock
    /// `items` has the repaint id of each body part. `CreateRoleResEventArgs` tells the outcome.
    void SendCreateRole(const std::string& roleName, SexType sexType,
                        const OrderedMap<ItemCoustum_2rdType, uint16_t>& items, const std::vector<uint8_t>& faceData);

    /// Nothing before the first login. The next login replaces it, so do not keep it.
    Found<RoleInfoData> RoleInfo() const;
    /// Takes the role that a login brings, and sets the server's clock by it.
    void SetRoleInfo(const RoleInfoData& role);
    bool IsSelf(uint32_t roleID) const;

    /// Server seconds, running on from the last synchronisation; 0 before the first login.
    int32_t SavedServerTime() const;
    void set_SavedServerTime(int32_t seconds);
    DateTime CurDtServerTime() const;
    /// Server seconds of the last midnight.
    int32_t GetTodayTime() const;

    /// The two ends of the level pushes since each was last read; 0 when there were none.
    uint32_t OldLevel();
    uint32_t NewLevel();

    /// The levels before and after the last level push. The login sets the second.
    uint16_t OriginLevel = 0;
    uint16_t NowLevel = 0;

    // ---- Currencies
    bool CheckCurrencyEnough(CurrencyType type, uint32_t count) const;
    /// Tells a player who has too little, and offers the way to more.
    bool CheckCurrencyEnoughAndTurnBuy(CurrencyType type, uint32_t price);
    /// Rounded up.
    uint32_t CurrencyToGemByCurrencyType(CurrencyType type, uint32_t count) const;
    /// Nothing for an item that is no currency. A debt counts as 0, as does everything before the first login.
    std::optional<uint32_t> BalanceOf(uint32_t itemID) const;
    /// The same as a bag record.
    std::shared_ptr<ClientItemData> GetBaseCurrencyCount(uint32_t itemID) const;
    /// Today's purchases.
    uint8_t GetCurrencyBuyCountByType(ECurrencyPurchaseType type) const;
    void SendCurrencyPurchase(ECurrencyPurchaseType type);

    // ---- Switches
    bool HasPlayerSwitchType(EPlayerSwitch type) const;
    /// An unknown switch is off.
    bool IsOpenPlayerSwitch(EPlayerSwitch type) const;
    /// Holds at once. The server hears of all changes together, two seconds after the first.
    void SetPlayerSwitch(EPlayerSwitch type, bool open);
    void SendMsgPlayerSwitch();

    // ---- Looks and photos
    PlayerBaseInfo GetSelfPlayerBaseInfo() const;
    /// Only the sex and the body parts.
    PlayerData GetSelfPlayerData() const;
    PlayerData GetDefaultPlayerData(SexType sex) const;
    PlayerData GetRandomNpcPlayerData() const;
    /// Every call refills and gives the same record.
    std::shared_ptr<ShowModelData> SelfShowModelData(bool isContainVehicle);

    void GetPhotoData();
    /// "0" stands for no photo.
    std::string GetPhotoMD5(int index) const;
    void UpdatePhotoMD5(int index, const std::string& md5);
    /// Whether that photo is also the head photo.
    bool IsHeadMD5(int index) const;

    /// The digest of each photo, beginning with the head photo.
    std::vector<std::string> PhotoList;

    // ---- The profile
    void SendMsgChangeHeadPhoto(uint8_t headPhotoID);
    void SendMsgChangeHeadFrame(uint32_t headFrameID);
    void SendChangeRoleName(const std::string& name);
    void SendMsgChangeSignature(const std::string& signature);
    void SendMsgChangeLabelGroup(uint32_t first, uint32_t second, uint32_t third);
    /// The reply leaves the role's look as it is: the room's face sync, or the caller, changes it.
    void SendChangeFaceInfo(uint16_t modelPrice, uint16_t facePrice, const std::vector<uint16_t>& modelItems,
                            const std::vector<uint8_t>& faceData);
    void SendMsgGetFirstBindReward();
    void SendMsgExchangeGiftCode(const std::string& code);

    /// Three mood labels travel as one number, with two decimal digits for each of the last two.
    static uint32_t SetLabelGroupValue(uint32_t first, uint32_t second, uint32_t third);
    static std::vector<uint32_t> GetLabelGroupList(uint32_t packed);

    std::vector<VisitorInfo> VisitorList;

    // ---- Beautify items. Id 0 takes one off.
    void SendBeautifySetting(uint32_t id, EBeautifyType type);
    void SendBeautifyBuy(uint32_t id, EBeautifyType type);
    void SendEquipAnimCard(uint32_t cardItemID);
    bool OwnNoteSkin(uint32_t id) const;
    /// A new background has a red dot until the player looks at it.
    void AddNewPrimp(uint32_t id);
    void RemoveNewPrimp(uint32_t id);
    /// The one in use first, then the owned ones, then the rest.
    void GetAllPrimpByType(std::vector<PrimpData>& list, EPrimpType type) const;

    uint32_t EquipedAnimCardId = 0;
    uint32_t EquipedBackGround = 0;
    uint32_t DanceSkinID = 0;
    std::vector<uint32_t> UnlockBackGround;
    std::vector<uint32_t> OwnerNoteSkinID;

    // ---- Other players
    /// Server seconds for which a fetched record is good.
    static constexpr int32_t PlayerDataLimitTime = 30;
    /// The players whose pages are to be returned to.
    static std::deque<uint32_t>& ShowPlayerInfoQueue();

    /// Null unless a record is at hand and still good.
    std::shared_ptr<ClientPlayerData> GetOtherPlayerInfo(uint32_t roleID) const;
    /// Answers with `GetPlayerInfoResEventArgs`; inside the call when the record is at hand.
    void GetOtherPlayerInfoAsync(uint32_t roleID);
    void SendMsgGetOtherPlayerInfo(uint32_t roleID);
    /// Answers with a `GetPlayerShowInfoResEventArgs` that names the window.
    void SendMsgGetPlayerShowInfo(uint32_t roleID, UI::UIFlag flag);

    // ---- The guide
    /// Reports a finished step, unless it is the one reported last.
    void SendGuideSyncGuideInfo(uint32_t id, EGuideStepSignType signType, ESkipGuideType skipType);
    void SendAllGuideSkip();

    GuideInfo AllGuideInfo;
    /// Of the last report.
    uint16_t CurFinishGuide = 0;
    ESkipGuideType CurSkipType = ESkipGuideType::eNormal;
    bool FinishStrongGuide = false;
    bool FinishDanceGuide = false;
    bool IsEnterGuideDance = false;
    bool HaveGuideRewardReceive = false;

    // ---- The level road
    /// Server seconds at which a finished level road hides.
    uint32_t LevelRoadHideTime() const;
    /// The levels to go until the next reward; 0 when there is none.
    int GetNextLevelRoad() const;
    /// Whether the level road is shown. Also switches the count-down to its hiding on or off.
    bool IsOpenLevelReward();
    void SetLevelRoadRedPoint();
    void SendGetLVReward();

    /// The levels up to which the rewards of the free and the paid track have been taken.
    uint16_t GotLVBasicReward = 0;
    uint16_t GotLVAdvanceReward = 0;
    /// The paid track has been bought.
    bool IsLvRecharege = false;
    /// Server seconds of the last reward.
    uint32_t LevelRoadGotTime = 0;
    bool IsShowLevelRoadTime = false;
    bool IsOpenLevelRoad = false;

private:
    struct GuideReport {
        uint16_t id = 0;
        ESkipGuideType skipType = ESkipGuideType::eNormal;
    };

    void PushMsgRequireCreateRoleHandle(const Network::GameMsg_S2C_RequireCreateRole& msg);
    void CreateRoleFailHandle(const Network::GameMsg_S2C_CreateRoleFail& msg);
    void PushMsgCreateRoleSucceedHandle(const Network::GameMsg_S2C_CreateRoleSuc& msg);
    void ReadPlayerInfo(Network::Util::ReadBuffer& packet);
    void StartBackgroundMusic();
    void OnPushMsgRefreshLevel(const Network::GameMsg_S2C_RefreshLevel& msg);
    void OnPushMsgRefreshExp(const Network::GameMsg_S2C_RefreshExp& msg);
    void ChangeExp(uint32_t exp);

    void OnPushMsgRefreshCurrency(const Network::GameMsg_S2C_RefreshCurrency& msg);
    void OnSyncCurrencyPurchase(const Network::GameMsg_S2C_SyncCurrencyPurchase& msg);
    void OnCurrencyPurchaseRes(const Network::GameMsg_S2C_CurrencyPurchaseRes& msg, ECurrencyPurchaseType type);
    void GoToCharge();

    void OnSyncRoomFaceInfo(const Event::SyncRoomFaceInfoEventArgs& event);

    void OnChangeHeadPhotoRes(const Network::GameMsg_S2C_ChangeHeadPhotoRes& msg, uint8_t headPhotoID);
    void OnChangeHeadFrameRes(const Network::GameMsg_S2C_ChangeHeadFrameRes& msg, uint32_t headFrameID);
    void OnChangeRoleNameRes(const Network::GameMsg_S2C_ChangeRoleNameRes& msg);
    void OnChangeSignatureRes(const Network::GameMsg_S2C_ChangeRoleSignatureRes& msg);
    void OnChangeLabelRes(const Network::GameMsg_S2C_ChangeLabelRes& msg, uint32_t labels);
    void OnChangeFaceInfoRes(const Network::GameMsg_S2C_ChangeFaceInfoRes& msg, uint16_t modelPrice,
                             uint16_t facePrice);
    void OnGetFirstBindRewardRes(const Network::GameMsg_S2C_GetFirstBindRewardRes& msg);
    void OnExchangeGiftCodeRes(const Network::GameMsg_S2C_ExchangeGiftCodeRes& msg);
    void OnPushMsgVisitorList(const Network::GameMsg_S2C_SyncVisitorList& msg);

    void OnPushMsgSyncBeautifyInfo(const Network::GameMSG_S2C_SyncBeautifyInfo& msg);
    void OnPushMsgUnlockBeautify(const Network::GameMsg_S2C_NotifyUnlockBeautify& msg);
    void OnBeautifySettingRes(const Network::GameMsg_S2C_BeautifySettingRes& msg);
    void OnBeautifyBuyRes(const Network::GameMsg_S2C_BeautifyBuyRes& msg);
    void OnEquipAnimCardRes(const Network::GameMsg_S2C_EquipAnimCardRes& msg, uint32_t cardItemID);
    void UnlockBeautify(EBeautifyType type, uint32_t id);

    void OnGetOtherPlayerResHandle(const Network::GameMsg_S2C_GetRoleInfoRes& msg);
    void OnGetPlayerShowInfoRes(const Network::GameMsg_S2C_GetPlayerShowInfoRes& msg);

    void StartGuide();
    void SkipRetiredGuides();
    void SendGuideSyncGuideInfoRes(const Network::GameMsg_S2C_SyncGuideInfoRes& msg);
    void FinishStrongStep(uint16_t id);
    void SendAllGuideSkipRes(const Network::GameMsg_S2C_SkipGuideRes& msg);

    void GetLvRewardRes(const Network::GameMsg_S2C_GetLVRewardRes& msg);
    void OnSyncLevelRoadInfo(const Network::GameMsg_S2C_SyncLevelRoadInfo& msg);
    void RechargeOrderBack(const Event::ChargeOrderResEventArgs& event);

    std::shared_ptr<RoleInfoData> m_RoleInfo;
    /// Real seconds since start-up when the server's time was last stored.
    double m_TimeSinceStartup = 0;
    std::vector<uint32_t> listOldLevel;
    std::vector<uint32_t> listNewLevel;
    OrderedMap<ECurrencyPurchaseType, uint8_t> dicECurrencyPurchase;
    std::shared_ptr<ShowModelData> m_ModelData;
    std::vector<uint8_t> newPrimpList;
    OrderedMap<uint32_t, std::shared_ptr<ClientPlayerData>> dicOtherPlayer;

    PlayerSwitches dicPlayerSwitch;
    /// The changes that the server has not heard of, and the game time of the first.
    PlayerSwitches recordSwitchDic;
    bool bSwitchChange = false;
    double switchChangeTime = 0;

    /// By role, the windows that wait for its look.
    OrderedMap<uint32_t, std::vector<UI::UIFlag>> m_lookAskers;
    /// Unanswered, the oldest first.
    std::deque<GuideReport> m_guideReports;

    FIELDS(OriginLevel, NowLevel, PhotoList, VisitorList, EquipedAnimCardId, EquipedBackGround, DanceSkinID,
           UnlockBackGround, OwnerNoteSkinID, AllGuideInfo, CurFinishGuide, CurSkipType, FinishStrongGuide,
           FinishDanceGuide, IsEnterGuideDance, HaveGuideRewardReceive, GotLVBasicReward, GotLVAdvanceReward,
           IsLvRecharege, LevelRoadGotTime, IsShowLevelRoadTime, IsOpenLevelRoad, dicECurrencyPurchase, dicPlayerSwitch)
};

}  // namespace Modules::Client
