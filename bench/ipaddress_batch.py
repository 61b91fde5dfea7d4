"""The benchmark's peer for `ipv4-toolkit subnet --json` over a batch: the
same lines through Python's ipaddress in one process, one JSON object per
line with the same keys. Reads ADDRESS/LENGTH lines on standard input."""
import ipaddress
import json
import sys

CLASSES = ((127, "A 类地址", 1), (128, "回环地址", 2), (192, "B 类地址", 2), (224, "C 类地址", 3), (256, "无效的 IP 地址", 3))


def octets(address):
    return [format(b, "08b") for b in address.packed]


def main():
    write = sys.stdout.write
    for line in sys.stdin:
        text, _, length = line.strip().partition("/")
        address = ipaddress.IPv4Address(text)
        first = address.packed[0]
        caption, class_octets = next((c, o) for bound, c, o in CLASSES if first < bound)
        network = ipaddress.IPv4Network(f"{text}/{length}", strict=False)
        n = network.prefixlen
        subnet_bits = n - 8 * class_octets
        counted = subnet_bits >= 0
        hosts = 1 if n == 32 else 2 if n == 31 else 2 ** (32 - n) - 2
        first_host = network.network_address if n >= 31 else network.network_address + 1
        last_host = network.broadcast_address if n >= 31 else network.broadcast_address - 1
        warning = None
        if subnet_bits > 0:
            field = format(int(address), "032b")[8 * class_octets:n]
            warning = "无效子网 - 全为1" if "0" not in field else "警告!子网 - 全为0" if "1" not in field else None
        write(json.dumps({
            "address": text, "mask_length": n, "mask": str(network.netmask), "class": caption,
            "subnet_bits": subnet_bits if counted else None,
            "subnet_count": 2 ** subnet_bits if counted else None,
            "host_bits": 32 - n if counted else None, "host_count": hosts if counted else None,
            "remark": "Subnetting" if counted else "Supernetting", "warning": warning,
            "network": str(network.network_address), "broadcast": str(network.broadcast_address),
            "first_host": str(first_host), "last_host": str(last_host),
            "bits": {"host": octets(address), "mask": octets(network.netmask),
                     "network": octets(network.network_address),
                     "broadcast": octets(network.broadcast_address)},
        }, ensure_ascii=False, separators=(",", ":")) + "\n")


main()
