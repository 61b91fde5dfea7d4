#include "core/ipv6/unique_local.h"

#include <QRandomGenerator>

namespace netcalc::ipv6 {

Block6 unique_local_prefix(quint64 global_id)
{
    return {Uint128(0xFD) << 120 | Uint128(global_id & 0xFFFFFFFFFFull) << 80, 48};
}

quint64 random_global_id(QRandomGenerator* random)
{
    QRandomGenerator* source = random != nullptr ? random : QRandomGenerator::system();
    return source->generate64() & 0xFFFFFFFFFFull;
}

QString global_id_text(quint64 global_id)
{
    return QString::number(global_id & 0xFFFFFFFFFFull, 16).rightJustified(10, u'0');
}

} // namespace netcalc::ipv6
