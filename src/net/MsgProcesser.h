/// Processors: each owns one block of message ids, and holds the handler of each server message in it, by its id.
#pragma once

#include <unordered_map>

#include "engine/base/Callback.h"
#include "net/GameMsgBase.h"
#include "net/NetMsgTypeDef.h"

namespace Modules::Network {

class MsgMap;

/// What receives a reply or a push.
template <class Msg>
using Reply = Engine::Action<const Msg&>;

class IMsgProcesser {
public:
    virtual ~IMsgProcesser() = default;
    virtual void RegMsgConstruct(MsgMap& msgMap) const = 0;
    virtual bool ContainsMsgProcesser(uint16_t msgId) const = 0;
    virtual void DispatchMsg(const GameMsgBase& msg) = 0;
};

class MsgProcesser : public IMsgProcesser {
public:
    /// Called before `main` for each message that any code of the program handles or waits for: only these are
    /// decoded, each made by its registered type.
    static bool AddRoute(uint16_t msgId);

    void RegMsgConstruct(MsgMap& msgMap) const override;
    bool ContainsMsgProcesser(uint16_t msgId) const override { return BlockOf(msgId) == m_block; }
    void DispatchMsg(const GameMsgBase& msg) override;

    /// Keeps the handler that was stored last, after use too: replies do not say which request they answer, and the
    /// server also sends them unasked. An empty one removes it.
    void Store(uint16_t msgId, Reply<GameMsgBase> handler);

protected:
    explicit MsgProcesser(uint16_t block) : m_block(block) {}

private:
    uint16_t m_block;
    std::unordered_map<uint16_t, Reply<GameMsgBase>> m_slots;
};

template <uint16_t Block>
struct BlockProcesser : MsgProcesser {
    static constexpr uint16_t kBlock = Block;
    BlockProcesser() : MsgProcesser(Block) {}
};

}  // namespace Modules::Network
