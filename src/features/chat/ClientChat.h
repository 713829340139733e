/// The chat: the lines of every tab and the private conversations, sending by the right road with the speaking limits,
/// the horn and announcement queues, the channel filter, and the player's chat props.
///
/// Ordinary lines of the World, Current and club tabs and private lines go through the messaging service; horn lines
/// and lines that begin with "//" go to the game server. ClientChat.cpp has the tabs, sending and limits;
/// ClientChatWhisper.cpp the service's messages, private conversations and voice; ClientChatProps.cpp the props.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/DateTime.h"
#include "core/module/IClientSystem.h"
#include "data/Found.h"
#include "data/tables/Config_t_chat.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "features/chat/ChatAttachment.h"
#include "features/chat/ChatLinePool.h"
#include "features/chat/ChatRecords.h"
#include "features/chat/ChatServiceMessage.h"
#include "types/ChatPropShowType.h"
#include "types/ChatPropsType.h"
#include "types/CurrencyType.h"

namespace Engine {
class Atlas;
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class Timer;
}

namespace Modules::Network {
struct GameMsg_S2C_ChatRes;
struct GameMsg_S2C_Chat_Announce;
struct GameMsg_S2C_Chat_BuyPropsRes;
struct GameMsg_S2C_Chat_NotifyUnlockProps;
struct GameMsg_S2C_Chat_Private2Self;
struct GameMsg_S2C_Chat_SyncPropsInfo;
struct GameMsg_S2C_Chat_UsePropsRes;
}  // namespace Modules::Network

namespace Modules::Event {
struct CreateRoomSucEventArgs;
struct RoleArrivedEventArgs;
}  // namespace Modules::Event

namespace Modules::Client {

/// A chat prop as the client shows it.
struct ChatPropConfig {
    ChatPropShowType PropType = ChatPropShowType::None;
    /// An emoji set's first sticker number, its index times 100; else the index.
    uint32_t ID = 0;
    Found<const Item_t_chat> Config;
    CurrencyType CostType{};
    uint32_t Price = 0;
    /// Free for everybody.
    bool Unlocked = false;
    /// Free, but obtained in other ways than buying.
    bool IsLimited = false;

    std::string Desc() const;
    std::string Icon() const;
    std::string Res() const;
    uint32_t Order() const;

    static ChatPropConfig Create(const Item_t_chat& row);
    static std::optional<ChatPropConfig> Create(ChatPropShowType type, uint32_t index);
};

EChatPropsType ConvertChatPropType(ChatPropShowType type);
ChatPropShowType ConvertChatPropType(EChatPropsType type);

class ClientChat final : public IClientSystem {
    REFLECTED(ClientChat, IClientSystem)

    using PropConfigMap = OrderedMap<uint32_t, ChatPropConfig>;
    using AtlasHandler = Action<const std::shared_ptr<Engine::Atlas>&>;

    static constexpr int32_t RemindContentDuplicateCount = 3;
    static constexpr int32_t MaxContentDuplicateCount = 6;
    static constexpr int32_t ResetPeriodVerifyPeriod1 = 30;
    static constexpr int32_t ResetPeriodVerifyPeriod2 = 120;
    static constexpr const char* ChatSettingKey = "ChatSetting";
    /// Lines that begin with "//" skip the limits and go to the game server.
    static constexpr bool GMOpen = true;

    ClientChat();
    ~ClientChat() override;

    void Init() override;
    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;
    void Update() override;

    // ---- Tabs and their lines

    EChatShowTag GetCurrentMsgTag() const;
    static EChatShowTag GetShowTag(uint8_t channel);
    /// A new empty list when there are none; for `Private`, the conversation with `roleID`, or null when there is none.
    ChatInfoList* GetInfoListByTag(EChatShowTag tag, uint32_t roleID);
    ChatInfoList* GetCurrentInfoList(uint32_t roleID);
    static int32_t GetChatDataIndex(const ChatInfoPtr& info, const ChatInfoList* list);
    /// The `Total` list, or with the filter a new list of the lines of the tabs shown, by tab.
    ChatInfoList GetAllChatInfos(bool useFilter);
    bool FilterMatch(EChatShowTag tag) const;
    bool GetChannelFilterSetting(EChatShowTag tag) const;
    /// Stored at once.
    void ChangeChannelFilterSetting(EChatShowTag tag, bool value);
    static std::string GetChannelName(EChatShowTag tag);
    static bool IsAdminChannel(EChatShowTag tag);
    /// The oldest announcement waiting for the marquee, taken out of the queue.
    ChatInfoPtr GetOneAdminInfo();
    /// The announcement that the marquee will take next, left in the queue; null when none waits.
    ChatInfoPtr NextAdminInfo() const;
    uint32_t SelfRoleID();

    void ClearChannelInfo(EChatShowTag tag);
    void ClearDataByTag(EChatShowTag tag, uint32_t roleID);
    /// A line that came through the messaging service: its own `Channel` decides where it goes.
    void AddInfo(EChatShowTag tag, const ChatInfoPtr& info, uint32_t roleID);
    /// A line that came from the game server.
    void AddInfoByServerChannel(uint8_t channel, const ChatInfoPtr& info, uint32_t roleID);
    /// Shows a tip, and keeps it as a system line.
    void AddClientSystemTips(const std::string& tip);

    // ---- Sending

    void SendChatContent(const std::string& content, EChatFlag flag, bool isVoice);
    void SendChatContent(const std::string& content, EChatShowTag tag, EChatFlag flag, bool isVoice);
    /// `receiver` is the private partner, or none for a tab line.
    void SendChatContent(const std::string& content, const std::optional<PlayerBaseInfo>& receiver, EChatShowTag tag,
                         bool isVoice, EChatFlag flag, uint8_t emojiID);
    /// Shows a line on the current tab without sending it.
    void SendChatLocal(const std::string& content, EChatFlag flag, bool isVoice);

    bool IsShutUp() const;
    /// "N分" while muted, else empty.
    std::string GetLeftShutUpTime() const;
    /// True with the interval in seconds when the tab has one.
    bool HasSpeakLimit(EChatShowTag tag, int32_t& seconds) const;
    /// None for `Private`.
    ChannelLimitInfo* GetChannelLimitInfo(EChatShowTag tag);

    // ---- Showing a line

    /// Sets the label to the line's shown text, with blanks where `stickers` are to be drawn. Masks the line's
    /// sensitive words for good.
    std::string MergeContent(ChatInfo& info, Engine::Label& label, std::vector<StickerInfo>& stickers,
                             bool isMainScreen);
    /// Breaks the last merged text into lines near punctuation.
    void CheckContentWarp();

    EChatShowTag CurrentSelectChannel = EChatShowTag::Current;
    /// The tab to reopen the chat window on; `Max` for none.
    EChatShowTag LastSelectChannel = EChatShowTag::Max;
    /// The partner of the private line being sent.
    std::optional<PlayerBaseInfo> ReceiverRole;
    /// Ordinary lines go through the messaging service.
    bool UsingSDK = true;

    // ---- Private conversations and the messaging service's messages

    /// The player's own message, handed to the service and not yet confirmed.
    void AddTemp(const IMMessage& message);
    /// The service confirmed the send: the kept message becomes a line.
    void ChangeInfoState(uint64_t requestID);
    /// The service refused the send: the kept message is dropped and the player told.
    void FailTemp(uint64_t requestID);
    void CancelTemp(uint64_t requestID);
    void UpdateVoiceMessage(uint64_t requestID, int32_t duration);
    /// A message that the service delivered.
    void Add(const IMMessage& message);
    void AddHistory(const std::vector<IMMessage>& messages, const std::string& targetID);
    /// Silences the music while a voice message is recorded or played, and gives it back.
    void MakeAudioSilence();
    void ResetAudioVolume();

    const OrderedMap<uint32_t, WhisperChatInfoPtr>& WhisperChatInfoMapping() const;
    /// With 0, the first conversation.
    WhisperChatInfoPtr GetWhisperInfoByID(uint32_t roleID) const;
    void LoadTargetHistory(uint32_t roleID);
    void CleanUnreadMap(uint32_t roleID);
    int32_t FreshUnreadData(uint32_t roleID);
    int32_t GetAllUnreadCount() const;
    /// How many friends (or strangers) have unread lines.
    int32_t GetAllUnreadCount(bool friends) const;
    /// The unread lines of friends (or strangers).
    int32_t GetUnreadCount(bool friends) const;
    bool HasUnreadMsg() const;
    bool HasUnread(uint32_t roleID) const;
    /// The first partner with unread lines.
    std::optional<PlayerBaseInfo> GetUnreadOne() const;
    /// The message read as a line; none when its attachment says nothing usable.
    ChatInfoPtr OnGetPlayerInfo(const IMMessage& message, bool isHistory) const;
    void Convert2ChatInfo(const IMMessage& message, const Action<const ChatInfoPtr&>& callback) const;
    /// A line of the service, or a local one: blacklist, strangers, then its tab.
    void OnChatResponseTest(const ChatInfoPtr& info, const std::string& receiverID);

    /// Starts recording a voice message on the current tab, or to `receiver`.
    void SendVoice(const std::optional<PlayerBaseInfo>& receiver);
    /// Plays the voice message, or stops it when it plays. `callback` hears whether audio was playing.
    void PlayVoice(uint64_t requestID, Action<bool> callback = {});
    void OnGetVoiceComplete(const std::string& path);
    /// Does nothing: recording starts with `SendVoice`.
    void StartVoiceMessage(EChatShowTag tag, int32_t chatType, const std::string& target);

    Action<const IMMessage&> OnMessageInfoAdd;
    Action<const IMMessage&> OnMessageVoiceAdd;
    OrderedMap<uint32_t, int32_t> Unread;
    std::vector<uint32_t> getHistoryList;

    // ---- Props

    const std::map<ChatPropShowType, PropConfigMap>& ChatPropConfigs();
    const PropConfigMap& GetPropConfigsByType(ChatPropShowType type);
    std::optional<ChatPropConfig> GetChatPropConfig(uint32_t id, ChatPropShowType type);
    std::optional<ChatPropConfig> GetUsingPropByType(ChatPropShowType type);
    uint8_t GetUsingChatProp(ChatPropShowType type) const;
    uint8_t CurrUsingPropByType(EChatPropsType kind) const;
    bool IsUnLockProps(EChatPropsType kind, uint8_t id) const;
    bool IsUsingProps(EChatPropsType kind, uint8_t id) const;
    std::vector<ChatPropConfig> GetLockEmoji();
    std::vector<ChatPropConfig> GetBubbleProp() const;
    std::vector<ChatPropConfig> GetColorProp() const;
    static std::string GetPropDesc(ChatPropShowType type);
    /// Does nothing.
    void CheckDefault(ChatPropShowType type);
    const std::map<EChatPropsType, uint8_t>& UsingPropsMap() const;
    const std::map<EChatPropsType, std::vector<uint8_t>>& UnLockPropsMap() const;

    void SendChatPropChange(EChatPropsType kind, uint8_t id);
    void SendBuyChatProp(EChatPropsType kind, uint8_t id);
    void RefreshVipChatProps(uint8_t vipLevel);
    void AddVipChatProps(uint8_t vipLevel, EChatPropsType kind);

    /// Loads the atlas once and keeps it for the run.
    void GetAtlas(const std::string& atlasName, AtlasHandler callback);
    void GetBubble(const std::optional<ChatPropConfig>& config, AtlasHandler callback);
    void GetBubble(const std::optional<ChatPropConfig>& config, Engine::Sprite& sprite);
    void GetBubble(uint8_t bubbleID, AtlasHandler callback);
    void DoSendSticker(const ChatPropConfig& config);
    void Disposed();

    Action<const ChatPropConfig&> SendStickerHandler;

private:
    using TabMap = std::unordered_map<EChatShowTag, ChatInfoList, ChatChannelEnumComparer, ChatChannelEnumComparer>;

    // ClientChat.cpp
    void InitContainer();
    void CleanContainer();
    /// Makes ahead what a received line needs.
    void ReadyForLines();
    void LoadChannelFilterSetting();
    void SaveChannelFilterSetting(EChatShowTag tag) const;
    static void CheckCapacity(ChatInfoList& list);
    void AddToTotal(const ChatInfoPtr& info);
    void JoinChannelMap(const ChatInfoPtr& info);
    void Join2Channel(const ChatInfoPtr& info, EChatShowTag tag);
    void BeginTickTask();
    void StopTickTask();
    void PushHorn();
    bool CanSendContent(EChatShowTag tag, ChannelLimitInfo& limit);
    bool IsPeriodVerify(EChatShowTag tag, std::string& tip, ChannelLimitInfo& limit) const;
    bool NeedShutUp(ChannelLimitInfo& limit);
    void StartShutUp(ChannelLimitInfo& limit);
    void StopShutUp();
    Routine TickCheckSpeakLimit(EChatShowTag tag);
    void CheckContent(bool isMainScreen, ChatInfo& info);
    void OnChatResponse(const Network::GameMsg_S2C_ChatRes& msg);
    void OnSystemAnnounce(const Network::GameMsg_S2C_Chat_Announce& msg);
    void OnSendPrivateChatMsg(const Network::GameMsg_S2C_Chat_Private2Self& msg);
    void OnSceneChange();
    /// The props that the VIP level unlocks follow the level.
    void OnVipSynced();
    /// Logs the role in to the messaging service.
    void OnRoleArrived(const Event::RoleArrivedEventArgs& event);
    void ObserveDanceClubEvent();
    void UnobserveDanceClubEvent();
    void OnJoinGuild();
    void OnLeaveGuild();

    // ClientChatWhisper.cpp
    void InitWhisperData();
    void AddWhisperInfoBySelf(const ChatInfoPtr& info, uint32_t partnerID);
    void AddWhisperInfoByOther(const ChatInfoPtr& info, const PlayerBaseInfo& partner, bool unread);
    void AddHistoryWhisperInfo(const std::vector<IMMessage>& messages, uint32_t partnerID);

    // ClientChatProps.cpp
    void InitChatPropData();
    PropConfigMap& GetListByType(ChatPropShowType type);
    std::vector<ChatPropConfig> PropsOfType(ChatPropShowType type) const;
    void OnUseChatPropResponse(const Network::GameMsg_S2C_Chat_UsePropsRes& msg);
    void OnBuyChatPropResponse(const Network::GameMsg_S2C_Chat_BuyPropsRes& msg);
    void OnChatPropUnlock(const Network::GameMsg_S2C_Chat_NotifyUnlockProps& msg);
    void SyncPlayerChatProps(const Network::GameMsg_S2C_Chat_SyncPropsInfo& msg);

    std::optional<TabMap> ChatChannelMap;
    std::deque<ChatInfoPtr> HornQueue;
    std::deque<ChatInfoPtr> AnnQueue;
    Handle<Common::Timer> AutoTimer;
    std::map<EChatShowTag, bool> ChannelFilterSetting;
    std::map<EChatShowTag, int32_t> ChannelSpeak;
    std::map<EChatShowTag, ChannelLimitInfo> m_channelLimitInfo;
    TimeSpan ShutUpTimeSpan = TimeSpan::FromMinutes(30);
    bool m_isShutUp = false;
    DateTime ShutUpTimeStart;
    DateTime ShutUpTimeEnd;
    TimeSpan ShutUpTimeLeft;
    RoutineHandle m_shutUpTick;
    std::string LastSentContent;
    uint32_t selfRoleID = 0;
    std::string SB;
    std::string RetSB;

    struct PendingMessage {
        IMMessage message;
        /// The private partner it was sent to.
        std::optional<PlayerBaseInfo> partner;
    };
    OrderedMap<uint64_t, PendingMessage> TempQueue;
    /// The partner of the pending message being confirmed now.
    std::optional<PlayerBaseInfo> m_confirmedPartner;
    OrderedMap<uint32_t, WhisperChatInfoPtr> m_whisperChatInfoMapping;
    float volume = 0;
    /// Where received lines come from, and what reads their attachments; reading a message changes neither's
    /// meaning, only what storage they keep.
    mutable ChatLinePool m_linePool;
    mutable ChatAttachmentReader m_attachmentReader;
    /// A text of an attachment with its escapes undone, kept for the next.
    mutable std::string m_unescaped;

    std::map<EChatPropsType, uint8_t> UsingMap;
    std::map<EChatPropsType, std::vector<uint8_t>> UnlockMap;
    std::optional<std::map<ChatPropShowType, PropConfigMap>> chatPropConfig;
    /// The use and buy requests sent and not yet answered, oldest first: replies come in the order of the requests.
    std::deque<std::pair<EChatPropsType, uint8_t>> m_pendingUses;
    std::deque<std::pair<EChatPropsType, uint8_t>> m_pendingBuys;
    std::map<std::string, std::shared_ptr<Engine::Atlas>> AtlasMap;
    std::map<std::string, std::shared_ptr<Engine::Atlas>> BubbleAtlasMap;

    FIELDS(CurrentSelectChannel, LastSelectChannel, ReceiverRole, UsingSDK, m_isShutUp, LastSentContent, selfRoleID,
           Unread, getHistoryList, volume, UsingMap, UnlockMap)
};

}  // namespace Modules::Client
