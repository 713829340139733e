/// Registering messages, and reading and writing their bodies. Only a folder's MessageCodecs.cpp includes this, after
/// the headers that declare the folder's messages, so that what each message's fields need is compiled there once
/// rather than in every file that includes its declaration; and so does a test that declares messages of its own.
#pragma once

#include "net/Message.h"

namespace Modules::Network {

template <class Self, GameMsgType kType, Listing kListing>
bool Message<Self, kType, kListing>::Register() {
    return MessageTypes::Add(kId, Type(), &CreateMsg);
}

template <class Self, GameMsgType kType, Listing kListing>
bool Message<Self, kType, kListing>::doDecode(ReadBuffer& DataIn) {
    WireReader{DataIn}(static_cast<Self&>(*this));
    return true;
}

template <class Self, GameMsgType kType, Listing kListing>
bool Message<Self, kType, kListing>::doEncode(WriteBuffer& DataOut) const {
    WireWriter{DataOut}(static_cast<const Self&>(*this));
    return true;
}

}  // namespace Modules::Network
