/// Coupons that take gems off a purchase of a certain size. A coupon's id is its item's.
#pragma once

#include "core/DateTime.h"
#include "data/Table.h"
#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(ECouponType, uint8_t, None, MallCoupon);

struct Item_t_coupon {
    uint32_t f_CouponID = 0;
    ECouponType f_CouponType{};
    uint32_t f_SatisfyAmount = 0;
    uint32_t f_ReductionAmount = 0;
    std::string f_BeginDate;
    std::string f_EndDate;
    FIELDS(f_CouponID, f_CouponType, f_SatisfyAmount, f_ReductionAmount, f_BeginDate, f_EndDate)

    /// A missing date counts as the earliest there is, so a coupon with only a begin is never valid. The server agrees.
    bool CanUse(DateTime currData) const {
        if (f_BeginDate.empty() && f_EndDate.empty()) return true;
        const DateTime begin = DateTime::TryParse(f_BeginDate).value_or(DateTime());
        const DateTime end = DateTime::TryParse(f_EndDate).value_or(DateTime());
        return begin <= currData && currData <= end;
    }
};

class Config_t_coupon : public KeyedTable<Config_t_coupon, &Item_t_coupon::f_CouponID> {};

}  // namespace Common
