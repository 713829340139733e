/// Reads the attachment of a received message, `{ "data" : [sender, line] }`, where it lies: the values of the two
/// records are found in one pass over the text, without building a document, so that a line received once the reader
/// is warm takes no memory. It takes and refuses the same texts as a full JSON reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Modules::Client {

/// One value of a record, as it stands in the text.
struct AttachmentValue {
    enum class Kind : uint8_t { Missing, Null, Flag, Whole, Fraction, Text, Object, Array };

    Kind kind = Kind::Missing;
    bool flag = false;
    /// A whole number that is not negative; else `negative` holds it.
    bool isUnsigned = false;
    uint64_t unsignedValue = 0;
    int64_t negative = 0;
    /// A text between its quotes, its escapes still in it.
    std::string_view text;
};

/// The values of the two records that a line takes, each by its key.
struct AttachmentRecords {
    /// The sender's values that a line takes.
    enum class SenderKey : uint8_t { RoleID, Sex, VIPLevel, Level, NameColor, HeadPhoto, HeadFrame, RoleName, Count };
    /// The line's values that a received line takes.
    enum class LineKey : uint8_t {
        Channel,
        Content,
        BubbleID,
        ColorID,
        EmojiID,
        IsVoice,
        RequestID,
        HideVip,
        time,
        Count
    };

    std::array<AttachmentValue, static_cast<size_t>(SenderKey::Count)> sender{};
    std::array<AttachmentValue, static_cast<size_t>(LineKey::Count)> line{};
    bool isDataArray = false;
    bool isSenderObject = false;
    bool isLineObject = false;
};

class ChatAttachmentReader {
public:
    using SenderKey = AttachmentRecords::SenderKey;
    using LineKey = AttachmentRecords::LineKey;

    ChatAttachmentReader();

    /// True when the text is JSON whose object's "data" is an array that begins with two objects. The values stay
    /// valid while the text does.
    bool Read(std::string_view text);
    /// Missing when the record has no such key. Of keys given twice, the last.
    const AttachmentValue& Sender(SenderKey key) const;
    const AttachmentValue& Line(LineKey key) const;

    /// The text of a value of kind `Text`, its escapes undone, written over `out`, whose storage it keeps.
    static void Unescape(std::string_view text, std::string& out);

    /// Where the walk through the text is: an open object or array, and what it is of the attachment.
    struct Level {
        bool isObject = false;
        uint8_t place = 0;
        uint32_t count = 0;
    };

private:
    AttachmentRecords m_records;
    std::vector<Level> m_levels;
    std::string m_key;
};

}  // namespace Modules::Client
