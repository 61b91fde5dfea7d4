#include "forms/control_spec.h"

namespace netcalc {

QString element_name(QStringView array, int index)
{
    return array.toString() + u'(' + QString::number(index) + u')';
}

} // namespace netcalc
