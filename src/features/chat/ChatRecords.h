/// The chat's records: one line, a private conversation, a tab's speaking record, and the text layout of a line with
/// its stickers. The chat client system owns them; the chat windows read them.
///
/// A line sits in several lists at once (its tab, `Total`, a conversation) and is known by identity, so it is always
/// held by `ChatInfoPtr`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Game.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "engine/base/Math.h"
#include "engine/reflect/Fields.h"
#include "features/chat/ChatTypes.h"
#include "types/PlayerBaseInfo.h"

namespace Engine {
class Label;
}

namespace Modules::Client {

/// One chat line.
struct ChatInfo {
    virtual ~ChatInfo() = default;

    EChatShowTag Channel = EChatShowTag::Current;
    /// Empty for a line that is only a voice message.
    std::string Content;
    EChatFlag FlagType = EChatFlag::None;
    /// 0 is the default bubble, colour and no emoji.
    uint8_t BubbleID = 0;
    uint8_t ColorID = 0;
    uint8_t EmojiID = 0;
    bool IsVoice = false;
    /// Seconds.
    uint32_t VoiceDuration = 0;
    /// The messaging service's id of the message; a voice message is fetched by it.
    uint64_t RequestID = 0;
    /// None for system lines.
    std::optional<PlayerBaseInfo> sender;
    bool HideVip = false;
    /// Server seconds when the line was sent or received.
    int32_t time = 0;
    /// It came from the private history.
    bool IsHistory = false;
    FIELDS(Channel, Content, FlagType, BubbleID, ColorID, EmojiID, IsVoice, VoiceDuration, RequestID, sender, HideVip,
           time, IsHistory)

    bool IsVip() const;
    bool ShowVip() const;
    /// 0 when the sender hides the mark.
    uint8_t VipLevel() const;
    /// False while the local role is not known.
    bool SenderIsSelf() const;
    bool IsSelf(uint32_t selfID) const;

    /// The JSON of its fields but the sender, as the messaging service's attachment carries it.
    std::string ToString() const;
};

using ChatInfoPtr = std::shared_ptr<ChatInfo>;
using ChatInfoList = std::vector<ChatInfoPtr>;

/// A private conversation with one partner, oldest line first.
struct WhisperChatInfo {
    explicit WhisperChatInfo(PlayerBaseInfo target);

    PlayerBaseInfo Target;
    ChatInfoList ChatList;

    uint32_t RoleID() const;
    const std::string& Name() const;
    bool IsFriend() const;

    /// Past 200 lines, the oldest 20 go.
    void AddInfo(ChatInfoPtr info);
    /// Stable, so that lines of one second keep the order in which they came.
    void SortChatListByTime();
    /// Latest first line first; a conversation without lines after all others. Negative when this one comes first.
    int CompareTo(const WhisperChatInfo& other) const;
    void Clear();
    std::string ToString() const;
};

using WhisperChatInfoPtr = std::shared_ptr<WhisperChatInfo>;

/// What a tab remembers of the player's speaking there, for the interval and the repeated-text rule.
class ChannelLimitInfo {
public:
    EChatShowTag Channel = EChatShowTag::Max;
    /// When the last line that passed the interval was sent.
    DateTime Time;
    /// How many times in a row the same text was offered after its first offer.
    int32_t DuplicateContentCounter = 0;

    const std::string& Content() const;
    /// Counts a repeat of the text offered last, and starts again at 0 for another text.
    void SetContent(const std::string& content);
    bool IsShutUp() const;
    void SetShutUp(bool value);
    /// Resets the counter when at least `ResetLimit` whole seconds passed since `Time`.
    bool CheckReset(int32_t ResetLimit, DateTime now);

private:
    std::string m_content;
    bool m_isShutUp = false;
};

/// A gift given in a party room, as a line of its chat.
struct GiftChatInfo : ChatInfo {
    PlayerBaseInfo giftReceiver;
    Found<const Item_t_party_rewardgift> giftConfig;
    uint16_t giftCount = 0;
};

/// Where a sticker is drawn over a laid-out line.
struct StickerInfo {
    /// The first sticker of the code's set.
    uint32_t id = 0;
    uint32_t num = 0;
    /// In the label's pixels, from its top left corner; y grows downward as a negative number.
    Vec2 pos{0};
    int32_t index = 0;
    /// As it stood in the text, "#203".
    std::string name;
    FIELDS(id, num, pos, index, name)
};

/// The text layout of chat lines.
namespace ChatCommonDef {

/// The most lines a tab or a conversation keeps; past it the oldest 20 go.
inline constexpr uint8_t ChatChannelMaxLine = 200;
inline constexpr int kChatLinesDroppedAtOnce = 20;
inline constexpr const char* BBColorEndStr = "[-]";
inline constexpr const char* BBColorBlack = "[000000]";
/// Two ideographic spaces: the blank over which a sticker is drawn.
inline constexpr const char* ReplaceSpace = "\u3000\u3000";
/// One ideographic space: the unit of the blank that shows a voice message's length.
inline constexpr const char* VoiceReplaceSpace = "\u3000";
/// The longest voice message a line draws a blank for, in seconds.
inline constexpr uint32_t kLongestVoiceBlank = 60;

/// A sticker code is "#" and three digits; its set must exist in the chat-prop table and hold stickers.
bool CheckStickerValid(std::string_view name, uint32_t& symbolId, uint32_t& symbolNum);
/// Breaks `text` into lines no wider than `region` pixels at the label's font, puts a blank in place of each sticker
/// code, and says where to draw each sticker. The result goes into `builder`.
void CalcStickerSize(const Engine::Label& label, std::string_view text, std::vector<StickerInfo>& stickers,
                     std::string& builder, float region);
/// The blank that stands for a voice message's length, then its seconds: "　　5″".
void CalcVoiceMgsSize(const ChatInfo& info, std::string& builder);
/// Appends a line feed, unless the text is at most one character long or ends with one.
void EndLineSingle(std::string& builder);

}  // namespace ChatCommonDef

/// Keys of the tab maps are compared as their values.
struct ChatChannelEnumComparer {
    bool operator()(EChatShowTag x, EChatShowTag y) const { return x == y; }
    size_t operator()(EChatShowTag x) const { return static_cast<size_t>(x); }
};

/// The attachment of a message of the messaging service: `{ "data" : [sender, line] }`, the sender's record and the
/// line's. Peers read it as written, so its form never changes.
std::string WriteChatAttachment(const PlayerBaseInfo& sender, const ChatInfo& info);

/// The wall clock of the speaking limits, which moves with the game's clock.
DateTime ChatNow();

/// The tab of a line that came from the game server.
EChatShowTag ShowTagOfServerChannel(uint8_t channel);

}  // namespace Modules::Client

namespace Modules::UI {
using Client::GiftChatInfo;
}
