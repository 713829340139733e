// The reading and writing of this folder's messages, made here once for all the files that send or receive them.
#include "features/vip/KeepRecharge.h"
#include "features/vip/PurchaseMessages.h"
#include "features/vip/RechargeCumulative.h"
#include "features/vip/VipMessages.h"

#include "net/MessageCodec.h"
