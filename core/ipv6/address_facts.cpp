#include "core/ipv6/address_facts.h"

#include "core/ipv6/address_types.h"
#include "core/ipv6/reverse_dns.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc::ipv6 {

AddressFacts address_facts(const AddressInput& input)
{
    AddressFacts facts;
    facts.input = input;
    const Uint128 address = input.address;
    facts.address = canonical_text(address);
    facts.expanded = full_text(address);
    facts.bits = bits_text(address);
    facts.decimal = address::decimal_text(address);
    facts.network = block_of(address, input.length);
    facts.network_address = canonical_text(facts.network.network);
    facts.last_address = canonical_text(last_of(address, input.length));
    facts.address_count = address_count_text(input.length);
    facts.address_count_log2 = 128 - input.length;
    if (input.length <= 64)
        facts.count_64 = count_of_64s_text(input.length);
    facts.ptr = ptr_name(address);
    facts.reverse_zones = reverse_zones(facts.network);
    facts.nibble_boundary = on_nibble_boundary(input.length);
    const AddressType& type = address_type(address);
    facts.type = type_name(address);
    facts.type_block = type.block_text.toString();
    facts.type_rfc = type.rfc.toString();
    facts.globally_reachable = type.globally_reachable;
    facts.embedded_ipv4 = embedded_ipv4(address);
    return facts;
}

QString reachable_text(std::optional<bool> globally_reachable)
{
    return !globally_reachable ? u"不适用"_s : *globally_reachable ? u"是"_s : u"否"_s;
}

} // namespace netcalc::ipv6
