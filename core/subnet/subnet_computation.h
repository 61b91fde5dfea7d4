#pragma once

#include <QString>
#include <array>
#include <optional>

namespace netcalc::subnet {

// Everything the subnet calculator shows about one host address and mask
// length, as the texts its controls receive. The fields follow the order in
// which the window writes them.
struct SubnetDisplay {
    QString mask_length;                     // lbl_mask_bits
    QString subnet_mask;                     // lbl_subnet_mask, then lbl_bonus2
    bool supernetting = false;               // the mask is shorter than the classful network
    QString subnet_bits;                     // lbl_info(0)
    QString subnet_count;                    // lbl_info(1)
    QString host_bits;                       // lbl_info(3)
    QString host_count;                      // lbl_info(2)
    QString remark;                          // lbl_sub2: "Subnetting" or "Supernetting"
    std::array<QString, 4> mask_octets;      // sub_mask_bin(0..3)
    std::array<QString, 4> network_octets;   // txt_act_subnet(0..3)
    QString network;                         // lbl_the_subnet, then lbl_bonus
    std::array<QString, 4> broadcast_octets; // txt_broad_bin(0..3)
    QString broadcast;                       // lbl_the_broad
    std::optional<QString> field_warning;    // lbl_sub2 again, when the subnet field is all ones or all zeros
    QString host_range;                      // txt_hosts

    // What lbl_sub2 ends up showing.
    const QString& shown_remark() const { return field_warning ? *field_warning : remark; }
};

// The subnet of a host address, given as the four host bit strings the
// window shows (any text: only "1" is a one bit in the network, only "0" a
// zero in the subnet field check, and missing characters read as zeros in
// the network but as ones in the check), for a mask length of 1 to 32 and
// the number of octets of the address's classful network (1 to 3).
SubnetDisplay compute_subnet(
    qint16 mask_length, qint16 class_octets, const std::array<QString, 4>& host_bits);

} // namespace netcalc::subnet
