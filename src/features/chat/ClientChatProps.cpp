// The chat props: the view of the chat-prop table, the props owned and in use, using and buying them, the VIP grants,
// and the atlases of stickers and bubbles.
#include <algorithm>
#include <charconv>

#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_vip.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "features/chat/ChatEvents.h"
#include "features/chat/ChatMessages.h"
#include "features/chat/ClientChat.h"
#include "features/vip/ClientVip.h"
#include "net/NetworkModule.h"
#include "resources/loaders/UILoaders.h"
#include "ui/message/Replies.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::Client {
namespace {

using UI::UIMessageMgr;

// Factor from an emoji row's index to its config's ID: index 3 gives ID 300. The other types use
// the index itself as the ID.
constexpr uint32_t kEmojiSetSize = 100;

/// The atlases' loaders, kept for the run so that their bundles stay loaded.
std::vector<Owned<UIAtlasAssetBundleItem>>& AtlasLoaders() {
    static std::vector<Owned<UIAtlasAssetBundleItem>> loaders;
    return loaders;
}

// The owned lists are vectors used as sets. An id already in the list is left alone, so a purchase
// and a VIP grant may name the same prop in either order.
void AddOwned(std::vector<uint8_t>& owned, uint8_t id) {
    if (std::ranges::count(owned, id) == 0) owned.push_back(id);
}

}  // namespace

// ---- ChatPropConfig

EChatPropsType ConvertChatPropType(ChatPropShowType type) {
    // Stickers and emojis share one kind, so the way back is not exact: Sticker becomes the Emoji
    // kind, and the overload below turns that kind into Emoji, never into Sticker.
    switch (type) {
        case ChatPropShowType::Sticker:
        case ChatPropShowType::Emoji: return EChatPropsType::EChatPropsType_Emoji;
        case ChatPropShowType::Bubble: return EChatPropsType::EChatPropsType_Bubble;
        case ChatPropShowType::Text: return EChatPropsType::EChatPropsType_Color;
        default: return EChatPropsType::EChatPropsType_None;
    }
}

ChatPropShowType ConvertChatPropType(EChatPropsType type) {
    switch (type) {
        case EChatPropsType::EChatPropsType_Emoji: return ChatPropShowType::Emoji;
        case EChatPropsType::EChatPropsType_Bubble: return ChatPropShowType::Bubble;
        case EChatPropsType::EChatPropsType_Color: return ChatPropShowType::Text;
        default: return ChatPropShowType::None;
    }
}

std::string ChatPropConfig::Desc() const {
    PATCHABLE(ChatPropConfig::Desc);
    // A config that was not made from a row has a null Config. This getter and the three after it
    // then give an empty text or 0 instead of reading through it.
    return Config ? Config->f_Desc() : "";
}

std::string ChatPropConfig::Icon() const {
    PATCHABLE(ChatPropConfig::Icon);
    return Config ? Config->f_Icon : "";
}

std::string ChatPropConfig::Res() const {
    PATCHABLE(ChatPropConfig::Res);
    return Config ? Config->f_Resource : "";
}

uint32_t ChatPropConfig::Order() const {
    PATCHABLE(ChatPropConfig::Order);
    return Config ? Config->f_Order : 0;
}

// Builds the config from one table row. The price text holds the currency and the amount, parted
// by a comma, and the flags follow from the amount and the old description.
ChatPropConfig ChatPropConfig::Create(const Item_t_chat& row) {
    PATCHABLE_STATIC(ChatPropConfig::Create, row);
    ChatPropConfig config;
    // A row read with no price holds "1,0": gold, free.
    const std::string_view price = row.f_Price;
    const size_t comma = price.find(',');
    int32_t costType = 0;
    // With no comma, find gives npos, the largest size_t, so min makes the whole text the currency
    // and Price keeps its default. "2,50" gives currency 2 and price 50. from_chars leaves its
    // target alone when it finds no number, so costType then stays 0.
    std::from_chars(price.data(), price.data() + std::min(comma, price.size()), costType);
    if (comma != std::string_view::npos)
        std::from_chars(price.data() + comma + 1, price.data() + price.size(), config.Price);
    config.CostType = static_cast<CurrencyType>(costType);
    config.PropType = row.f_Type;
    // The view's maps are keyed by f_Index and not by this ID. The emoji with index 3 has ID 300
    // here but is found under key 3.
    config.ID = row.f_Type == ChatPropShowType::Emoji ? row.f_Index * kEmojiSetSize : row.f_Index;
    // Only the row's address is kept, and Desc, Icon, Res and Order read through it later. The row
    // must outlive every copy of this config.
    config.Config = &row;
    const bool hasDesc = !row.f_Desc_old.empty();
    // Price 0 alone does not unlock a prop. A row at price 0 with an old description is limited,
    // one without it is unlocked, and a row with a price is neither.
    config.IsLimited = config.Price == 0 && hasDesc;
    config.Unlocked = config.Price == 0 && !hasDesc;
    return config;
}

// Asks the table itself and not the view that ClientChat keeps, so it works before that view is
// built. A pair of type and index with no row gives nullopt.
std::optional<ChatPropConfig> ChatPropConfig::Create(ChatPropShowType type, uint32_t index) {
    PATCHABLE_STATIC(ChatPropConfig::Create, type, index);
    const auto row = Config_t_chat::Instance()->GetConfig(index, type);
    if (!row) return std::nullopt;
    return Create(*row);
}

// ---- The table's view

const std::map<ChatPropShowType, ClientChat::PropConfigMap>& ClientChat::ChatPropConfigs() {
    PATCHABLE(ClientChat::ChatPropConfigs);
    // The view is built on first use and kept. Both this method and GetListByType make that check,
    // so callers need no set-up call.
    if (!chatPropConfig) InitChatPropData();
    return *chatPropConfig;
}

void ClientChat::InitChatPropData() {
    PATCHABLE(ClientChat::InitChatPropData);
    // The map must exist before the rows are added: GetListByType calls back into this method
    // while chatPropConfig is empty, and would recurse without end. Calling this again drops the
    // old view, and with it any reference handed out earlier.
    chatPropConfig.emplace();
    for (const auto type :
         {ChatPropShowType::Sticker, ChatPropShowType::Emoji, ChatPropShowType::Bubble, ChatPropShowType::Text})
        (*chatPropConfig)[type];
    // Rows are filed by type and then by index. When two rows share both, the later one in the
    // table replaces the earlier.
    for (const Item_t_chat& row : Config_t_chat::Instance()->Array())
        GetListByType(row.f_Type).insert_or_assign(row.f_Index, ChatPropConfig::Create(row));
}

ClientChat::PropConfigMap& ClientChat::GetListByType(ChatPropShowType type) {
    PATCHABLE(ClientChat::GetListByType, type);
    if (!chatPropConfig) InitChatPropData();
    // operator[] adds an empty map for a type not seen yet, so this is the way in for filling the
    // view. Readers go through GetPropConfigsByType, which adds nothing.
    return (*chatPropConfig)[type];
}

const ClientChat::PropConfigMap& ClientChat::GetPropConfigsByType(ChatPropShowType type) {
    PATCHABLE(ClientChat::GetPropConfigsByType, type);
    // Returned by reference for a type without a map, so it has to be static to outlive the call.
    static const PropConfigMap empty;
    const auto& configs = ChatPropConfigs();
    const auto found = configs.find(type);
    return found == configs.end() ? empty : found->second;
}

std::optional<ChatPropConfig> ClientChat::GetChatPropConfig(uint32_t id, ChatPropShowType type) {
    PATCHABLE(ClientChat::GetChatPropConfig, id, type);
    const PropConfigMap& configs = GetPropConfigsByType(type);
    const auto found = configs.find(id);
    if (found == configs.end()) return std::nullopt;
    return found->second;
}

std::optional<ChatPropConfig> ClientChat::GetUsingPropByType(ChatPropShowType type) {
    PATCHABLE(ClientChat::GetUsingPropByType, type);
    // Sticker and Emoji lead to the same kind and therefore the same id in use, which is then
    // looked up among the rows of the type asked for. With nothing in use the id is 0, and the
    // result is the row with index 0, or nullopt if the type has none.
    return GetChatPropConfig(CurrUsingPropByType(ConvertChatPropType(type)), type);
}

uint8_t ClientChat::GetUsingChatProp(ChatPropShowType type) const {
    PATCHABLE(ClientChat::GetUsingChatProp, type);
    return CurrUsingPropByType(ConvertChatPropType(type));
}

uint8_t ClientChat::CurrUsingPropByType(EChatPropsType kind) const {
    PATCHABLE(ClientChat::CurrUsingPropByType, kind);
    const auto found = UsingMap.find(kind);
    // Gives 0 both for a kind with no entry and for a kind whose id in use is 0. IsUsingProps does
    // tell them apart.
    return found == UsingMap.end() ? 0 : found->second;
}

bool ClientChat::IsUnLockProps(EChatPropsType kind, uint8_t id) const {
    PATCHABLE(ClientChat::IsUnLockProps, kind, id);
    const auto found = UnlockMap.find(kind);
    return found != UnlockMap.end() && std::ranges::count(found->second, id) != 0;
}

bool ClientChat::IsUsingProps(EChatPropsType kind, uint8_t id) const {
    PATCHABLE(ClientChat::IsUsingProps, kind, id);
    const auto found = UsingMap.find(kind);
    // A kind with no entry is using nothing, not even id 0. After a sync, bubbles and colours do
    // have an entry, so id 0 can count as in use for them.
    return found != UsingMap.end() && found->second == id;
}

std::vector<ChatPropConfig> ClientChat::GetLockEmoji() {
    PATCHABLE(ClientChat::GetLockEmoji);
    // operator[] adds an empty owned list when the kind has none, which is why this method cannot
    // be const. With an empty list, each emoji row except index 0 comes back as locked.
    const std::vector<uint8_t>& owned = UnlockMap[EChatPropsType::EChatPropsType_Emoji];
    std::vector<ChatPropConfig> locked;
    for (const Item_t_chat& row : Config_t_chat::Instance()->Array()) {
        // Index 0 is never reported as locked, whether or not the owned list names it.
        if (row.f_Type != ChatPropShowType::Emoji || row.f_Index == 0) continue;
        if (std::ranges::count(owned, row.f_Index) == 0) locked.push_back(ChatPropConfig::Create(row));
    }
    return locked;
}

// Makes fresh configs straight from the table, in table order, and leaves the view alone. That
// lets it be const, while ChatPropConfigs may have to build the view first.
std::vector<ChatPropConfig> ClientChat::PropsOfType(ChatPropShowType type) const {
    PATCHABLE(ClientChat::PropsOfType, type);
    std::vector<ChatPropConfig> props;
    for (const Item_t_chat& row : Config_t_chat::Instance()->Array()) {
        if (row.f_Type == type) props.push_back(ChatPropConfig::Create(row));
    }
    return props;
}

std::vector<ChatPropConfig> ClientChat::GetBubbleProp() const {
    PATCHABLE(ClientChat::GetBubbleProp);
    return PropsOfType(ChatPropShowType::Bubble);
}

std::vector<ChatPropConfig> ClientChat::GetColorProp() const {
    PATCHABLE(ClientChat::GetColorProp);
    return PropsOfType(ChatPropShowType::Text);
}

void ClientChat::CheckDefault(ChatPropShowType type) {
    PATCHABLE(ClientChat::CheckDefault, type);
}

std::string ClientChat::GetPropDesc(ChatPropShowType type) {
    PATCHABLE_STATIC(ClientChat::GetPropDesc, type);
    switch (type) {
        case ChatPropShowType::Sticker:
        case ChatPropShowType::Emoji: return Localize("表情");
        case ChatPropShowType::Bubble: return Localize("气泡");
        case ChatPropShowType::Text: return Localize("文字色");
        default: return "";
    }
}

const std::map<EChatPropsType, uint8_t>& ClientChat::UsingPropsMap() const {
    SCRIPT_CALLABLE(ClientChat::UsingPropsMap);
    return UsingMap;
}

const std::map<EChatPropsType, std::vector<uint8_t>>& ClientChat::UnLockPropsMap() const {
    SCRIPT_CALLABLE(ClientChat::UnLockPropsMap);
    return UnlockMap;
}

// ---- Using and buying

void ClientChat::SendChatPropChange(EChatPropsType kind, uint8_t id) {
    PATCHABLE(ClientChat::SendChatPropChange, kind, id);
    // Only a prop that is owned and not yet in use is asked for. Other calls end here without a
    // message to the server or a word to the caller.
    if (!IsUnLockProps(kind, id) || IsUsingProps(kind, id)) return;
    // The handler of the reply reads only a result code from it, so the prop is remembered here.
    // Replies are matched to requests by order, so each message sent must add exactly one entry.
    m_pendingUses.emplace_back(kind, id);
    Net().SendMsgChangeChatProps(Network::Masked, static_cast<uint8_t>(kind), id);
}

void ClientChat::OnUseChatPropResponse(const Network::GameMsg_S2C_Chat_UsePropsRes& msg) {
    PATCHABLE(ClientChat::OnUseChatPropResponse, msg);
    if (m_pendingUses.empty()) return Log::Warning("ClientChat OnUseChatPropResponse, no use was asked for");
    const auto [kind, id] = m_pendingUses.front();
    // The entry is taken off before the code is checked, as a refused request has had its reply
    // too. Left in the queue, it would shift later replies: with bubble 3 refused and bubble 5
    // accepted, bubble 3 would be put in use.
    m_pendingUses.pop_front();
    if (!AcceptCode(static_cast<uint32_t>(msg.m_nMsgCode))) return;
    UsingMap[kind] = id;
    // Fired after UsingMap is changed, so that listeners asking for the prop in use get the new
    // one.
    Events().FireNow(this, UseChatPropEventArgs::Create(kind, id));
}

void ClientChat::SendBuyChatProp(EChatPropsType kind, uint8_t id) {
    PATCHABLE(ClientChat::SendBuyChatProp, kind, id);
    if (IsUnLockProps(kind, id) || IsUsingProps(kind, id)) return;
    // Purchases have their own queue, matched by order like the uses. Sharing one queue would let
    // a reply to a purchase take the entry of a use.
    m_pendingBuys.emplace_back(kind, id);
    Net().SendMsgBuyChatProps(Network::Masked, static_cast<uint8_t>(kind), id);
}

void ClientChat::OnBuyChatPropResponse(const Network::GameMsg_S2C_Chat_BuyPropsRes& msg) {
    PATCHABLE(ClientChat::OnBuyChatPropResponse, msg);
    if (m_pendingBuys.empty()) return Log::Warning("ClientChat OnBuyChatPropResponse, no purchase was asked for");
    const auto [kind, id] = m_pendingBuys.front();
    // Popped whatever the code says, for the same reason as with uses: a refused purchase must not
    // leave its entry for the next reply.
    m_pendingBuys.pop_front();
    if (!AcceptCode(static_cast<uint32_t>(msg.m_nMsgCode))) return;
    AddOwned(UnlockMap[kind], id);
    UIMessageMgr::ShowMessageTips(Localize("购买成功!"));
    if (kind == EChatPropsType::EChatPropsType_Bubble) AnalyticsManager::Instance().Send_GetChatProp(id);
    Events().FireNow(this, OnBuyChatPropResEventArgs::Create(kind, id));
}

void ClientChat::OnChatPropUnlock(const Network::GameMsg_S2C_Chat_NotifyUnlockProps& msg) {
    PATCHABLE(ClientChat::OnChatPropUnlock, msg);
    const auto kind = static_cast<EChatPropsType>(msg.m_nType);
    // The kind comes as a number from the server. None, Max and anything outside them is turned
    // away before operator[] below could create an owned list for it.
    if (kind <= EChatPropsType::EChatPropsType_None || kind >= EChatPropsType::EChatPropsType_Max)
        return Log::Warning("ClientChat OnChatPropUnlock, no prop kind {}", msg.m_nType);
    std::vector<uint8_t>& owned = UnlockMap[kind];
    // A prop already owned ends here, so a repeated notice neither doubles the id nor reports the
    // bubble to analytics again.
    if (std::ranges::count(owned, msg.m_nPropsID) != 0) return;
    owned.push_back(msg.m_nPropsID);
    if (kind == EChatPropsType::EChatPropsType_Bubble) AnalyticsManager::Instance().Send_GetChatProp(msg.m_nPropsID);
}

// The server's state replaces the local one: both maps are emptied first, so a prop that the
// message leaves out is no longer owned or in use, unless the VIP level grants it.
void ClientChat::SyncPlayerChatProps(const Network::GameMsg_S2C_Chat_SyncPropsInfo& msg) {
    PATCHABLE(ClientChat::SyncPlayerChatProps, msg);
    UsingMap.clear();
    for (const auto& [kind, id] : msg.m_aProps.m_mapProps) UsingMap[static_cast<EChatPropsType>(kind)] = id;
    // try_emplace fills only gaps: a bubble or colour named by the message keeps its id, a missing
    // one becomes 0. The emoji kind gets no such default.
    UsingMap.try_emplace(EChatPropsType::EChatPropsType_Bubble, 0);
    UsingMap.try_emplace(EChatPropsType::EChatPropsType_Color, 0);
    UnlockMap.clear();
    for (const auto& [kind, ids] : msg.m_aProps.m_mapUnlockID) UnlockMap[static_cast<EChatPropsType>(kind)] = ids;
    // Clearing UnlockMap threw out the VIP grants as well, so they are added again. This has to
    // come after the synced lists are assigned, since that assignment would overwrite them.
    RefreshVipChatProps(Clients().CVip().VipLevel);
}

void ClientChat::OnVipSynced() {
    // The VIP level and the prop sync may come in either order. Each of them refreshes the grants,
    // so the later one completes the owned lists.
    PATCHABLE(ClientChat::OnVipSynced);
    RefreshVipChatProps(Clients().CVip().VipLevel);
}

void ClientChat::RefreshVipChatProps(uint8_t vipLevel) {
    PATCHABLE(ClientChat::RefreshVipChatProps, vipLevel);
    AddVipChatProps(vipLevel, EChatPropsType::EChatPropsType_Emoji);
    AddVipChatProps(vipLevel, EChatPropsType::EChatPropsType_Bubble);
    AddVipChatProps(vipLevel, EChatPropsType::EChatPropsType_Color);
}

// Adds the props that the level's row lists for one kind. Ids are only ever added here: a lower
// level takes nothing away, and grants of an earlier level stay until the next sync clears the
// lists.
void ClientChat::AddVipChatProps(uint8_t vipLevel, EChatPropsType kind) {
    PATCHABLE(ClientChat::AddVipChatProps, vipLevel, kind);
    const auto row = Config_t_vip::Instance()->GetConfig(vipLevel);
    if (!row) return;
    std::string_view list;
    switch (kind) {
        case EChatPropsType::EChatPropsType_Color: list = row->f_Chat_Color; break;
        case EChatPropsType::EChatPropsType_Bubble: list = row->f_Chat_Bubble; break;
        case EChatPropsType::EChatPropsType_Emoji: list = row->f_Chat_Emoji; break;
        default: break;
    }
    std::vector<uint8_t>& owned = UnlockMap[kind];
    for (const uint8_t id : Utility::ConvertExcel::ParseByteArray(list)) AddOwned(owned, id);
}

// ---- Atlases

void ClientChat::GetAtlas(const std::string& atlasName, AtlasHandler callback) {
    PATCHABLE(ClientChat::GetAtlas, atlasName, callback);
    if (const auto cached = AtlasMap.find(atlasName); cached != AtlasMap.end()) {
        if (callback) callback(cached->second);
        return;
    }
    auto& loader = AtlasLoaders().emplace_back(MakeOwned<UIAtlasAssetBundleItem>(atlasName, false));
    loader->Load();
    if (!loader->Atlas) return Log::Error("ClientChat GetAtlas, no atlas {}", atlasName);
    // Cached before the callback runs, so a callback that asks for the same atlas again finds it
    // and starts no second load.
    AtlasMap[atlasName] = loader->Atlas;
    if (callback) callback(loader->Atlas);
}

// Works like GetAtlas with the config's resource as the name, but with a cache of its own. A name
// asked for through both methods is loaded once for each. Neither a missing config nor a failed
// load calls the callback.
void ClientChat::GetBubble(const std::optional<ChatPropConfig>& config, AtlasHandler callback) {
    PATCHABLE(ClientChat::GetBubble, config, callback);
    if (!config) return;
    const std::string atlasName = config->Res();
    if (const auto cached = BubbleAtlasMap.find(atlasName); cached != BubbleAtlasMap.end()) {
        if (callback) callback(cached->second);
        return;
    }
    auto& loader = AtlasLoaders().emplace_back(MakeOwned<UIAtlasAssetBundleItem>(atlasName, false));
    loader->Load();
    if (!loader->Atlas) return Log::Error("ClientChat GetBubble, no atlas {}", atlasName);
    BubbleAtlasMap[atlasName] = loader->Atlas;
    if (callback) callback(loader->Atlas);
}

void ClientChat::GetBubble(const std::optional<ChatPropConfig>& config, Engine::Sprite& sprite) {
    PATCHABLE(ClientChat::GetBubble, config, sprite);
    if (!config) return;
    const std::string icon = config->Icon();
    // The icon name is copied into the handler, so the handler does not depend on the config. The
    // sprite is held by reference and must still exist when the handler runs.
    GetBubble(config, Bind(&sprite, [&sprite, icon](const std::shared_ptr<Engine::Atlas>& atlas) {
                  sprite.SetAtlas(atlas);
                  sprite.SetSpriteName(icon);
              }));
}

void ClientChat::GetBubble(uint8_t bubbleID, AtlasHandler callback) {
    PATCHABLE(ClientChat::GetBubble, bubbleID, callback);
    // The row is looked up in the table on each call. An id without a row gives nullopt, which
    // ends in the overload above without a callback.
    GetBubble(ChatPropConfig::Create(ChatPropShowType::Bubble, bubbleID), std::move(callback));
}

void ClientChat::DoSendSticker(const ChatPropConfig& config) {
    PATCHABLE(ClientChat::DoSendSticker, config);
    if (SendStickerHandler) SendStickerHandler(config);
}

void ClientChat::Disposed() {
    PATCHABLE(ClientChat::Disposed);
    // Drops only the cached atlases. The loaders in AtlasLoaders stay, as do the owned and used
    // props and the pending queues. An atlas asked for after this goes through a new loader.
    AtlasMap.clear();
    BubbleAtlasMap.clear();
}

}  // namespace Modules::Client
