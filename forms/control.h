#pragma once

#include "forms/control_kind.h"
#include "forms/control_property.h"

#include <QLineF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

namespace netcalc {

// One control of a window as the calculators see it: its name, its kind and
// its geometry in twips, which stays the authoritative value while the
// widget shows it rounded to pixels. Properties are read and written by
// name; a property the kind lacks, or a value it cannot take, is a failure
// with no other effect.
class Control
{
public:
    Control(QString name, ControlKind kind, QWidget* widget);

    const QString& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    QWidget* widget() const { return m_widget; }

    bool has(ControlProperty property) const;

    std::optional<double> property(ControlProperty property) const;
    std::optional<double> property(QStringView name) const;
    [[nodiscard]] bool set_property(ControlProperty property, double value);
    [[nodiscard]] bool set_property(QStringView name, double value);

    // While held, geometry writes are checked and recorded but the widget
    // moves only once, on release: a rescale writes four properties in a row.
    void hold_geometry() { m_held = true; }
    void release_geometry();

    // Puts the control at its designed place (lines: their end points).
    void place(const QRectF& twips);
    void place_line(const QLineF& twips);

private:
    bool apply_box(const QRectF& twips);
    bool apply_line(const QLineF& twips);
    bool apply_font_size(double points);

    QString m_name;
    ControlKind m_kind;
    QPointer<QWidget> m_widget;
    QRectF m_box;
    QLineF m_line;
    bool m_held = false;
    std::optional<QRect> m_pending;
};

} // namespace netcalc
