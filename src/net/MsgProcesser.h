/// Processors: each owns one block of message ids, and holds one callback slot for each server message in it.
#pragma once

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

/// Holds the callback that was stored last, and keeps it after use: replies do not say which request they answer, and
/// the server also sends them unasked. `Msg` need only be declared.
template <class Msg>
struct Slot {
    Reply<GameMsgBase> callback;
};

class MsgProcesser : public IMsgProcesser {
public:
    /// How a message of one id is made, and how it finds its slot.
    struct Route {
        MsgConstruct construct;
        const Reply<GameMsgBase>& (*callbackOf)(const MsgProcesser&);
    };

    /// Called before `main`, once for each slot that any code of the program fills. Two routes for one id are fatal.
    static bool AddRoute(uint16_t msgId, Route route);

    void RegMsgConstruct(MsgMap& msgMap) const override;
    bool ContainsMsgProcesser(uint16_t msgId) const override { return BlockOf(msgId) == m_block; }
    void DispatchMsg(const GameMsgBase& msg) override;

protected:
    explicit MsgProcesser(uint16_t block) : m_block(block) {}

private:
    uint16_t m_block;
};

template <uint16_t Block>
struct BlockProcesser : MsgProcesser {
    static constexpr uint16_t kBlock = Block;
    BlockProcesser() : MsgProcesser(Block) {}
};

}  // namespace Modules::Network
