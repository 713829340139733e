/// One discount coupon as the shopping cart offers it: a fixed amount of gems off a purchase of at least a threshold.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Game.h"
#include "data/Found.h"
#include "data/tables/Config_t_coupon.h"
#include "data/tables/Config_t_item.h"

namespace Modules::Client {

struct CouponData {
    /// Chosen for the cart being shown.
    bool isSelect = false;
    /// Held, and today lies within its dates.
    bool isCanUse = false;
    /// Also the coupon's item id.
    uint32_t couponId = 0;
    Found<const Item_t_coupon> couponConfig;
    Found<const Item_t_item> itemConfig;
    FIELDS(isSelect, isCanUse, couponId)
};

using CouponPtr = std::shared_ptr<CouponData>;

}  // namespace Modules::Client
