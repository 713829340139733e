#include "net/Awaited.h"

#include <algorithm>

namespace Modules::Network {
namespace {

constinit WaitMask g_mask;

}  // namespace

WaitMask UseWaitMask(WaitMask mask) {
    return std::exchange(g_mask, mask);
}

Awaited::Token::Token(bool masked) : m_raised(masked && g_mask.raise) {
    if (m_raised) g_mask.raise();
}

void Awaited::Token::Lower() {
    if (std::exchange(m_raised, false) && g_mask.lower) g_mask.lower();
}

Awaited::Awaited(Clock clock) : m_clock(clock) {}

void Awaited::Add(std::span<const uint16_t> answers, Token token, std::vector<Handler> handlers) {
    m_waiting.push_back({answers, m_clock() + kLimitSeconds, std::move(token), std::move(handlers)});
}

bool Awaited::Answer(const GameMsgBase& msg) {
    const uint16_t id = msg.MsgId();
    const auto answered = std::ranges::find_if(m_waiting, [id](const Waiting& waiting) {
        return std::ranges::find(waiting.answers, id) != waiting.answers.end();
    });
    if (answered == m_waiting.end()) return false;

    // Out of the list before anything is called: a handler may send again, or clear the network layer.
    Waiting ended = std::move(*answered);
    m_waiting.erase(answered);
    ended.token.Lower();
    const auto own = std::ranges::find(ended.handlers, id, &Handler::msgId);
    if (own == ended.handlers.end()) return false;
    own->callback(msg);
    return !own->thenSlot;
}

void Awaited::Expire() {
    if (m_waiting.empty()) return;
    const double now = m_clock();
    // Lowered once the list is settled: lowering may fire events whose handlers send again.
    std::vector<Waiting> expired;
    for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();) {
        if (waiting->deadline > now) {
            ++waiting;
            continue;
        }
        expired.push_back(std::move(*waiting));
        waiting = m_waiting.erase(waiting);
    }
}

void Awaited::EndAll() {
    // Lowering may fire events whose handlers send again: those requests wait on.
    std::vector<Waiting> ended = std::exchange(m_waiting, {});
}

}  // namespace Modules::Network
