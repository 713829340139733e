/*
 * Walks an attachment's text once, checking it as JSON and noting the wanted values from the first
 * two elements of the root's "data" array. Run reads one value per round and stores it through a
 * slot if its key was wanted; ReadKey or PlaceOfElement then says where the next one goes. Open
 * objects and arrays lie on an explicit stack, not in recursive calls. Texts and numbers stay
 * views into the input, escapes checked but kept until Unescape is called. A failed Read can leave
 * some values noted, so its result decides whether Sender and Line mean anything.
 */
#include "features/chat/ChatAttachment.h"

#include <limits>

#include "core/script/Patchable.h"
#include "engine/base/Utf8.h"

namespace Modules::Client {
namespace {

using Kind = AttachmentValue::Kind;
using SenderKey = ChatAttachmentReader::SenderKey;
using LineKey = ChatAttachmentReader::LineKey;

// The order must be that of SenderKey, since a name's index here is also its index in the sender's
// records.
constexpr std::array<std::string_view, static_cast<size_t>(SenderKey::Count)> kSenderKeys = {
    "m_nRoleID", "m_nSex", "m_nVIPLevel", "m_nLevel", "m_nNameColor", "m_nHeadPhoto", "m_nHeadFrame", "m_strRoleName"};
// In the order of LineKey. Names are compared byte for byte, so "time" matches and "Time" does
// not.
constexpr std::array<std::string_view, static_cast<size_t>(LineKey::Count)> kLineKeys = {
    "Channel", "Content", "BubbleID", "ColorID", "EmojiID", "IsVoice", "RequestID", "HideVip", "time"};
constexpr std::string_view kDataKey = "data";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
/// Room for the nesting and the escaped keys of any attachment that peers write, made once.
constexpr size_t kKeptLevels = 16;
// Starting sizes, not limits: deeper nesting or a longer escaped key makes the storage grow.
constexpr size_t kKeptKeyBytes = 32;

// The four characters that JSON allows between tokens; the standard isspace would also take a
// vertical tab and a form feed.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digit's value, so 'a' and 'A' both give 10, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The four hex digits of a `\u` escape, at `at`.
bool ReadUnit(const char* at, const char* end, uint32_t& unit) {
    if (end - at < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = HexDigit(at[i]);
        if (digit < 0) return false;
        // For 00e9 the unit goes 0, 0, 14 and then 14 * 16 + 9 = 233.
        unit = unit * 16 + static_cast<uint32_t>(digit);
    }
    return true;
}

// A character above 0xFFFF is escaped as two units, a high surrogate and then a low one; neither
// stands for a character alone.
bool IsHighSurrogate(uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// What a value is to the attachment, or, in a Level, what the open object or array is. Whatever is
// Other gets checked as JSON but nothing of it is noted.
enum class Place : uint8_t { Other, Top, Data, SenderRecord, LineRecord };

/// One pass through the text, noting the records' values as it meets them.
struct Walk {
    const char* at;
    const char* end;
    // The stack and the key buffer belong to the reader, so their storage outlives this walk and
    // serves the next one.
    std::vector<ChatAttachmentReader::Level>& levels;
    std::string& key;
    AttachmentRecords& records;

    void Forget() { records = AttachmentRecords(); }

    void SkipSpace() {
        while (at != end && IsSpace(*at)) ++at;
    }

    // Compares only the word's own length. In "truex" the x is refused afterwards by Run, which
    // wants a comma, a closing bracket or the end there.
    bool ReadWord(std::string_view word) {
        if (static_cast<size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    // Starts on the opening quote and ends just past the closing one; the view leaves both out.
    // Fails on a raw control character, a malformed character, a bad escape or a missing closing
    // quote.
    bool ReadText(std::string_view& text) {
        ++at;
        const char* start = at;
        while (at != end) {
            const auto byte = static_cast<unsigned char>(*at);
            if (byte == '"') {
                text = std::string_view(start, static_cast<size_t>(at - start));
                ++at;
                return true;
            }
            if (byte < 0x20) return false;
            if (byte >= 0x80) {
                // Steps over a multi-byte character as a whole; a length of 0 refuses the text.
                const size_t length = Engine::Utf8::CharacterLength(std::string_view(at, static_cast<size_t>(end - at)), 0);
                if (length == 0) return false;
                at += length;
                continue;
            }
            ++at;
            if (byte != '\\') continue;
            if (at == end) return false;
            const char escape = *at++;
            if (escape != 'u') {
                // An escaped quote is consumed here, so the loop does not take it for the end of
                // the text.
                if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos) return false;
                continue;
            }
            uint32_t unit = 0;
            if (!ReadUnit(at, end, unit) || IsLowSurrogate(unit)) return false;
            at += 4;
            if (!IsHighSurrogate(unit)) continue;
            uint32_t second = 0;
            // A high surrogate needs a low one straight after it. The 6 characters skipped below
            // are the backslash, the u and four digits.
            if (end - at < 2 || at[0] != '\\' || at[1] != 'u' || !ReadUnit(at + 2, end, second) ||
                !IsLowSurrogate(second))
                return false;
            at += 6;
        }
        return false;
    }

    bool ReadNumber(AttachmentValue& value) {
        const char* start = at;
        const bool isNegative = *at == '-';
        if (isNegative) ++at;
        if (at == end || !IsDigit(*at)) return false;
        // Nothing may follow a leading zero but a fraction or an exponent: 012 ends after the 0,
        // and Run then refuses the 1.
        if (*at == '0') {
            ++at;
        } else {
            while (at != end && IsDigit(*at)) ++at;
        }
        const char* digitsEnd = at;
        bool isWhole = true;
        if (at != end && *at == '.') {
            ++at;
            if (at == end || !IsDigit(*at)) return false;
            while (at != end && IsDigit(*at)) ++at;
            isWhole = false;
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            if (at != end && (*at == '+' || *at == '-')) ++at;
            if (at == end || !IsDigit(*at)) return false;
            while (at != end && IsDigit(*at)) ++at;
            isWhole = false;
        }
        // Fraction is the kind until the number proves to fit 64 bits, so the early returns below
        // leave it so, with its spelling in the text.
        value.kind = Kind::Fraction;
        value.text = std::string_view(start, static_cast<size_t>(at - start));
        if (!isWhole) return true;

        // A whole number too large for 64 bits reads as a fraction, as JSON readers take it.
        constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
        uint64_t magnitude = 0;
        for (const char* digit = start + (isNegative ? 1 : 0); digit != digitsEnd; ++digit) {
            const auto units = static_cast<uint64_t>(*digit - '0');
            // Tests before multiplying, as the product would wrap. With 1844674407370955161 so
            // far, a 5 still fits and gives the largest value, while a 6 lowers the bound to
            // 1844674407370955160 and ends the attempt.
            if (magnitude > (kMost - units) / 10) return true;
            magnitude = magnitude * 10 + units;
        }
        if (!isNegative) {
            value.kind = Kind::Whole;
            value.isUnsigned = true;
            value.unsignedValue = magnitude;
            return true;
        }
        // The negative range reaches one further than the positive: 9223372036854775808 fits only
        // with a minus sign. That one value is set directly below, because negating it as an
        // int64_t would overflow.
        constexpr uint64_t kMostNegative = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1;
        if (magnitude > kMostNegative) return true;
        value.kind = Kind::Whole;
        value.negative =
            magnitude == kMostNegative ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
        return true;
    }

    /// The key, its escapes undone only when it has any.
    std::string_view KeyText(std::string_view raw) {
        if (raw.find('\\') == std::string_view::npos) return raw;
        ChatAttachmentReader::Unescape(raw, key);
        return key;
    }

    /// Reads a member's key and its colon, and says where its value goes.
    bool ReadKey(Place record, Place& place, AttachmentValue*& slot) {
        place = Place::Other;
        slot = nullptr;
        std::string_view raw;
        if (at == end || *at != '"' || !ReadText(raw)) return false;
        SkipSpace();
        if (at == end || *at != ':') return false;
        ++at;
        if (record == Place::Other || record == Place::Data) return true;
        const std::string_view name = KeyText(raw);
        if (record == Place::Top) {
            // Of two "data", the last holds.
            if (name == kDataKey) {
                // Drops the shape flags along with the values, so an array of two objects followed
                // by "data": 1 is refused in the end.
                Forget();
                place = Place::Data;
            }
            return true;
        }
        if (record == Place::SenderRecord) {
            for (size_t i = 0; i < kSenderKeys.size(); ++i) {
                if (kSenderKeys[i] == name) slot = &records.sender[i];
            }
        } else {
            for (size_t i = 0; i < kLineKeys.size(); ++i) {
                if (kLineKeys[i] == name) slot = &records.line[i];
            }
        }
        return true;
    }

    // Elements from the third on are checked but not noted, and so is everything in arrays other
    // than "data".
    static Place PlaceOfElement(Place array, uint32_t index) {
        if (array != Place::Data) return Place::Other;
        if (index == 0) return Place::SenderRecord;
        if (index == 1) return Place::LineRecord;
        return Place::Other;
    }

    static Place PlaceOf(const ChatAttachmentReader::Level& level) { return static_cast<Place>(level.place); }

    bool Run() {
        bool isRootObject = false;
        // Where the next value goes, and the record's value that it is, if any.
        Place place = Place::Top;
        // Set only by ReadKey, for a wanted key of one of the two records; array elements reset it
        // to null.
        AttachmentValue* slot = nullptr;
        while (true) {
            SkipSpace();
            if (at == end) return false;
            AttachmentValue value;
            const char first = *at;
            if (first == '{' || first == '[') {
                ++at;
                value.kind = first == '{' ? Kind::Object : Kind::Array;
            } else if (first == '"') {
                if (!ReadText(value.text)) return false;
                value.kind = Kind::Text;
            } else if (first == 't' || first == 'f') {
                value.flag = first == 't';
                if (!ReadWord(value.flag ? "true" : "false")) return false;
                value.kind = Kind::Flag;
            } else if (first == 'n') {
                if (!ReadWord("null")) return false;
                value.kind = Kind::Null;
            } else if (first == '-' || IsDigit(first)) {
                if (!ReadNumber(value)) return false;
            } else {
                return false;
            }
            // Stored before the walk goes inside, so an object or array under a wanted key leaves
            // only its kind. The whole value is replaced, so nothing of an earlier duplicate
            // stays.
            if (slot) *slot = value;

            if (value.kind == Kind::Object || value.kind == Kind::Array) {
                const bool isObject = value.kind == Kind::Object;
                Place inner = Place::Other;
                if (place == Place::Top && isObject) {
                    isRootObject = true;
                    inner = Place::Top;
                } else if (place == Place::Data && !isObject) {
                    records.isDataArray = true;
                    inner = Place::Data;
                } else if (place == Place::SenderRecord && isObject) {
                    records.isSenderObject = true;
                    inner = Place::SenderRecord;
                } else if (place == Place::LineRecord && isObject) {
                    records.isLineObject = true;
                    inner = Place::LineRecord;
                }
                // Pushed even when empty, and popped again below. The count starts at 0, the index
                // of the first element.
                levels.push_back({.isObject = isObject, .place = static_cast<uint8_t>(inner)});
                SkipSpace();
                if (at == end) return false;
                // Not empty: the outer loop reads the first value. A comma here is refused, being
                // neither a key nor the start of a value.
                if (*at != (isObject ? '}' : ']')) {
                    if (isObject) {
                        if (!ReadKey(inner, place, slot)) return false;
                    } else {
                        place = PlaceOfElement(inner, 0);
                        slot = nullptr;
                    }
                    continue;
                }
                ++at;
                levels.pop_back();
            }

            // After a value: the next member or element of the innermost open one, or its end.
            while (true) {
                SkipSpace();
                // A zero byte ends the text, as JSON readers that also read C strings take it.
                if (levels.empty()) {
                    return (at == end || *at == '\0') && isRootObject && records.isDataArray &&
                           records.isSenderObject && records.isLineObject;
                }
                if (at == end) return false;
                ChatAttachmentReader::Level& level = levels.back();
                if (*at == ',') {
                    ++at;
                    // The count becomes the index of the element after the comma, so the first
                    // comma in "data" leads to index 1, the line's record.
                    ++level.count;
                    if (level.isObject) {
                        SkipSpace();
                        // A comma before the closing brace fails here, since a key must start with
                        // a quote; in an array the outer loop refuses the bracket.
                        if (!ReadKey(PlaceOf(level), place, slot)) return false;
                    } else {
                        place = PlaceOfElement(PlaceOf(level), level.count);
                        slot = nullptr;
                    }
                    break;
                }
                if (*at != (level.isObject ? '}' : ']')) return false;
                ++at;
                // The closed object or array was itself a value, so the loop goes round again for
                // its parent: "}]}" takes three rounds.
                levels.pop_back();
            }
        }
    }
};

}  // namespace

ChatAttachmentReader::ChatAttachmentReader() {
    PATCHABLE_CONSTRUCTOR(ChatAttachmentReader);
    m_levels.reserve(kKeptLevels);
    m_key.reserve(kKeptKeyBytes);
}

bool ChatAttachmentReader::Read(std::string_view text) {
    PATCHABLE(ChatAttachmentReader::Read, text);
    // A walk that failed leaves its open levels behind.
    m_levels.clear();
    Walk walk{
        .at = text.data(), .end = text.data() + text.size(), .levels = m_levels, .key = m_key, .records = m_records};
    // Also drops the views into the previous text, which may be gone by now.
    walk.Forget();
    if (text.starts_with(kByteOrderMark)) walk.at += kByteOrderMark.size();
    return walk.Run();
}

const AttachmentValue& ChatAttachmentReader::Sender(SenderKey key) const {
    PATCHABLE(ChatAttachmentReader::Sender, key);
    // Passing Count throws std::out_of_range, as it is one past the last index.
    return m_records.sender.at(static_cast<size_t>(key));
}

const AttachmentValue& ChatAttachmentReader::Line(LineKey key) const {
    PATCHABLE(ChatAttachmentReader::Line, key);
    return m_records.line.at(static_cast<size_t>(key));
}

void ChatAttachmentReader::Unescape(std::string_view text, std::string& out) {
    PATCHABLE_STATIC(ChatAttachmentReader::Unescape, text, out);
    // Cleared before the text is read, so the text must not be a view into the same string.
    out.clear();
    size_t at = 0;
    while (at < text.size()) {
        const size_t escape = text.find('\\', at);
        // Copies the run up to the next backslash in one go, or the whole rest when there is none.
        out.append(text.substr(at, escape == std::string_view::npos ? std::string_view::npos : escape - at));
        if (escape == std::string_view::npos || escape + 1 >= text.size()) return;
        at = escape + 2;
        switch (text[escape + 1]) {
            case 'b': out += '\b'; continue;
            case 'f': out += '\f'; continue;
            case 'n': out += '\n'; continue;
            case 'r': out += '\r'; continue;
            case 't': out += '\t'; continue;
            case 'u': break;
            // The quote, the backslash and the slash stand for themselves.
            default: out += text[escape + 1]; continue;
        }
        const char* end = text.data() + text.size();
        uint32_t unit = 0;
        // A cut or malformed escape ends the output, keeping what came before it. Texts that Read
        // accepted hold none.
        if (!ReadUnit(text.data() + at, end, unit)) return;
        at += 4;
        char32_t character = unit;
        uint32_t second = 0;
        if (IsHighSurrogate(unit) && at + 6 <= text.size() && text[at] == '\\' && text[at + 1] == 'u' &&
            ReadUnit(text.data() + at + 2, end, second) && IsLowSurrogate(second)) {
            // Each surrogate carries 10 bits: d83d and de00 give 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            character = 0x10000 + ((unit - 0xD800) << 10) + (second - 0xDC00);
            at += 6;
        }
        Engine::Utf8::Append(out, character);
    }
}

}  // namespace Modules::Client
