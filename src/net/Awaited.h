/// The requests that wait for their answers. Each one lowers the wait mask that it raised exactly once: when its answer
/// arrives, when the connection ends or the network layer is cleared, or when it has waited `kLimitSeconds`.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "net/MsgProcesser.h"

namespace Modules::Network {

/// What shows the player that the client waits. The window layer sets it as the program starts.
struct WaitMask {
    void (*raise)() = nullptr;
    void (*lower)() = nullptr;
};

/// Returns the mask that was used until now.
WaitMask UseWaitMask(WaitMask mask);

class Awaited {
public:
    /// After this long without an answer, a request is given up. The wait window gives up at the same time.
    static constexpr double kLimitSeconds = 20.0;

    using Clock = double (*)();

    /// An answer's own handler, which only the answer to this one request reaches.
    struct Handler {
        uint16_t msgId;
        Reply<GameMsgBase> callback;
        /// For a push that answers: the push's slot is called after it, as for everyone else's pushes.
        bool thenSlot = false;
    };

    /// Raises the wait mask, when asked, until the request ends.
    class Token {
    public:
        explicit Token(bool masked);
        Token(Token&& other) noexcept : m_raised(std::exchange(other.m_raised, false)) {}
        Token& operator=(Token&& other) noexcept {
            if (this != &other) {
                Lower();
                m_raised = std::exchange(other.m_raised, false);
            }
            return *this;
        }
        ~Token() { Lower(); }

        /// Only the first call lowers the mask.
        void Lower();

    private:
        bool m_raised;
    };

    explicit Awaited(Clock clock);

    /// `answers` are the ids of every message that answers the request, and live as long as the program.
    void Add(std::span<const uint16_t> answers, Token token, std::vector<Handler> handlers);

    /// Ends the oldest request that `msg` answers. True when that request had a handler of its own for it, which has
    /// then been called, or skipped when its owner is gone, and which takes the message's slot's place.
    bool Answer(const GameMsgBase& msg);
    /// Ends every request whose limit has passed.
    void Expire();
    /// Ends every request: no answer can come any more.
    void EndAll();

private:
    struct Waiting {
        std::span<const uint16_t> answers;
        double deadline;
        Token token;
        std::vector<Handler> handlers;
    };

    Clock m_clock;
    std::vector<Waiting> m_waiting;  // oldest first
};

namespace Detail {

/// What the processors ask first of every message: whether it ends the waits, and whether a request's own handler has
/// taken it in place of its slot.
bool Answer(const GameMsgBase& msg);

}  // namespace Detail

}  // namespace Modules::Network
