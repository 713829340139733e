/*
 * Holds the behaviour of the chat's records and turns a line's text into what a label can show.
 * Lines are shared by pointer, so trimming or clearing a conversation lets go of its pointers and
 * leaves other lists alone. The speaking record only stores and counts; the chat system decides
 * what a count or a time leads to. The layout walks the text once with a pen position and asks the
 * prop table about each possible sticker code on the way.
 */
#include "features/chat/ChatRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_chat.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Time.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "features/chat/ChatFriends.h"

namespace Modules::Client {

// ---- ChatInfo

bool ChatInfo::IsVip() const {
    PATCHABLE(ChatInfo::IsVip);
    return sender && sender->m_nVIPLevel > 0;
}

bool ChatInfo::ShowVip() const {
    PATCHABLE(ChatInfo::ShowVip);
    return IsVip() && !HideVip;
}

uint8_t ChatInfo::VipLevel() const {
    PATCHABLE(ChatInfo::VipLevel);
    return ShowVip() ? sender->m_nVIPLevel : 0;
}

bool ChatInfo::IsSelf(uint32_t selfID) const {
    PATCHABLE(ChatInfo::IsSelf, selfID);
    return sender && sender->m_nRoleID == selfID;
}

bool ChatInfo::SenderIsSelf() const {
    PATCHABLE(ChatInfo::SenderIsSelf);
    return sender && LocalRole::IsSelf(sender->m_nRoleID);
}

// Enums go out as numbers, and the ordered object keeps the keys in the sequence written here. The
// library's `dump` throws on text that is not valid UTF-8, so `Content` must not end in half a
// character.
std::string ChatInfo::ToString() const {
    PATCHABLE(ChatInfo::ToString);
    nlohmann::ordered_json json;
    json["Channel"] = static_cast<int32_t>(Channel);
    json["Content"] = Content;
    json["FlagType"] = static_cast<int32_t>(FlagType);
    json["BubbleID"] = BubbleID;
    json["ColorID"] = ColorID;
    json["EmojiID"] = EmojiID;
    json["IsVoice"] = IsVoice;
    json["VoiceDuration"] = VoiceDuration;
    json["RequestID"] = RequestID;
    json["HideVip"] = HideVip;
    json["time"] = time;
    json["IsHistory"] = IsHistory;
    return json.dump();
}

// The outer object is put together by hand, spaces included, while the two records inside come
// from `dump`. Renaming or reordering a key here changes the message that peers read.
std::string WriteChatAttachment(const PlayerBaseInfo& sender, const ChatInfo& info) {
    nlohmann::ordered_json player;
    player["m_nRoleID"] = sender.m_nRoleID;
    player["m_nSex"] = static_cast<int>(sender.m_nSex);
    player["m_nVIPLevel"] = sender.m_nVIPLevel;
    player["m_nLevel"] = sender.m_nLevel;
    player["m_nNameColor"] = sender.m_nNameColor;
    player["m_nHeadPhoto"] = sender.m_nHeadPhoto;
    player["m_nHeadFrame"] = sender.m_nHeadFrame;
    player["m_strRoleName"] = sender.m_strRoleName;
    return "{ \"data\" : [" + player.dump() + ", " + info.ToString() + "] }";
}

// ---- WhisperChatInfo

WhisperChatInfo::WhisperChatInfo(PlayerBaseInfo target) : Target(std::move(target)) {
    PATCHABLE_CONSTRUCTOR(WhisperChatInfo, target);
}

uint32_t WhisperChatInfo::RoleID() const {
    PATCHABLE(WhisperChatInfo::RoleID);
    return Target.m_nRoleID;
}

const std::string& WhisperChatInfo::Name() const {
    PATCHABLE(WhisperChatInfo::Name);
    return Target.m_strRoleName;
}

void WhisperChatInfo::Clear() {
    PATCHABLE(WhisperChatInfo::Clear);
    ChatList.clear();
}

bool WhisperChatInfo::IsFriend() const {
    PATCHABLE(WhisperChatInfo::IsFriend);
    return ChatFriends::IsFriend(Target.m_nRoleID);
}

void WhisperChatInfo::AddInfo(ChatInfoPtr info) {
    PATCHABLE(WhisperChatInfo::AddInfo, info);
    ChatList.push_back(std::move(info));
    if (ChatList.size() <= ChatCommonDef::ChatChannelMaxLine) return;
    // The 201st line brings the list down to 181, so the next trim comes only after 20 more lines
    // instead of with each one.
    ChatList.erase(ChatList.begin(), ChatList.begin() + ChatCommonDef::kChatLinesDroppedAtOnce);
}

void WhisperChatInfo::SortChatListByTime() {
    PATCHABLE(WhisperChatInfo::SortChatListByTime);
    std::ranges::stable_sort(ChatList, {}, [](const ChatInfoPtr& info) { return info->time; });
}

// With first lines at 500 here and 300 there the result is -1, so this conversation stands first.
// The emptiness tests must precede the times, since `front` on an empty list is undefined.
int WhisperChatInfo::CompareTo(const WhisperChatInfo& other) const {
    PATCHABLE(WhisperChatInfo::CompareTo, other);
    if (ChatList.empty()) return other.ChatList.empty() ? 0 : 1;
    if (other.ChatList.empty()) return -1;
    const int32_t mine = ChatList.front()->time;
    const int32_t theirs = other.ChatList.front()->time;
    return theirs < mine ? -1 : (theirs > mine ? 1 : 0);
}

std::string WhisperChatInfo::ToString() const {
    PATCHABLE(WhisperChatInfo::ToString);
    return "{ \"id\": " + std::to_string(RoleID()) + ", ";
}

// ---- ChannelLimitInfo

const std::string& ChannelLimitInfo::Content() const {
    SCRIPT_CALLABLE(ChannelLimitInfo::Content);
    return m_content;
}

bool ChannelLimitInfo::IsShutUp() const {
    SCRIPT_CALLABLE(ChannelLimitInfo::IsShutUp);
    return m_isShutUp;
}

void ChannelLimitInfo::SetShutUp(bool value) {
    SCRIPT_CALLABLE(ChannelLimitInfo::SetShutUp, value);
    m_isShutUp = value;
}

// Offering "hi" three times gives 0, 1, 2, and a different text brings it back to 0. With nothing
// stored yet, the first offer starts at 0 whatever it is.
void ChannelLimitInfo::SetContent(const std::string& content) {
    PATCHABLE(ChannelLimitInfo::SetContent, content);
    if (m_content.empty() || m_content != content) {
        m_content = content;
        DuplicateContentCounter = 0;
        return;
    }
    ++DuplicateContentCounter;
}

// The seconds are cut to whole ones: with a limit of 10, 9.9 seconds is still too early. `Time`
// stays as it is, so further calls keep resetting the counter until a line moves it on.
bool ChannelLimitInfo::CheckReset(int32_t ResetLimit, DateTime now) {
    PATCHABLE(ChannelLimitInfo::CheckReset, ResetLimit, now);
    if (static_cast<int64_t>((now - Time).TotalSeconds()) < ResetLimit) return false;
    DuplicateContentCounter = 0;
    return true;
}

// ---- Layout

namespace ChatCommonDef {
namespace {

constexpr size_t kStickerCodeLength = 4;
/// From here on, characters need no space for a line to break beside them.
constexpr char32_t kFirstWideCharacter = 0x2E80;

}  // namespace

// For "#203" the digits give 203, the set looked up is 2, and `symbolId` becomes 201. Use the
// outputs only on true: `symbolId` is already written when the set turns out to be missing.
bool CheckStickerValid(std::string_view name, uint32_t& symbolId, uint32_t& symbolNum) {
    if (Utf8::Utf16Length(name) != kStickerCodeLength) return false;
    std::string digits(name);
    std::erase(digits, '#');
    if (digits.size() != 3) return false;
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;

    symbolId = number / 100 * 100 + 1;
    const auto set = Config_t_chat::Instance()->GetConfig(number / 100, ChatPropShowType::Emoji);
    if (!set) return false;
    symbolNum = symbolId % 100;
    return set->f_Order >= symbolNum;
}

// Characters gather in `run`, which moves to `builder` at a line's end, before a sticker and at
// the end of the text. `stickers` is emptied first, but `builder` is only added to, so the caller
// clears it. Empty text leaves `builder` as it was.
void CalcStickerSize(const Engine::Label& label, std::string_view text, std::vector<StickerInfo>& stickers,
                     std::string& builder, float region) {
    stickers.clear();
    if (text.empty()) return;

    const std::u32string characters = Utf8::Decode(text);
    const float spacing = label.Spacing().x;
    const float stickerWidth = 2 * (label.Advance(U'\u3000') + spacing);
    const float lineHeight = label.LinePitch();
    float x = 0;
    float y = 0;
    // What the player wrote shows as written: only sticker codes become stickers.
    std::string run;
    // Where the last space of the run is, and how wide the word after it is so far: a Latin word that does not fit
    // goes whole to the next line, as a label wraps it. Chinese may break anywhere.
    size_t space = std::string::npos;
    float wordWidth = 0;
    bool wordIsLatin = true;
    // `run` holds raw text and goes through `Engine::Literal` as one piece; blanks and line feeds
    // are added to `builder` directly. A flushed word cannot be taken back, hence the forgotten
    // space.
    const auto flush = [&] {
        builder += Engine::Literal(run);
        run.clear();
        space = std::string::npos;
    };
    const auto endLine = [&] {
        flush();
        EndLineSingle(builder);
        y += lineHeight;
    };

    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // Control characters, line feeds among them, are skipped: the only breaks are those made
        // here.
        if (character < U' ') continue;
        if (character == U'#' && characters.size() - i >= kStickerCodeLength) {
            const std::string code = Utf8::Encode(std::u32string_view(characters).substr(i, kStickerCodeLength));
            uint32_t id = 0;
            uint32_t num = 0;
            if (CheckStickerValid(code, id, num)) {
                // Widths are rounded before the test, so with a region of 330 an end at 330.4
                // still fits and one at 330.5 breaks.
                if (std::round(x + stickerWidth) > region) {
                    endLine();
                    x = 0;
                }
                const Vec2 position{x + label.FontSize() / 1.2f, -(y + label.Spacing().y * 1.5f)};
                stickers.push_back({id, num, position, 0, code});
                flush();
                builder += ReplaceSpace;
                i += kStickerCodeLength - 1;
                x += stickerWidth;
                continue;
            }
        }
        const float glyph = label.Advance(character);
        if (glyph > 0) {
            const float width = glyph + spacing;
            if (std::round(x + width) <= region) {
                x += width;
            } else if (character == U' ') {
                // The space at the break is dropped.
                endLine();
                x = 0;
                continue;
            } else if (space != std::string::npos && wordIsLatin) {
                // The unfinished word moves down and the space before it goes. If it is 40 wide so
                // far and this character adds 8, the new line begins with the pen at 48.
                std::string word = run.substr(space + 1);
                run.resize(space);
                endLine();
                run = std::move(word);
                x = wordWidth + width;
            } else {
                // Chinese text, or a Latin word with no space before it in the run, breaks right
                // before this character.
                endLine();
                x = width;
            }
            wordWidth += width;
        }
        if (character == U' ') {
            space = run.size();
            wordWidth = 0;
            wordIsLatin = true;
        } else if (character >= kFirstWideCharacter) {
            wordIsLatin = false;
        }
        Utf8::Append(run, character);
    }
    flush();
}

void CalcVoiceMgsSize(const ChatInfo& info, std::string& builder) {
    // One blank for two seconds: 5 seconds give 2 blanks, 1 second gives none, and 90 seconds give
    // 30, while the number written stays 90.
    const uint32_t blanks = std::min(info.VoiceDuration, kLongestVoiceBlank) / 2;
    for (uint32_t i = 0; i < blanks; ++i) builder += VoiceReplaceSpace;
    builder += std::to_string(info.VoiceDuration) + "\u2033";
}

void EndLineSingle(std::string& builder) {
    if (builder.empty() || builder.back() == '\n') return;
    size_t offset = 0;
    Utf8::Next(builder, offset);
    if (offset >= builder.size()) return;
    builder += '\n';
}

}  // namespace ChatCommonDef

DateTime ChatNow() {
    return DateTime(1970, 1, 1).AddSeconds(Engine::Time::UnixNow());
}

// The two numberings differ, so a cast would not do: 8 on the wire is `Guild`, which is 4 here.
// Channel 5 and unknown bytes fall to `Total`.
EChatShowTag ShowTagOfServerChannel(uint8_t channel) {
    switch (static_cast<EChatChannel>(channel)) {
        case EChatChannel::Private: return EChatShowTag::Private;
        case EChatChannel::Current: return EChatShowTag::Current;
        case EChatChannel::Horn: return EChatShowTag::Horn;
        case EChatChannel::System: return EChatShowTag::System;
        case EChatChannel::DanceGroup: return EChatShowTag::Guild;
        default: return EChatShowTag::Total;
    }
}

}  // namespace Modules::Client
