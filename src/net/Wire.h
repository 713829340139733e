/// How values travel. A record's `FIELDS`, in order, are its layout in both directions.
///
/// | field                 | on the wire                                   |
/// |-----------------------|-----------------------------------------------|
/// | integer, enumeration  | little-endian, as wide as its type            |
/// | bool, float           | one byte, four bytes                          |
/// | std::string           | a 16-bit byte count, then UTF-8               |
/// | std::vector, set, map | a 16-bit count, then the elements or entries  |
/// | std::array, std::pair | the elements, with no count                   |
/// | record, shared_ptr    | the record's layout; no pointer sends a blank |
///
/// An irregular record describes itself, still once for both directions:
///
///     void Layout(auto& wire) {
///         wire(m_nType, As<uint8_t>(m_nSkill), Counted<uint32_t>(m_listIds));
///         if (m_nType == ERoomType_Party) wire(m_strRoomDec);
///     }
///
/// Where the directions differ, it has `Layout(WireReader&)` and `Layout(WireWriter&)` instead.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/reflect/Fields.h"
#include "net/GameMsgBase.h"
#include "net/ReadBuffer.h"
#include "net/WriteBuffer.h"

namespace Modules::Network {

template <class Number, class T>
struct AsField {
    T& value;
};

template <class Count, class List>
struct CountedField {
    List& list;
};

/// A field that travels at another width than it has in memory.
template <class Number, class T>
AsField<Number, T> As(T& value) {
    return {value};
}

/// A list whose count is not 16 bits wide.
template <class Count, class List>
CountedField<Count, List> Counted(List& list) {
    return {list};
}

namespace Detail {

template <class T>
concept Collection = requires(T& collection) { collection.insert(collection.end(), *collection.begin()); };

template <class T>
consteval void CheckNumber() {
    static_assert(!std::is_enum_v<T> || sizeof(T) <= sizeof(uint16_t),
                  "Give the enumeration the width that it has on the wire, or send it with As<Number>().");
    static_assert(!std::is_floating_point_v<T> || std::is_same_v<T, float>, "The protocol has only 32-bit floats.");
}

template <class Record, class Wire>
void WalkRecord(Record& record, Wire& wire) {
    if constexpr (requires { record.Layout(wire); }) {
        record.Layout(wire);
    } else if constexpr (Engine::FieldAccess::kHasOwnFields<Record>) {
        Engine::ApplyFields(record, wire);
    } else {
        static_assert(std::is_base_of_v<GameMsgBase, Record> && sizeof(Record) == sizeof(GameMsgBase),
                      "A record on the wire needs FIELDS of its own, inherited fields included, or a Layout.");
    }
}

}  // namespace Detail

/// `WireReader{buffer}(a, b)` fills each value from the buffer.
struct WireReader {
    ReadBuffer& buffer;

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (Read(fields), ...);
    }

private:
    template <class T>
    void Read(T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            Detail::CheckNumber<T>();
            value = buffer.Get<T>();
        } else if constexpr (Detail::Collection<T>) {
            ReadElements(value, buffer.GetUShort());
        } else {
            Detail::WalkRecord(value, *this);
        }
    }

    void Read(bool& flag) { flag = buffer.GetBool(); }
    void Read(std::string& text) { text = buffer.GetUTF8String(); }

    template <class T, size_t kSize>
    void Read(std::array<T, kSize>& elements) {
        for (T& element : elements) Read(element);
    }

    template <class First, class Second>
    void Read(std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <class T>
    void Read(std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Read(*record);
    }

    template <class Number, class T>
    void Read(AsField<Number, T>& field) {
        field.value = static_cast<T>(buffer.Get<Number>());
    }

    template <class Count, class List>
    void Read(CountedField<Count, List>& field) {
        ReadElements(field.list, buffer.Get<Count>());
    }

    /// A count is only a claim, so nothing is reserved for it and an overrun ends the list.
    template <class List>
    void ReadElements(List& list, int64_t count) {
        list.clear();
        for (int64_t i = 0; i < count && !buffer.IsOverrun(); ++i) {
            if constexpr (requires { typename List::mapped_type; }) {
                typename List::key_type key{};
                Read(key);
                Read(list[key]);
            } else {
                typename List::value_type element{};
                Read(element);
                list.insert(list.end(), std::move(element));
            }
        }
    }
};

/// `WireWriter{buffer}(a, b)` appends each value to the buffer.
struct WireWriter {
    WriteBuffer& buffer;

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Write(fields), ...);
    }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            Detail::CheckNumber<T>();
            buffer.Put(value);
        } else if constexpr (Detail::Collection<T>) {
            Write(Counted<uint16_t>(value));
        } else {
            // One `Layout` serves both directions and so cannot be const; a writer changes nothing.
            Detail::WalkRecord(const_cast<T&>(value), *this);
        }
    }

    void Write(const std::string& text) { buffer.PutString(text); }

    template <class T, size_t kSize>
    void Write(const std::array<T, kSize>& elements) {
        for (const T& element : elements) Write(element);
    }

    template <class First, class Second>
    void Write(const std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <class T>
    void Write(const std::shared_ptr<T>& record) {
        record ? Write(*record) : Write(T{});
    }

    template <class Number, class T>
    void Write(const AsField<Number, T>& field) {
        buffer.Put(static_cast<Number>(field.value));
    }

    template <class Count, class List>
    void Write(const CountedField<Count, List>& field) {
        buffer.PutCount<Count>(field.list.size());
        for (const typename List::value_type& element : field.list) Write(element);
    }
};

}  // namespace Modules::Network
