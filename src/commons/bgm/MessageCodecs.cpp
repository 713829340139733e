// The reading and writing of this folder's messages, made here once for all the files that send or receive them.
#include "commons/bgm/BgmMessages.h"

#include "net/MessageCodec.h"
