// The reading and writing of this folder's messages, made here once for all the files that send or receive them.
#include "commons/items/ItemMessages.h"

#include "net/MessageCodec.h"
