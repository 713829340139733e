/*
 * Turns YAML into a tree of values that each know their file and line, so that a mistake can be
 * reported where it was written. The parser copies the nodes of yaml-cpp into shared data that
 * does not change afterwards; operations that seem to modify a value build a new one at the same
 * place. Looking up a key that is not there gives an absent value rather than an error, and only a
 * reader that needs the value fails, naming the key.
 */
#include "tools/content/framework/Source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>
#include <nlohmann/json.hpp>

namespace Content {
namespace {

// Absent is a key that was not written; Empty is one written without a value. Both are false as a
// condition, but only Absent is reported as missing.
enum class Kind { Absent, Empty, Scalar, List, Map };

// The whole text must be the number, so "12px" gives nothing, and so does a value too large for T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    // from_chars accepts "inf" and "nan" for floating-point types; they are refused here.
    if (!std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

}  // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

struct Source::Data {
    Kind kind = Kind::Absent;
    std::shared_ptr<const std::string> file;
    int line = 1;
    /// A scalar's text, or the key that an absent value was asked for by.
    std::string text;
    // Keeps the quoted "12" a text in ToJson, where a plain 12 becomes a number.
    bool quoted = false;
    std::vector<Source> items;
    std::vector<Entry> entries;

    // An empty value of another kind at the same place. It is open to changes only until it is
    // wrapped in a Source.
    std::shared_ptr<Data> Sibling(Kind siblingKind) const {
        auto sibling = std::make_shared<Data>();
        sibling->kind = siblingKind;
        sibling->file = file;
        sibling->line = line;
        return sibling;
    }
};

class SourceParser {
public:
    explicit SourceParser(std::string file) : m_file(std::make_shared<const std::string>(std::move(file))) {}

    Source Parse(std::string_view yaml) const {
        try {
            return Convert(YAML::Load(std::string(yaml)), 1);
        } catch (const YAML::Exception& error) {
            // yaml-cpp counts lines from 0, messages here from 1.
            throw SourceError(*m_file, error.mark.line + 1, error.msg);
        }
    }

private:
    static constexpr int kMaxDepth = 200;

    static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

    Source Convert(const YAML::Node& node, int line, int depth = 0) const {
        // An alias is the same node again, so a list that contains its own alias would recurse
        // without end. Plain nesting deeper than 200 levels ends here too.
        if (depth > kMaxDepth) throw SourceError(*m_file, line, "an alias refers to the value that contains it");
        auto data = std::make_shared<Source::Data>();
        data->file = m_file;
        data->line = line;
        // Stays so for a null node, which none of the branches below matches.
        data->kind = Kind::Empty;
        if (node.IsScalar()) {
            data->kind = Kind::Scalar;
            data->text = node.Scalar();
            // yaml-cpp gives quoted scalars the tag "!" and plain ones "?".
            data->quoted = node.Tag() == "!";
        } else if (node.IsSequence()) {
            data->kind = Kind::List;
            for (const auto& item : node) data->items.push_back(Convert(item, LineOf(item), depth + 1));
        } else if (node.IsMap()) {
            data->kind = Kind::Map;
            data->entries = ConvertEntries(node, depth + 1);
        }
        return Source(std::move(data));
    }

    std::vector<Source::Entry> ConvertEntries(const YAML::Node& map, int depth) const {
        std::vector<Source::Entry> entries;
        std::unordered_set<std::string> seen;
        for (const auto& entry : map) {
            const int line = LineOf(entry.first);
            if (!entry.first.IsScalar()) throw SourceError(*m_file, line, "a key must be plain text; quote it");
            const std::string& key = entry.first.Scalar();
            // yaml-cpp would let a repeated key through, and one of the two values would be
            // ignored silently.
            if (!seen.insert(key).second) throw SourceError(*m_file, line, fmt::format("'{}' is given twice", key));
            // The value takes the line of its key, so one that comes from an alias is reported
            // where it is used, not where it was defined.
            entries.emplace_back(key, Convert(entry.second, line, depth));
        }
        return entries;
    }

    std::shared_ptr<const std::string> m_file;
};

// All default values share one absent piece of data, whose place reads "content:1".
Source::Source() {
    static const auto kNothing = [] {
        auto data = std::make_shared<Data>();
        data->file = std::make_shared<const std::string>("content");
        return data;
    }();
    m_data = kNothing;
}

Source::Source(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

Source Source::Parse(std::string_view yaml, std::string file) {
    return SourceParser(std::move(file)).Parse(yaml);
}

// Tells whether there is a value, not what it is: `false`, 0 and an empty list all count as true.
Source::operator bool() const {
    return m_data->kind != Kind::Absent && m_data->kind != Kind::Empty;
}

bool Source::IsScalar() const {
    return m_data->kind == Kind::Scalar;
}

bool Source::IsList() const {
    return m_data->kind == Kind::List;
}

bool Source::IsMap() const {
    return m_data->kind == Kind::Map;
}

// A quoted number does not count here, although AsDouble would read it.
bool Source::IsNumber() const {
    return IsScalar() && !m_data->quoted && ParseNumber<double>(m_data->text);
}

// True also for a key without a value. Unlike operator[], it does not fail on a text or a list but
// returns false.
bool Source::Has(std::string_view key) const {
    return std::ranges::any_of(m_data->entries, [key](const Entry& entry) { return entry.first == key; });
}

Source Source::operator[](std::string_view key) const {
    for (const auto& [name, value] : Entries()) {
        if (name == key) return value;
    }
    // The absent value takes this one's line and remembers the key for FailExpecting. As it has no
    // entries itself, lookups can be chained: in recipe["a"]["b"] a missing `a` just makes `b`
    // absent.
    auto absent = m_data->Sibling(Kind::Absent);
    absent->text = key;
    return Source(std::move(absent));
}

// An absent or empty value reads as an empty list; a value of any other kind fails.
const std::vector<Source>& Source::Items() const& {
    if (*this && !IsList()) FailExpecting("a list");
    return m_data->items;
}

// Returns a copy, because a loop over recipe["children"].Items() would otherwise refer into a
// temporary that is gone before the first pass. *this is an lvalue here, so the call picks the
// overload above and does not recurse.
std::vector<Source> Source::Items() && {
    return Items();
}

const std::vector<Source::Entry>& Source::Entries() const& {
    if (*this && !IsMap()) FailExpecting("a map of keys and values");
    return m_data->entries;
}

std::vector<Source::Entry> Source::Entries() && {
    return Entries();
}

std::vector<Source> Source::OneOrMany() const {
    // An absent or empty value has no items and gives an empty list; a text or a map becomes a
    // list of itself.
    if (!*this || IsList()) return m_data->items;
    return {*this};
}

void Source::AllowKeys(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        // Called on the value, so the error points to the line of the unknown key.
        value.Fail(fmt::format("unknown key '{}'; expected one of {}", key, fmt::join(keys, ", ")));
    }
}

const std::string& Source::Text() const {
    if (!IsScalar()) FailExpecting("a text");
    return m_data->text;
}

std::vector<float> Source::Floats(size_t count) const {
    if (IsScalar()) return std::vector<float>(count, As<float>());
    // An absent value has 0 items and so fails here for any other count.
    if (m_data->items.size() != count) FailExpecting(fmt::format("a list of {} numbers", count));
    return As<std::vector<float>>();
}

bool Source::AsBool() const {
    if (!IsScalar() || (m_data->text != "true" && m_data->text != "false")) FailExpecting("true or false");
    return m_data->text == "true";
}

double Source::AsDouble() const {
    const auto value = ParseNumber<double>(m_data->text);
    // The kind has to be checked as well, because an absent value's text is the key it was asked
    // for by, and a key such as "5" would parse.
    if (!IsScalar() || !value) FailExpecting("a number");
    return *value;
}

int64_t Source::AsSigned(int64_t min, int64_t max) const {
    const auto value = ParseNumber<int64_t>(m_data->text);
    if (IsScalar() && value && *value >= min && *value <= max) return *value;
    // Always throws, so no return is needed. "2.0" ends up here too, since a whole number must use
    // up the entire text.
    FailExpecting(fmt::format("a whole number from {} to {}", min, max));
}

uint64_t Source::AsUnsigned(uint64_t max) const {
    // For an unsigned type from_chars accepts no minus sign, so negative numbers fail rather than
    // wrap around.
    const auto value = ParseNumber<uint64_t>(m_data->text);
    if (IsScalar() && value && *value <= max) return *value;
    FailExpecting(fmt::format("a whole number from 0 to {}", max));
}

nlohmann::json Source::ToJson() const {
    if (IsList()) {
        auto list = nlohmann::json::array();
        for (const Source& item : m_data->items) list.push_back(item.ToJson());
        return list;
    }
    if (IsMap()) {
        auto map = nlohmann::json::object();
        for (const auto& [key, value] : m_data->entries) map[key] = value.ToJson();
        return map;
    }
    // Only absent and empty values are left besides scalars at this point; they become null.
    if (!IsScalar()) return nullptr;

    const std::string& text = m_data->text;
    if (m_data->quoted) return text;
    if (text == "true" || text == "false") return text == "true";
    // The order keeps whole numbers whole: 5 stays an integer, one beyond the range of int64_t is
    // tried as unsigned, and only then does a double follow, as for 0.5. What is no number remains
    // text.
    if (const auto whole = ParseNumber<int64_t>(text)) return *whole;
    if (const auto large = ParseNumber<uint64_t>(text)) return *large;
    if (const auto real = ParseNumber<double>(text)) return *real;
    return text;
}

const std::string& Source::File() const {
    return *m_data->file;
}

int Source::Line() const {
    return m_data->line;
}

void Source::Fail(std::string_view message) const {
    throw SourceError(File(), Line(), message);
}

void Source::FailExpecting(std::string_view what) const {
    // Fail throws, so each test ends the function. An absent value's text is its key, giving
    // "'top' is missing; expected a text"; a scalar's text is quoted as what was found instead.
    if (m_data->kind == Kind::Absent) Fail(fmt::format("'{}' is missing; expected {}", m_data->text, what));
    if (IsScalar()) Fail(fmt::format("expected {}, not '{}'", what, m_data->text));
    Fail(fmt::format("expected {}", what));
}

// Like List and Map below, makes a new value at this one's file and line and leaves this one as it
// is.
Source Source::Scalar(std::string text, bool quoted) const {
    auto data = m_data->Sibling(Kind::Scalar);
    data->text = std::move(text);
    data->quoted = quoted;
    return Source(std::move(data));
}

Source Source::List(std::vector<Source> items) const {
    auto data = m_data->Sibling(Kind::List);
    data->items = std::move(items);
    return Source(std::move(data));
}

Source Source::Map(std::vector<Entry> entries) const {
    auto data = m_data->Sibling(Kind::Map);
    data->entries = std::move(entries);
    return Source(std::move(data));
}

// Merges one level only: {a: 1, b: 2} with {b: 3, c: 4} gives {a: 1, b: 3, c: 4}, and a map inside
// is replaced whole. Existing keys keep their position and new ones go to the end.
Source Source::With(const Source& overrides) const {
    std::vector<Entry> merged = Entries();
    for (const Entry& entry : overrides.Entries()) {
        const auto existing = std::ranges::find(merged, entry.first, &Entry::first);
        if (existing == merged.end()) {
            merged.push_back(entry);
        } else {
            existing->second = entry.second;
        }
    }
    // The result is placed at the overrides if there are any, while each entry keeps the line it
    // came from.
    return (overrides ? overrides : *this).Map(std::move(merged));
}

}  // namespace Content
