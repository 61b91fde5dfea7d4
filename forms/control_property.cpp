#include "forms/control_property.h"

using namespace Qt::Literals::StringLiterals;

namespace netcalc {

std::optional<ControlProperty> control_property_named(QStringView name)
{
    struct Named {
        QStringView name;
        ControlProperty property;
    };
    static constexpr Named names[] = {
        {u"FontSize", ControlProperty::FontSize},
        {u"Height", ControlProperty::Height},
        {u"Left", ControlProperty::Left},
        {u"Top", ControlProperty::Top},
        {u"Width", ControlProperty::Width},
        {u"X1", ControlProperty::X1},
        {u"X2", ControlProperty::X2},
        {u"Y1", ControlProperty::Y1},
        {u"Y2", ControlProperty::Y2},
    };
    for (const auto& entry : names) {
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.property;
    }
    return std::nullopt;
}

} // namespace netcalc
