// The reading and writing of this folder's messages, made here once for all the files that send or receive them.
#include "features/player/PlayerMessages.h"
#include "features/player/RoleMessages.h"
#include "features/player/TitleMessages.h"

#include "net/MessageCodec.h"
