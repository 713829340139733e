// The reading and writing of this folder's messages, made here once for all the files that send or receive them.
#include "features/club/DanceClubMessages.h"
#include "features/club/ToolChestMessages.h"

#include "net/MessageCodec.h"
