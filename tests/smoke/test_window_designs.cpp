// The smoke test and the screenshots find the windows and their buttons on
// an X display from a shell copy of the designs (window_designs.sh). This
// test holds that copy to the program's own design tables.
#include "calculators/acl/acl_design.h"
#include "calculators/acl/acl_names.h"
#include "calculators/ipv6/ipv6_design.h"
#include "calculators/ipv6/ipv6_names.h"
#include "calculators/prefix_list/prefix_list_design.h"
#include "calculators/prefix_list/prefix_list_names.h"
#include "calculators/decimal/decimal_design.h"
#include "calculators/decimal/decimal_names.h"
#include "calculators/mask_checker/mask_checker_design.h"
#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/sets/sets_design.h"
#include "calculators/sets/sets_names.h"
#include "calculators/subnet/subnetter_design.h"
#include "calculators/subnet/subnetter_names.h"
#include "calculators/vlsm/vlsm_design.h"
#include "calculators/vlsm/vlsm_names.h"
#include "calculators/summarise/summarise_design.h"
#include "calculators/summarise/summarise_names.h"
#include "program/menu_design.h"
#include "program/menu_names.h"
#include "tests/support/test_locale.h"

#include <QProcess>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// One field of window_designs.sh, as the shell scripts read it.
QString design_field(const QString& window, const QString& field)
{
    QProcess bash;
    bash.start(u"bash"_s,
        {u"-c"_s, u". \"$1\" && design \"$2\" \"$3\""_s, u"bash"_s, QStringLiteral(IPV4_WINDOW_DESIGNS),
            window, field});
    if (!bash.waitForFinished(10000) || bash.exitCode() != 0)
        return u"<bash failed: %1>"_s.arg(QString::fromUtf8(bash.readAllStandardError()));
    return QString::fromUtf8(bash.readAllStandardOutput()).chopped(1); // echo's newline
}

QString twips_text(double a, double b) { return QString::number(a) + u' ' + QString::number(b); }

// The control's place in its window's twips, its frame's place added.
QString geometry_text(std::span<const netcalc::ControlSpec> controls, QStringView name)
{
    const auto named = [&](QStringView n) {
        return std::find_if(controls.begin(), controls.end(), [n](const netcalc::ControlSpec& c) { return c.full_name() == n; });
    };
    const auto found = named(name);
    if (found == controls.end())
        return u"<no control %1>"_s.arg(name.toString());
    double left = found->left;
    double top = found->top;
    if (!found->container.isEmpty()) {
        const auto frame = named(found->container);
        if (frame == controls.end())
            return u"<no frame %1>"_s.arg(found->container.toString());
        left += frame->left;
        top += frame->top;
    }
    return twips_text(left, top) + u' ' + twips_text(found->width, found->height);
}

struct Calculator {
    netcalc::WindowDesign design;
    std::span<const netcalc::ControlSpec> controls;
    QStringView opened_by; // the menu's button
    QStringView menu_button;
    QStringView exit_button;
};

} // namespace

class TestWindowDesigns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void the_menu_matches_its_copy()
    {
        const netcalc::WindowDesign menu = netcalc::menu_design();
        QCOMPARE(design_field(u"menu"_s, u"title"_s), menu.caption);
        QCOMPARE(design_field(u"menu"_s, u"client"_s),
            twips_text(menu.client_twips.width(), menu.client_twips.height()));
    }

    void each_calculator_matches_its_copy_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("subnetter") << u"subnetter"_s;
        QTest::newRow("Form1") << u"Form1"_s;
        QTest::newRow("decimal1") << u"decimal1"_s;
        QTest::newRow("vlsm") << u"vlsm"_s;
        QTest::newRow("summarise") << u"summarise"_s;
        QTest::newRow("acl") << u"acl"_s;
        QTest::newRow("ipv6") << u"ipv6"_s;
        QTest::newRow("sets") << u"sets"_s;
        QTest::newRow("prefixlist") << u"prefixlist"_s;
    }

    void each_calculator_matches_its_copy()
    {
        QFETCH(QString, window);
        namespace menu = netcalc::menu_names;
        const Calculator calculators[] = {
            {netcalc::subnetter_design(), netcalc::subnetter_controls(), menu::open_subnetter,
                netcalc::subnetter_names::menu, netcalc::subnetter_names::exit},
            {netcalc::mask_checker_design(), netcalc::mask_checker_controls(), menu::open_mask_checker,
                netcalc::mask_checker_names::menu, netcalc::mask_checker_names::exit},
            {netcalc::decimal_design(), netcalc::decimal_controls(), menu::open_decimal, netcalc::decimal_names::menu,
                netcalc::decimal_names::exit},
            {netcalc::vlsm_design(), netcalc::vlsm_controls(), menu::open_vlsm, netcalc::vlsm_names::menu,
                netcalc::vlsm_names::exit},
            {netcalc::summarise_design(), netcalc::summarise_controls(), menu::open_summarise,
                netcalc::summarise_names::menu, netcalc::summarise_names::exit},
            {netcalc::acl_design(), netcalc::acl_controls(), menu::open_acl, netcalc::acl_names::menu,
                netcalc::acl_names::exit},
            {netcalc::ipv6_design(), netcalc::ipv6_controls(), menu::open_ipv6, netcalc::ipv6_names::menu,
                netcalc::ipv6_names::exit},
            {netcalc::sets_design(), netcalc::sets_controls(), menu::open_sets, netcalc::sets_names::menu,
                netcalc::sets_names::exit},
            {netcalc::prefix_list_design(), netcalc::prefix_list_controls(), menu::open_prefix_list,
                netcalc::prefix_list_names::menu, netcalc::prefix_list_names::exit},
        };
        const auto found = std::find_if(std::begin(calculators), std::end(calculators),
            [&](const Calculator& c) { return c.design.name == window; });
        QVERIFY(found != std::end(calculators));
        const Calculator& calculator = *found;

        QCOMPARE(design_field(window, u"title"_s), calculator.design.caption);
        QCOMPARE(design_field(window, u"client"_s),
            twips_text(calculator.design.client_twips.width(), calculator.design.client_twips.height()));
        QCOMPARE(design_field(window, u"opened_by"_s).simplified(),
            geometry_text(netcalc::menu_controls(), calculator.opened_by));
        QCOMPARE(design_field(window, u"menu_button"_s).simplified(),
            geometry_text(calculator.controls, calculator.menu_button));
        QCOMPARE(design_field(window, u"exit_button"_s).simplified(),
            geometry_text(calculator.controls, calculator.exit_button));
    }

    // What the screenshots click in the set operations window.
    void the_set_operations_controls_match_their_copies_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("control");
        QTest::newRow("format box") << u"format_box"_s << u"cboFormat"_s;
        QTest::newRow("diff option") << u"diff_option"_s << u"optJob(1)"_s;
        QTest::newRow("first box") << u"first_box"_s << u"txtFirst"_s;
        QTest::newRow("second box") << u"second_box"_s << u"txtSecond"_s;
    }

    void the_set_operations_controls_match_their_copies()
    {
        QFETCH(QString, field);
        QFETCH(QString, control);
        QCOMPARE(design_field(u"sets"_s, field).simplified(), geometry_text(netcalc::sets_controls(), control));
    }

    void the_report_button_matches_its_copy()
    {
        QCOMPARE(design_field(u"Form1"_s, u"report_button"_s).simplified(),
            geometry_text(netcalc::mask_checker_controls(), netcalc::mask_checker_names::send_report));
    }
};

QTEST_MAIN(TestWindowDesigns)
#include "test_window_designs.moc"
