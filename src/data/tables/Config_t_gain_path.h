/// Descriptions of the ways in which things are obtained.
#pragma once

#include "data/Table.h"

namespace Common {

struct Item_t_gain_path {
    uint16_t f_GainPathID = 0;
    std::string f_GainPathDescribe_old;
    FIELDS(f_GainPathID, f_GainPathDescribe_old)

    std::string f_GainPathDescribe() const { return Localized(f_GainPathDescribe_old); }
};

class Config_t_gain_path : public KeyedTable<Config_t_gain_path, &Item_t_gain_path::f_GainPathID> {};

}  // namespace Common
