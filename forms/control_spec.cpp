#include "forms/control_spec.h"

namespace ipv4 {

QString element_name(QStringView array, int index)
{
    return array.toString() + u'(' + QString::number(index) + u')';
}

} // namespace ipv4
