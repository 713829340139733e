#include "net/GameMsgBase.h"

#include "net/WriteBuffer.h"

namespace Modules::Network {

bool GameMsgBase::encodeMessage(WriteBuffer& DataOut) const {
    const int frameStart = DataOut.GetPostion();
    DataOut.PutUShort(0);
    DataOut.PutUShort(m_msgId);
    doEncode(DataOut);

    const int frameEnd = DataOut.GetPostion();
    DataOut.SetPostion(frameStart);
    DataOut.PutCount<uint16_t>(frameEnd - frameStart);
    DataOut.SetPostion(DataOut.IsOverFlow() ? frameStart : frameEnd);
    return !DataOut.IsOverFlow();
}

}  // namespace Modules::Network
