/// A value read from a YAML source. It remembers its file and line, so every complaint about it can point there.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Content {

/// A mistake in the content. The message starts with "file:line: ".
class SourceError : public std::runtime_error {
public:
    SourceError(std::string_view file, int line, std::string_view message);
};

/// Immutable, cheap to copy and safe to share between threads. Asking a map for a key that it lacks gives an absent
/// value: it tests false, has no items or entries, and fails with "'key' is missing" when read.
class Source {
public:
    using Entry = std::pair<std::string, Source>;

    Source();
    static Source Parse(std::string_view yaml, std::string file);

    /// False when absent or written without a value.
    explicit operator bool() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    /// Whether the value is a scalar written as a number, without quotes.
    bool IsNumber() const;

    bool Has(std::string_view key) const;
    Source operator[](std::string_view key) const;
    /// A list's items; none when the value is absent.
    const std::vector<Source>& Items() const&;
    std::vector<Source> Items() &&;
    /// A map's entries in the order written; none when the value is absent.
    const std::vector<Entry>& Entries() const&;
    std::vector<Entry> Entries() &&;
    /// A list's items, or the value itself as the only item.
    std::vector<Source> OneOrMany() const;
    /// Fails on any other key, so that a misspelt one is never silently ignored.
    void AllowKeys(const std::vector<std::string_view>& keys) const;

    const std::string& Text() const;
    /// Reads a bool, an integer (range-checked), a floating-point number, a string, or a vector of those.
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const {
        return *this ? As<T>() : std::move(fallback);
    }
    std::string Or(const char* fallback) const { return Or(std::string(fallback)); }
    /// Reads a number that must be above 0; the fallback, if given, stands in for an absent one.
    template <class T>
    T Positive(std::optional<T> fallback = std::nullopt) const {
        const T value = fallback ? Or(*fallback) : As<T>();
        if (!(value > 0)) FailExpecting("a number above 0");
        return value;
    }
    /// Reads a list of exactly `count` numbers; a single number stands for all of them.
    std::vector<float> Floats(size_t count) const;
    /// Reads one of the given words.
    template <class T>
    T Choose(std::initializer_list<std::pair<std::string_view, T>> choices) const;
    /// Unquoted numbers, `true` and `false` become JSON numbers and booleans; other scalars become strings.
    nlohmann::json ToJson() const;

    const std::string& File() const;
    int Line() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Values made by the builder itself. They report this value's place as their own.
    Source Scalar(std::string text, bool quoted = false) const;
    Source List(std::vector<Source> items) const;
    Source Map(std::vector<Entry> entries) const;
    /// This map with the entries of `overrides` added or replaced.
    Source With(const Source& overrides) const;

private:
    struct Data;
    friend class SourceParser;

    explicit Source(std::shared_ptr<const Data> data);
    bool AsBool() const;
    double AsDouble() const;
    int64_t AsSigned(int64_t min, int64_t max) const;
    uint64_t AsUnsigned(uint64_t max) const;
    [[noreturn]] void FailExpecting(std::string_view what) const;

    std::shared_ptr<const Data> m_data;
};

template <class T>
T Source::As() const {
    if constexpr (std::is_same_v<T, bool>) {
        return AsBool();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(AsDouble());
    } else if constexpr (std::is_unsigned_v<T>) {
        return static_cast<T>(AsUnsigned(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(AsSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Text();
    } else {
        if (!IsList()) FailExpecting("a list");
        T values;
        for (const Source& item : Items()) values.push_back(item.As<typename T::value_type>());
        return values;
    }
}

template <class T>
T Source::Choose(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::string words;
    for (const auto& [word, value] : choices) {
        if (word == Text()) return value;
        words.append(words.empty() ? "one of " : ", ").append(word);
    }
    FailExpecting(words);
}

}  // namespace Content
