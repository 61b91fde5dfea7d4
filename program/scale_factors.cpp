#include "program/scale_factors.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace netcalc {
namespace {

QString factor_text(double factor) { return QString::number(factor, 'g', 6); }

// The text of a usable factor: one already usable keeps its own spelling,
// one out of range is written as the limit it is held to. Empty when the
// text gives no usable factor at all.
std::optional<QString> usable_factor_text(QStringView text)
{
    const auto usable = usable_scale_factor(text);
    if (!usable)
        return std::nullopt;
    return text.trimmed().toDouble() == *usable ? text.toString() : factor_text(*usable);
}

// Replaces the variable's value when it differs, and tells the user why
// the window is not drawn at the scale they asked for.
void replace_variable(const char* name, const QString& value, const QString& usable)
{
    if (usable == value)
        return;
    std::fprintf(stderr, "ipv4-toolkit: %s=\"%s\" gives no usable window; using \"%s\"\n", name,
        qPrintable(value), qPrintable(usable));
    if (usable.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, usable.toUtf8());
}

} // namespace

std::optional<double> usable_scale_factor(QStringView text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor <= 0.0)
        return std::nullopt;
    return std::clamp(factor, smallest_scale_factor, largest_scale_factor);
}

QString usable_screen_scale_factors(QStringView list)
{
    QStringList entries;
    for (QStringView entry : list.split(u';')) {
        if (entry.isEmpty()) {
            entries.append(QString());
            continue;
        }
        const qsizetype equals = entry.lastIndexOf(u'=');
        const QStringView name = equals < 0 ? QStringView() : entry.first(equals + 1);
        const QStringView factor = equals < 0 ? entry : entry.sliced(equals + 1);
        entries.append(name.toString() + usable_factor_text(factor).value_or(factor_text(1.0)));
    }
    return entries.join(u';');
}

void make_scale_factors_usable()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        const QString value = qEnvironmentVariable("QT_SCALE_FACTOR");
        replace_variable("QT_SCALE_FACTOR", value, usable_factor_text(value).value_or(QString()));
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        const QString value = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
        replace_variable("QT_SCREEN_SCALE_FACTORS", value, usable_screen_scale_factors(value));
    }
}

} // namespace netcalc
