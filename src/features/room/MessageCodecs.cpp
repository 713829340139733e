// The reading and writing of this folder's messages, made here once for all the files that send or receive them.
#include "features/room/RoomBroadcastMessages.h"
#include "features/room/RoomMessages.h"

#include "net/MessageCodec.h"
