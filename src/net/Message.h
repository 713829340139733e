/// Declaring a message. It can then be both read and written (net/Wire.h has the layouts), and its declaration
/// registers it among all the program's message types (net/MessageTypes.h).
///
/// A message's registration, and reading and writing its body, are made once, in its folder's MessageCodecs.cpp, which
/// includes every header of the folder that declares messages and then net/MessageCodec.h; every other file that
/// includes the header only calls them. A header whose messages are missing there fails to link, naming the message.
///
///     struct GameMsg_S2C_ChangeRoleNameRes : Message<GameMsg_S2C_ChangeRoleNameRes,
///     GameMsgType::MSG_S2C_ChangeRoleNameRes> {
///         uint32_t m_nMsgCode = 0;
///         std::string m_strName;
///         FIELDS(m_nMsgCode, m_strName)
///     };
#pragma once

#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "net/GameMsgType.h"
#include "net/MessageTypes.h"
#include "net/Wire.h"

namespace Modules::Network {

/// A message of a test, which stays out of the program's message types, says so.
enum class Listing { Listed, Unlisted };

namespace Detail {
/// Naming a static member as its argument makes the compiler define that member, and so run its initialiser.
template <const bool&>
struct Defined {};

/// Whether a value gives a field of a message. A number or an enumeration is given as the field's own type, so that
/// two fields given in each other's places, or a value that does not fit, do not compile; a code of a plain
/// enumeration counts as its number. Anything else is given as what converts to the field.
template <class Field, class Value>
constexpr bool GivesField() {
    using Given = std::remove_cvref_t<Value>;
    if constexpr (!std::is_arithmetic_v<Field> && !std::is_enum_v<Field>) {
        return std::is_convertible_v<Value, Field>;
    } else if constexpr (std::is_same_v<Given, Field>) {
        return true;
    } else if constexpr (std::is_enum_v<Given>) {
        // A scoped enumeration does not convert to its number.
        return std::is_convertible_v<Given, Field> && std::is_same_v<std::underlying_type_t<Given>, Field>;
    } else {
        return false;
    }
}

/// The types of a record's `FIELDS`, in order, as a tuple.
template <class Record>
using FieldTypes = typename decltype(Engine::ApplyFields(std::declval<Record&>(), [](auto&... fields) {
    return std::type_identity<std::tuple<std::remove_cvref_t<decltype(fields)>...>>{};
}))::type;

/// Whether these values give all the fields of a message, one each, in order.
template <class Record, class... Values>
constexpr bool GiveFields() {
    using Fields = FieldTypes<Record>;
    if constexpr (std::tuple_size_v<Fields> != sizeof...(Values)) {
        return false;
    } else {
        return []<size_t... Index>(std::index_sequence<Index...>) {
            return (GivesField<std::tuple_element_t<Index, Fields>, Values>() && ...);
        }(std::index_sequence_for<Values...>{});
    }
}
}  // namespace Detail

template <class Self, GameMsgType kType, Listing kListing = Listing::Listed>
class Message : public GameMsgBase {
public:
    static constexpr uint16_t kId = static_cast<uint16_t>(kType);

    static MessagePtr CreateMsg() { return MessagePtr(new Self()); }

    /// The message with these values in all its `FIELDS`, in order; or a finished message itself.
    template <class... Values>
    static Self Of(Values&&... values) {
        if constexpr (sizeof...(Values) == 1 && (std::is_same_v<std::remove_cvref_t<Values>, Self> && ...)) {
            return Self(std::forward<Values>(values)...);
        } else if constexpr (Engine::HasFields<Self>) {
            static_assert(Detail::GiveFields<Self, Values...>(),
                          "Give one value for each field of the message, in order, and a number or an enumeration as "
                          "the field's own type.");
            Self message;
            Engine::ApplyFields(message, [&](auto&... fields) { (Assign(fields, std::forward<Values>(values)), ...); });
            return message;
        } else {
            static_assert(sizeof...(Values) == 0, "The message has no fields.");
            return Self();
        }
    }

protected:
    /// Defined in net/MessageCodec.h.
    bool doDecode(ReadBuffer& DataIn) final;
    bool doEncode(WriteBuffer& DataOut) const final;

private:
    /// A function, since `Self` is complete only once its declaration ends, after this class has been made.
    static const std::type_info& Type() { return typeid(Self); }

    /// Registers the class before `main`, once however many files include its declaration. The declaration of a
    /// message instantiates this class and with it the alias, which needs the member defined. `Register` is defined
    /// with the codec, so that only the codec's file makes the message's class whole; it stays a function of its own
    /// there, since the other files call it.
    [[gnu::used, gnu::noinline]] static bool Register();
    static inline const bool kListed = kListing == Listing::Listed && Register();
    using Registration = Detail::Defined<kListed>;

    /// Private, so that a declaration that names another message as `Self` does not compile.
    Message() : GameMsgBase(kType) {}
    friend Self;

    template <class Field, class Value>
    static void Assign(Field& field, Value&& value) {
        field = std::forward<Value>(value);
    }
};

}  // namespace Modules::Network
