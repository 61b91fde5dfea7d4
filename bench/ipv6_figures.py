"""The benchmark's peer for `ipv4-toolkit ipv6 --json` over a batch: the
same lines through Python's ipaddress in one process, one JSON object per
line with the same keys. Reads ADDRESS[/LENGTH] lines on standard input."""
import ipaddress
import json
import sys

# The special-purpose blocks and the address space, most specific first.
BLOCKS = sorted(((ipaddress.IPv6Network(b), name, rfc, reach) for b, name, rfc, reach in (
    ("::/128", "未指定地址", "RFC 4291", False), ("::1/128", "环回地址", "RFC 4291", False),
    ("::ffff:0:0/96", "IPv4 映射地址", "RFC 4291", False), ("64:ff9b::/96", "IPv4/IPv6 转换", "RFC 6052", True),
    ("64:ff9b:1::/48", "IPv4/IPv6 转换", "RFC 8215", False), ("100::/64", "仅丢弃地址块", "RFC 6666", False),
    ("100:0:0:1::/64", "虚拟 IPv6 前缀", "RFC 9780", False), ("2001::/23", "IETF 协议分配", "RFC 2928", False),
    ("2001::/32", "Teredo", "RFC 4380", None), ("2001:1::1/128", "PCP 任播", "RFC 7723", True),
    ("2001:1::2/128", "TURN 任播", "RFC 8155", True), ("2001:1::3/128", "DNS-SD 任播", "RFC 9665", True),
    ("2001:2::/48", "基准测试", "RFC 5180", False), ("2001:3::/32", "AMT", "RFC 7450", True),
    ("2001:4:112::/48", "AS112-v6", "RFC 7535", True), ("2001:10::/28", "ORCHID", "RFC 4843", None),
    ("2001:20::/28", "ORCHIDv2", "RFC 7343", True), ("2001:30::/28", "DET", "RFC 9374", True),
    ("2001:db8::/32", "文档", "RFC 3849", False), ("2002::/16", "6to4", "RFC 3056", None),
    ("2620:4f:8000::/48", "AS112", "RFC 7534", True), ("3fff::/20", "文档", "RFC 9637", False),
    ("5f00::/16", "SRv6", "RFC 9602", False), ("fc00::/7", "唯一本地地址", "RFC 4193", False),
    ("fe80::/10", "链路本地单播", "RFC 4291", False), ("fec0::/10", "站点本地", "RFC 3879", False),
    ("ff00::/8", "组播", "RFC 4291", None), ("2000::/3", "全球单播", "RFC 4291", True),
    ("::/0", "IETF 保留", "RFC 4291", None))), key=lambda row: -row[0].prefixlen)


def zones(network):
    nibbles = (network.prefixlen + 3) // 4
    return [".".join(z.network_address.reverse_pointer.split(".")[32 - nibbles:])
            for z in network.subnets(new_prefix=4 * nibbles)]


def embedded(address):
    if address.ipv4_mapped:
        return {"kind": "mapped", "ipv4": str(address.ipv4_mapped)}
    if address.sixtofour:
        return {"kind": "6to4", "ipv4": str(address.sixtofour)}
    if address.teredo:
        server, client = address.teredo
        return {"kind": "teredo", "ipv4": str(client), "server": str(server),
                "port": (~int(address) >> 32) & 0xFFFF}
    return None


def main():
    write = sys.stdout.write
    for line in sys.stdin:
        text = line.strip()
        if "/" not in text:
            text += "/64"
        interface = ipaddress.IPv6Interface(text)
        address, network = interface.ip, interface.network
        n = network.prefixlen
        block = next(row for row in BLOCKS if address in row[0])
        write(json.dumps({
            "address": str(address), "expanded": address.exploded, "zone": address.scope_id,
            "prefix_length": n, "network": str(network.network_address),
            "last_address": str(network.broadcast_address), "address_count": str(network.num_addresses),
            "address_count_log2": 128 - n, "count_64": str(2 ** (64 - n)) if n <= 64 else None,
            "ptr": address.reverse_pointer, "reverse_zones": zones(network),
            "type": block[1], "type_block": str(block[0]), "type_rfc": block[2], "globally_reachable": block[3],
            "embedded_ipv4": embedded(address),
        }, ensure_ascii=False, separators=(",", ":")) + "\n")


main()
