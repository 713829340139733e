/// Declaring a message. It can then be both read and written (net/Wire.h has the layouts), and the line after it
/// registers it among all the program's message types (net/MessageTypes.h).
///
///     struct GameMsg_S2C_ChangeRoleNameRes : Message<GameMsg_S2C_ChangeRoleNameRes,
///     GameMsgType::MSG_S2C_ChangeRoleNameRes> {
///         uint32_t m_nMsgCode = 0;
///         std::string m_strName;
///         FIELDS(m_nMsgCode, m_strName)
///     };
///     MESSAGE_TYPE(GameMsg_S2C_ChangeRoleNameRes);
#pragma once

#include "net/GameMsgType.h"
#include "net/MessageTypes.h"
#include "net/Wire.h"

namespace Modules::Network {

template <class Self, GameMsgType kType>
class Message : public GameMsgBase {
public:
    static constexpr uint16_t kId = static_cast<uint16_t>(kType);

    static MessagePtr CreateMsg() { return std::make_unique<Self>(); }

    /// The message with these values in all its `FIELDS`, in order; or a finished message itself.
    template <class... Values>
    static Self Of(Values&&... values) {
        if constexpr (sizeof...(Values) == 1 && (std::is_same_v<std::remove_cvref_t<Values>, Self> && ...)) {
            return Self(std::forward<Values>(values)...);
        } else if constexpr (Engine::HasFields<Self>) {
            Self message;
            Engine::ApplyFields(message, [&](auto&... fields) {
                static_assert(sizeof...(fields) == sizeof...(Values), "Give one value for each field of the message.");
                (Assign(fields, std::forward<Values>(values)), ...);
            });
            return message;
        } else {
            static_assert(sizeof...(Values) == 0, "The message has no fields.");
            return Self();
        }
    }

protected:
    bool doDecode(ReadBuffer& DataIn) final {
        WireReader{DataIn}(static_cast<Self&>(*this));
        return true;
    }

    bool doEncode(WriteBuffer& DataOut) const final {
        WireWriter{DataOut}(static_cast<const Self&>(*this));
        return true;
    }

private:
    /// Private, so that a declaration that names another message as `Self` does not compile.
    Message() : GameMsgBase(kType) {}
    friend Self;

    template <class Field>
    static void Assign(Field& field, std::type_identity_t<Field> value) {
        field = std::move(value);
    }
};

}  // namespace Modules::Network

/// Registers a message class; it follows the declaration, in the same namespace. Once per program, however many files
/// include the declaration.
#define MESSAGE_TYPE(Name)                                   \
    [[maybe_unused]] inline const bool k##Name##Registered = \
        ::Modules::Network::MessageTypes::Add({Name::kId, #Name, &Name::CreateMsg})
