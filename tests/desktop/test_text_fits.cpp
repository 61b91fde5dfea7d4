#include "calculators/decimal/decimal_names.h"
#include "calculators/ipv6/ipv6_names.h"
#include "calculators/mask_checker/mask_checker_names.h"
#include "calculators/subnet/subnetter_names.h"
#include "calculators/acl/acl_names.h"
#include "calculators/acl/acl_window.h"
#include "calculators/sets/sets_names.h"
#include "calculators/sets/sets_window.h"
#include "calculators/prefix_list/prefix_list_names.h"
#include "calculators/prefix_list/prefix_list_window.h"
#include "calculators/summarise/summarise_names.h"
#include "calculators/summarise/summarise_window.h"
#include "calculators/vlsm/vlsm_names.h"
#include "calculators/vlsm/vlsm_window.h"
#include "calculators/window_names.h"
#include "forms/choice_controls.h"
#include "forms/fonts.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/table.h"
#include "forms/text_box.h"
#include "tests/calculators/calculator_fixture.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>
#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;
using netcalc::Control;
using netcalc::ControlKind;
using netcalc::Window;

namespace {

// Every text each control of a window has shown, by control name.
using ShownTexts = std::map<QString, std::set<QString>>;

QString text_of(const Control& control)
{
    QWidget* widget = control.widget();
    switch (control.kind()) {
    case ControlKind::Label:
        return static_cast<QLabel*>(widget)->text();
    case ControlKind::TextBox:
        return static_cast<netcalc::TextBox*>(widget)->text();
    case ControlKind::MultiLineTextBox:
        return static_cast<netcalc::MultiLineTextBox*>(widget)->toPlainText();
    default:
        return {};
    }
}

void note_texts(Window& window, ShownTexts& shown)
{
    for (const Control& control : window.controls()) {
        const QString text = text_of(control);
        if (!text.isEmpty())
            shown[control.name()].insert(text);
    }
}

void set_box(Window& window, QStringView array, int index, const QString& text)
{
    window.require<netcalc::TextBox>(netcalc::element_name(array, index))->setText(text);
}

// The subnet calculator across the address classes at every mask length:
// the widest addresses, masks, counts, class texts and remarks it writes.
void sweep_subnetter(Window& window, ShownTexts& shown)
{
    namespace names = netcalc::subnetter_names;
    const QStringList addresses = {u"..."_s, u"10.255.255.255"_s, u"172.16.200.128"_s, u"223.255.200.128"_s,
        u"224.0.0.1"_s, u"240.255.255.255"_s, u"0.0.0.0"_s, u"127.0.0.1"_s, u"255.255.255.255"_s,
        u"192.168.1.999"_s};
    auto* mask = window.require<netcalc::HorizontalScrollBar>(names::mask_length);
    for (const QString& address : addresses) {
        const QStringList octets = address.split(u'.');
        for (int i = 0; i < 4; ++i)
            set_box(window, names::address, i, octets[i]);
        for (int bits = mask->minimum(); bits <= mask->maximum(); ++bits) {
            mask->setValue(bits);
            note_texts(window, shown);
        }
    }
}

// The checker listing every value of an octet, and the converter at the
// widest decimal and dotted forms.
void sweep_mask_checker(Window& window, ShownTexts& shown)
{
    namespace names = netcalc::mask_checker_names;
    const QStringList octets = {u"255"_s, u"255"_s, u"255"_s, u"255"_s, u"255"_s, u"255"_s, u"255"_s, u"255"_s};
    for (int i = 0; i < names::octet_count; ++i)
        set_box(window, names::octets, i, octets[i]);
    window.require<netcalc::CommandButton>(names::compute)->click();
    note_texts(window, shown);
}

void sweep_decimal(Window& window, ShownTexts& shown)
{
    namespace names = netcalc::decimal_names;
    for (const QString& octet : {u"255"_s, u"188"_s}) {
        for (int i = 0; i < names::octet_count; ++i)
            set_box(window, names::octets, i, octet);
        window.require<netcalc::TextBox>(names::decimal_input)->setText(octet == u"255" ? u"4294967295"_s : u"3166485692"_s);
        window.require<netcalc::CommandButton>(names::to_decimal)->click();
        window.require<netcalc::CommandButton>(names::to_dotted)->click();
        note_texts(window, shown);
    }
}

// The IPv6 calculator at its widest: every reverse zone of a /125, the
// count of ::/0 and its last subnets, Teredo, a multicast type, the
// reasons for a bad address, MAC and subnet number.
void sweep_ipv6(Window& window, ShownTexts& shown)
{
    namespace names = netcalc::ipv6_names;
    auto* address = window.require<netcalc::TextBox>(names::address);
    auto* new_length = window.require<netcalc::HorizontalScrollBar>(names::new_length);
    auto* number = window.require<netcalc::TextBox>(names::subnet_number);
    auto* mac = window.require<netcalc::TextBox>(names::mac);
    const QStringList addresses = {u"2001:db8:85a3:8d3:1319:8a2e:370:7348/125"_s, u"8888:8888:8888:8888::/47"_s,
        u"2001:0:4136:e378:8000:63bf:3fff:fdd2"_s, u"ff12::1:ff3c:4d5e"_s, u"::ffff:255.255.255.255/96"_s,
        u"fe80::1%eth0"_s, u"2001:db8::1::2"_s, u"12345::"_s};
    for (const QString& text : addresses) {
        address->setText(text);
        note_texts(window, shown);
    }
    address->setText(u"::/0"_s);
    new_length->setValue(new_length->maximum());
    number->setText(u"340282366920938463463374607431768211436"_s);
    note_texts(window, shown);
    number->setText(u"99999999999"_s);
    note_texts(window, shown);
    address->setText(u"8888:8888:8888:8888::/64"_s);
    for (const QString& text : {u"8c:8b:8d:8e:8f:88"_s, u"00:1A:2B:3C:4D"_s, u"88888888888888"_s}) {
        mac->setText(text);
        note_texts(window, shown);
    }
}

// The VLSM planner's captions that follow the pool's family: an IPv4 pool,
// then an IPv6 one, left so for the captions drawn through the style.
void sweep_vlsm(Window& window, ShownTexts& shown)
{
    auto* pool = window.require<netcalc::TextBox>(netcalc::vlsm_names::pool);
    for (const QString& text : {u"10.0.0.0/8"_s, u"2001:db8::/32"_s}) {
        pool->setText(text);
        note_texts(window, shown);
    }
}

// The room a single-line box leaves its text: the style's contents area
// less the box's text margins and the two pixels QLineEdit keeps on each
// side, one of which the caret takes at the end of the text.
QRect line_edit_text_room(const netcalc::TextBox& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).adjusted(2, 0, -3, 0);
}

// Why the text does not fit the control, or empty when it does.
QString misfit(const Control& control, const QString& text)
{
    QWidget* widget = control.widget();
    const QFontMetrics metrics(widget->font());
    QRect room;
    QStringList lines = text.split(u'\n');
    switch (control.kind()) {
    case ControlKind::Label:
        room = widget->contentsRect();
        room.setHeight(QWIDGETSIZE_MAX); // a label's captions only need their width
        break;
    case ControlKind::TextBox:
        room = line_edit_text_room(*static_cast<netcalc::TextBox*>(widget));
        break;
    case ControlKind::MultiLineTextBox: {
        auto* box = static_cast<netcalc::MultiLineTextBox*>(widget);
        const int margin = qCeil(box->document()->documentMargin());
        room = box->viewport()->rect().adjusted(margin, margin, -margin - 1, -margin);
        lines = lines.mid(0, qMax(1, room.height() / metrics.lineSpacing()));
        if (lines.size() > 1)
            room.setHeight(QWIDGETSIZE_MAX); // a list may run on past the box's foot
        break;
    }
    default:
        return {};
    }
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        if (width > room.width() || metrics.height() > room.height()) {
            return u"\"%1\" needs %2 × %3 px in %4, has %5 × %6 (%7 %8 pt)"_s.arg(line)
                .arg(width)
                .arg(metrics.height())
                .arg(control.name())
                .arg(room.width())
                .arg(room.height())
                .arg(QFontInfo(widget->font()).family())
                .arg(widget->font().pointSizeF());
        }
    }
    return {};
}

// The caption a control of any kind draws itself: a button's, a check
// box's or a radio button's text, a frame's caption; empty for a control
// whose text is its content (labels, boxes) or that shows none.
QString caption_of(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* frame = qobject_cast<const netcalc::Frame*>(&widget))
        return frame->caption();
    return {};
}

// A colour no style paints a button, a frame or a window with, so the
// pixels that carry it are the caption's.
constexpr QRgb ink_colour = 0xffff00ff;

bool is_ink(QRgb pixel)
{
    // Antialiased edges blend the ink with whatever is under it: a pixel
    // counts once it is more than half of the way to magenta.
    return qRed(pixel) - qGreen(pixel) > 127 && qBlue(pixel) - qGreen(pixel) > 127;
}

QRect ink_bounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (is_ink(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The ink of the caption in the font, with all the room it wants.
QRect whole_caption_ink(const QString& caption, const QFont& font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(caption) + 40, metrics.height() * 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(ink_colour));
    painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    painter.end();
    return ink_bounds(image);
}

// The ink of the caption as the control draws it, its caption roles
// painted in the ink colour.
QRect drawn_caption_ink(QWidget& widget)
{
    const QPalette designed = widget.palette();
    QPalette inked = designed;
    for (const auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text, QPalette::HighlightedText})
        inked.setColor(role, QColor::fromRgb(ink_colour));
    widget.setPalette(inked);
    // Without its children: a frame's controls have captions of their own.
    QImage image(widget.size() * widget.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(widget.devicePixelRatio());
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    widget.setPalette(designed);
    return ink_bounds(image);
}

// Why the control's caption does not show whole, or empty when it does:
// it is drawn cut off when its ink is smaller than the same text given
// all the room it wants.
QString cut_caption(QWidget& widget)
{
    const QString caption = caption_of(widget);
    if (caption.trimmed().isEmpty())
        return {};
    const QRect whole = whole_caption_ink(caption, widget.font());
    const QRect drawn = drawn_caption_ink(widget);
    if (drawn.width() >= whole.width() && drawn.height() >= whole.height())
        return {};
    return u"\"%1\" in %2 shows %3 × %4 px of its %5 × %6 (%7 × %8 px control)"_s.arg(caption, widget.objectName())
        .arg(drawn.width())
        .arg(drawn.height())
        .arg(whole.width())
        .arg(whole.height())
        .arg(widget.width())
        .arg(widget.height());
}

// The ink of every text a label has shown, in window coordinates: top
// left aligned, from its first visible character.
QRect painted_text(const Control& label, const std::set<QString>& texts)
{
    auto* widget = static_cast<QLabel*>(label.widget());
    const QFontMetrics metrics(widget->font());
    QRect painted;
    for (const QString& text : texts) {
        const QString visible = text.trimmed();
        if (visible.isEmpty())
            continue;
        const int lead = metrics.horizontalAdvance(text.left(text.indexOf(visible)));
        const QPoint baseline(widget->contentsRect().left() + lead, widget->contentsRect().top() + metrics.ascent());
        painted |= metrics.tightBoundingRect(visible).translated(baseline);
    }
    return painted.translated(widget->mapTo(widget->window(), QPoint()));
}

// What a control covers that a label's text must keep off: a box or a
// button the whole of it, another label its painted text.
QRect covered(const Control& control, const ShownTexts& texts)
{
    QWidget* widget = control.widget();
    switch (control.kind()) {
    case ControlKind::Label: {
        const auto found = texts.find(control.name());
        return found == texts.end() ? QRect() : painted_text(control, found->second);
    }
    case ControlKind::TextBox:
    case ControlKind::MultiLineTextBox:
    case ControlKind::CommandButton:
    case ControlKind::HorizontalScrollBar:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::ComboBox:
    case ControlKind::ProgressBar:
    case ControlKind::Table:
        return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
    default:
        return {};
    }
}

// Types a typical input into a window with a table of results, waits for
// its result and gives its table; null when no result came.
netcalc::Table* typical_result(Window& window)
{
    namespace windows = netcalc::window_names;
    const auto show = [&window]<class Calculator>(Calculator* calculator, QStringView input, QStringView table,
                          const QString& text) -> netcalc::Table* {
        if (!calculator)
            return nullptr;
        auto* box = window.require<netcalc::MultiLineTextBox>(input);
        const bool shown = netcalc::test::shows_result(calculator, [box, &text] { box->setText(text); });
        return shown ? window.require<netcalc::Table>(table) : nullptr;
    };
    if (window.name() == windows::vlsm) {
        window.require<netcalc::TextBox>(netcalc::vlsm_names::pool)->setText(u"192.168.100.0/22"_s);
        return show(qobject_cast<netcalc::VlsmWindow*>(&window), netcalc::vlsm_names::requirements,
            netcalc::vlsm_names::subnets, u"销售部 200\n研发中心 120\n人事部 25\n打印机 12\n链路 2\n链路 2"_s);
    }
    if (window.name() == windows::summarise) {
        return show(qobject_cast<netcalc::SummariseWindow*>(&window), netcalc::summarise_names::input,
            netcalc::summarise_names::result,
            u"192.168.100.0/24\n192.168.101.0/24\n192.168.103.0 255.255.255.0\n10.100.200.0/24\n"
            u"10.100.201.0/24\n172.16.8.0/22\n10.1.4.1-10.1.4.254"_s);
    }
    if (window.name() == windows::acl) {
        return show(qobject_cast<netcalc::AclWindow*>(&window), netcalc::acl_names::input, netcalc::acl_names::lines,
            u"192.168.100.1-192.168.100.200\n10.100.200.17\n10.100.200.128/26\n172.16.255.254"_s);
    }
    if (window.name() == windows::sets) {
        // A firewall object of a /16 without a few servers, the ranges in
        // the result table.
        window.require<netcalc::MultiLineTextBox>(netcalc::sets_names::first)->setText(u"172.16.0.0/16"_s);
        return show(qobject_cast<netcalc::SetsWindow*>(&window), netcalc::sets_names::second,
            netcalc::sets_names::result, u"172.16.10.5\n172.16.20.0/24\n172.16.255.254"_s);
    }
    if (window.name() == windows::prefix_list) {
        return show(qobject_cast<netcalc::PrefixListWindow*>(&window), netcalc::prefix_list_names::routes,
            netcalc::prefix_list_names::result,
            u"192.168.100.0/24\n192.168.101.0/24\n192.168.103.0/24\n172.16.8.0/22\n"
            u"2001:db8:1234:5600::/64\n2001:db8:1234:5601::/64\n2001:db8:1234:5603::/64\n2001:db8:abcd:ef00::/56"_s);
    }
    return nullptr;
}

// The prefix lists' other table: how a pasted list decides routes of both
// families, the longest route and the implicit deny among them.
netcalc::Table* typical_decisions(Window& window)
{
    namespace names = netcalc::prefix_list_names;
    auto* calculator = qobject_cast<netcalc::PrefixListWindow*>(&window);
    if (!calculator)
        return nullptr;
    const bool shown = netcalc::test::shows_result(calculator, [&window] {
        window.require<netcalc::OptionButton>(netcalc::element_name(names::jobs, 1))->setChecked(true);
    }) && netcalc::test::shows_result(calculator, [&window] {
        window.require<netcalc::MultiLineTextBox>(names::list)->setText(
            u"ipv6 prefix-list EDGE seq 5 permit 2001:db8::/32 ge 48 le 64\nip prefix-list EDGE seq 5 permit 10.0.0.0/8 le 24"_s);
    }) && netcalc::test::shows_result(calculator, [&window] {
        window.require<netcalc::MultiLineTextBox>(names::routes)->setText(
            u"10.100.200.0/24\n192.168.100.128/25\n2001:db8:1234:5678::/64\n2001:db8:abcd:ef01:2345:6789:abcd:ef00/120"_s);
    });
    return shown ? window.require<netcalc::Table>(names::result) : nullptr;
}

// The cells of a table that are drawn cut off.
QStringList cut_off_cells(const netcalc::Table& table)
{
    QStringList cut;
    const QAbstractItemModel* model = table.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (table.is_cut_off(index))
                cut.append(u"%1 row %2 column %3 \"%4\" (%5 px)"_s.arg(table.objectName())
                        .arg(row)
                        .arg(column)
                        .arg(index.data().toString())
                        .arg(table.columnWidth(column)));
        }
    }
    return cut;
}

} // namespace

class TestTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void designed_families_resolve_to_their_metric_twins_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("Arial") << u"Arial"_s << u"Liberation Sans"_s;
        QTest::newRow("Tahoma") << u"Tahoma"_s << u"Liberation Sans"_s;
        QTest::newRow("MS Sans Serif") << u"MS Sans Serif"_s << u"Liberation Sans"_s;
        QTest::newRow("Courier New") << u"Courier New"_s << u"Liberation Mono"_s;
        QTest::newRow("Courier") << u"Courier"_s << u"Liberation Mono"_s;
    }

    // Where the machine lacks the designed typeface (these test machines
    // do), the font is one with its widths, never fontconfig's default.
    void designed_families_resolve_to_their_metric_twins()
    {
        QFETCH(QString, design);
        QFETCH(QString, resolved);
        if (QFontInfo(QFont(design)).family() == design)
            QSKIP("the designed typeface itself is installed");
        QCOMPARE(QFontInfo(netcalc::design_font(design, 10)).family(), resolved);
    }

    void every_text_fits_its_control_data()
    {
        netcalc::test::add_rows_for_every_style_and_window();
    }

    // At design size, with the fonts the designed families resolve to; in
    // a window with a table of results, with a typical result in it.
    void every_text_fits_its_control()
    {
        QFETCH(QString, style);
        QFETCH(QString, window);
        QApplication::setStyle(QStyleFactory::create(style));
        netcalc::test::TestDesktop desktop;
        Window* shown = desktop.show(window);
        QVERIFY(shown);
        ShownTexts texts;
        note_texts(*shown, texts);
        if (window == netcalc::window_names::subnetter)
            sweep_subnetter(*shown, texts);
        else if (window == netcalc::window_names::mask_checker)
            sweep_mask_checker(*shown, texts);
        else if (window == netcalc::window_names::decimal)
            sweep_decimal(*shown, texts);
        else if (window == netcalc::window_names::ipv6)
            sweep_ipv6(*shown, texts);
        else if (window == netcalc::window_names::vlsm)
            sweep_vlsm(*shown, texts);

        // Buttons, frames, check boxes and radio buttons draw their captions
        // through the style, inside its own padding: the whole caption
        // shows, measured on the pixels the control draws.
        QStringList misfits;
        for (const Control& control : shown->controls()) {
            if (const QString why = cut_caption(*control.widget()); !why.isEmpty())
                misfits.append(why);
            for (const QString& text : texts[control.name()]) {
                const QString why = misfit(control, text);
                if (!why.isEmpty()) {
                    misfits.append(why);
                    break; // one text tells the control is too small
                }
            }
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"\n"_s)));

        // Some designed labels overlap their neighbours; their texts must not.
        QStringList collisions;
        for (const Control& label : shown->controls()) {
            if (label.kind() != ControlKind::Label || !texts.contains(label.name()))
                continue;
            const QRect text = painted_text(label, texts[label.name()]);
            for (const Control& other : shown->controls()) {
                if (&other == &label)
                    continue;
                const QRect other_area = covered(other, texts);
                if (text.intersects(other_area))
                    collisions.append(u"%1 runs into %2"_s.arg(label.name(), other.name()));
            }
        }
        QVERIFY2(collisions.isEmpty(), qPrintable(collisions.join(u"\n"_s)));

        // Every cell of a typical result shows whole: the column weights
        // give each column the room its figures take.
        namespace windows = netcalc::window_names;
        if (window == windows::vlsm || window == windows::summarise || window == windows::acl
            || window == windows::sets || window == windows::prefix_list) {
            const netcalc::Table* table = typical_result(*shown);
            QVERIFY(table);
            QVERIFY(table->model()->rowCount() > 1);
            const QStringList cut = cut_off_cells(*table);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"\n"_s)));
        }
        // The planner's IPv6 columns too, with a tree of two levels.
        if (window == windows::vlsm) {
            auto* planner = qobject_cast<netcalc::VlsmWindow*>(shown);
            QVERIFY(netcalc::test::shows_result(planner, [&] {
                shown->require<netcalc::TextBox>(netcalc::vlsm_names::pool)->setText(u"2001:db8::/32"_s);
                shown->require<netcalc::MultiLineTextBox>(netcalc::vlsm_names::requirements)
                    ->setText(u"研发中心 /48\n    实验室 200\n    测试网 12\n华南办事处 3"_s);
            }));
            const QStringList cut = cut_off_cells(*shown->require<netcalc::Table>(netcalc::vlsm_names::subnets));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"\n"_s)));
        }
        if (window == windows::prefix_list) {
            const netcalc::Table* table = typical_decisions(*shown);
            QVERIFY(table);
            QCOMPARE(table->model()->rowCount(), 4);
            const QStringList cut = cut_off_cells(*table);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"\n"_s)));
        }
    }
};

QTEST_MAIN(TestTextFits)
#include "test_text_fits.moc"
