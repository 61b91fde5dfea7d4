#include "calculators/subnet/subnetter_names.h"
#include "calculators/window_names.h"
#include "forms/multi_line_text_box.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/support/test_desktop.h"
#include "tests/support/test_locale.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QProgressBar>
#include <QTest>
#include <map>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::window_names;
using netcalc::ControlKind;

namespace {

// What a screen reader calls every input and result of a window, by the
// control's designed name. Every other control is a caption, a button or a
// decoration.
std::map<QString, QString> spoken_names(const QString& window)
{
    std::map<QString, QString> spoken;
    auto row = [&spoken](const QString& array, const QString& name, int first = 0) {
        for (int i = 0; i < 4; ++i)
            spoken[u"%1(%2)"_s.arg(array).arg(first + i)] = name.arg(i + 1);
    };
    if (window == names::subnetter) {
        row(u"sub_address"_s, u"主机 IP 第 %1 个 8 位组"_s);
        row(u"sub_host_bin"_s, u"主机二进制 第 %1 段"_s);
        row(u"sub_mask_bin"_s, u"掩码二进制 第 %1 段"_s);
        row(u"txt_act_subnet"_s, u"子网二进制 第 %1 段"_s);
        row(u"txt_broad_bin"_s, u"广播地址二进制 第 %1 段"_s);
        spoken.insert({
            {u"sub_class"_s, u"地址类别"_s},
            {u"scr_mask_bits"_s, u"掩码位"_s},
            {u"lbl_sub2"_s, u"掩码说明"_s},
            {u"lbl_mask_bits"_s, u"掩码位数"_s},
            {u"lbl_subnet_mask"_s, u"子网掩码"_s},
            {u"lbl_info(0)"_s, u"子网位数"_s},
            {u"lbl_info(1)"_s, u"最多子网数"_s},
            {u"lbl_info(2)"_s, u"最多主机数"_s},
            {u"lbl_info(3)"_s, u"主机位数"_s},
            {u"lbl_bonus"_s, u"当前网络"_s},
            {u"lbl_bonus2"_s, u"当前网络的子网掩码"_s},
            {u"txt_hosts"_s, u"当前主机范围"_s},
            {u"lbl_the_subnet"_s, u"子网地址"_s},
            {u"lbl_the_broad"_s, u"广播地址"_s},
        });
    } else if (window == names::mask_checker) {
        row(u"ipadd1"_s, u"IP 地址第 %1 个 8 位组"_s);
        row(u"ipadd1"_s, u"通配符掩码第 %1 个 8 位组"_s, 4);
        spoken.insert({
            {u"validip(0)"_s, u"第一个 8 位组匹配"_s},
            {u"validip(1)"_s, u"第二个 8 位组匹配"_s},
            {u"validip(2)"_s, u"第三个 8 位组匹配"_s},
            {u"validip(3)"_s, u"第四个 8 位组匹配"_s},
        });
    } else if (window == names::decimal) {
        row(u"ipadd1"_s, u"IP 地址第 %1 个 8 位组"_s);
        spoken.insert({
            {u"decout"_s, u"十进制结果"_s},
            {u"decin"_s, u"十进制地址"_s},
            {u"ipout"_s, u"IP 地址结果"_s},
            {u"Text1"_s, u"说明"_s},
        });
    } else if (window == names::vlsm) {
        spoken.insert({
            {u"txtPool"_s, u"地址池"_s},
            {u"txtGrowth"_s, u"预留增长百分比"_s},
            {u"txtNeeds"_s, u"子网需求"_s},
            {u"txtProblems"_s, u"有误的行"_s},
            {u"grdSubnets"_s, u"规划结果"_s},
            {u"txtSummary"_s, u"规划摘要"_s},
            {u"prgPlan"_s, u"计算进度"_s},
        });
    } else if (window == names::summarise) {
        spoken.insert({
            {u"txtInput"_s, u"要汇总的地址"_s},
            {u"txtBad"_s, u"有错的行"_s},
            {u"prgWork"_s, u"计算进度"_s},
            {u"txtBudget"_s, u"最多条数"_s},
            {u"grdResult"_s, u"汇总结果"_s},
            {u"lblTotals"_s, u"汇总合计"_s},
            {u"cboVendor"_s, u"设备厂商"_s},
            {u"cboFamily"_s, u"命令种类"_s},
            {u"txtName"_s, u"前缀列表名称"_s},
            {u"txtNumber"_s, u"进程号或自治系统号"_s},
            {u"txtArea"_s, u"OSPF 区域"_s},
            {u"txtInterface"_s, u"EIGRP 汇总接口"_s},
            {u"txtCommands"_s, u"设备命令"_s},
        });
    } else if (window == names::acl) {
        spoken.insert({
            {u"txtInput"_s, u"地址或 ACL 行"_s},
            {u"lblBadLines"_s, u"有错的行"_s},
            {u"lblStatus"_s, u"结果说明"_s},
            {u"prgWork"_s, u"计算进度"_s},
            {u"tblLines"_s, u"ACL 行"_s},
            {u"cboSyntax"_s, u"设备语法"_s},
            {u"cboPlacement"_s, u"ACL 种类"_s},
            {u"txtLabel"_s, u"ACL 编号或名字"_s},
            {u"txtCommands"_s, u"设备命令"_s},
        });
    } else if (window == names::ipv6) {
        spoken.insert({
            {u"txtAddress"_s, u"IPv6 地址"_s},
            {u"scrLength"_s, u"前缀长度"_s},
            {u"lblLength"_s, u"前缀长度值"_s},
            {u"lblReason"_s, u"地址错误原因"_s},
            {u"lblCompressed"_s, u"压缩形式"_s},
            {u"lblExpanded"_s, u"完整形式"_s},
            {u"lblBits(0)"_s, u"二进制 第 1 行"_s},
            {u"lblBits(1)"_s, u"二进制 第 2 行"_s},
            {u"lblDecimal"_s, u"十进制"_s},
            {u"lblNetwork"_s, u"网络地址"_s},
            {u"lblLast"_s, u"最后地址"_s},
            {u"lblCount"_s, u"地址数"_s},
            {u"lblCount64"_s, u"/64 子网数"_s},
            {u"lblPtr"_s, u"PTR 名称"_s},
            {u"txtZones"_s, u"反向区域"_s},
            {u"lblZoneNote"_s, u"反向区域说明"_s},
            {u"lblType"_s, u"地址类型"_s},
            {u"lblTypeBlock"_s, u"类型地址块"_s},
            {u"lblTypeRfc"_s, u"类型 RFC"_s},
            {u"lblReachable"_s, u"全球可达"_s},
            {u"lblEmbedded"_s, u"内嵌 IPv4"_s},
            {u"txtMac"_s, u"MAC 地址"_s},
            {u"lblMacReason"_s, u"MAC 地址错误原因"_s},
            {u"lblHalves"_s, u"分成两半"_s},
            {u"lblInserted"_s, u"插入 ff:fe"_s},
            {u"lblInverted"_s, u"U/L 位取反"_s},
            {u"lblInterfaceId"_s, u"接口标识"_s},
            {u"lblLinkLocal"_s, u"链路本地地址"_s},
            {u"lblMacAddress"_s, u"本 /64 中的地址"_s},
            {u"lblSolicited"_s, u"请求节点组播地址"_s},
            {u"lblMulticastMac"_s, u"组播 MAC 地址"_s},
            {u"scrNewLength"_s, u"子网前缀长度"_s},
            {u"lblNewLength"_s, u"子网前缀长度值"_s},
            {u"lblTotal"_s, u"子网数"_s},
            {u"txtFrom"_s, u"子网编号"_s},
            {u"lblSplitReason"_s, u"子网划分错误原因"_s},
            {u"txtPage"_s, u"子网列表"_s},
            {u"lblUla"_s, u"唯一本地前缀"_s},
        });
    } else if (window == names::sets) {
        spoken.insert({
            {u"txtFirst"_s, u"列表 A"_s},
            {u"txtSecond"_s, u"列表 B"_s},
            {u"txtBad"_s, u"有错的行"_s},
            {u"lblTotals"_s, u"结果合计"_s},
            {u"tblResult"_s, u"结果"_s},
            {u"tblDetail"_s, u"明细"_s},
            {u"cboFormat"_s, u"结果的写法"_s},
            {u"txtName"_s, u"地址组名称"_s},
            {u"txtOutput"_s, u"写出的结果"_s},
            {u"prgWork"_s, u"计算进度"_s},
        });
    } else if (window == names::prefix_list) {
        spoken.insert({
            {u"txtRoutes"_s, u"路由"_s},
            {u"txtList"_s, u"粘贴的前缀列表"_s},
            {u"lblBadLines"_s, u"有错的行"_s},
            {u"lblStatus"_s, u"结果说明"_s},
            {u"prgWork"_s, u"计算进度"_s},
            {u"tblResult"_s, u"前缀列表结果"_s},
            {u"cboSyntax"_s, u"设备语法"_s},
            {u"txtName"_s, u"前缀列表名字"_s},
            {u"txtCommands"_s, u"设备命令"_s},
        });
    }
    return spoken;
}

// What the control shows, as a screen reader should read it.
QString shown_text(QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->toPlainText();
    if (auto* bar = qobject_cast<QScrollBar*>(widget))
        return QString::number(bar->value());
    if (auto* bar = qobject_cast<QProgressBar*>(widget))
        return QString::number(bar->value());
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    if (auto* frame = qobject_cast<netcalc::Frame*>(widget))
        return frame->caption();
    return {};
}

QAccessible::Role expected_role(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton:
        return QAccessible::Button;
    case ControlKind::Label:
        return QAccessible::StaticText;
    case ControlKind::TextBox:
    case ControlKind::MultiLineTextBox:
        return QAccessible::EditableText;
    case ControlKind::HorizontalScrollBar:
        return QAccessible::ScrollBar;
    case ControlKind::Frame:
        return QAccessible::Grouping;
    case ControlKind::Line:
        return QAccessible::Separator;
    case ControlKind::CheckBox:
        return QAccessible::CheckBox;
    case ControlKind::OptionButton:
        return QAccessible::RadioButton;
    case ControlKind::ComboBox:
        return QAccessible::ComboBox;
    case ControlKind::ProgressBar:
        return QAccessible::ProgressBar;
    case ControlKind::Table:
        return QAccessible::Table;
    case ControlKind::Picture:
        break;
    }
    return QAccessible::Client;
}

// Checks what a screen reader learns of every control of the window; the
// first fault, or an empty text.
QString accessibility_fault(netcalc::Window* window)
{
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    if (!top || top->role() != QAccessible::Window || top->text(QAccessible::Name) != window->windowTitle())
        return u"the window is no frame named by its caption"_s;
    const std::map<QString, QString> spoken = spoken_names(window->name());
    std::size_t named = 0;
    for (const netcalc::Control& control : window->controls()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control.widget());
        if (!face)
            return control.name() + u": no interface"_s;
        const QString name = face->text(QAccessible::Name);
        const QString shown = shown_text(control.widget());
        if (face->role() != expected_role(control.kind()))
            return u"%1: role %2"_s.arg(control.name()).arg(int(face->role()));
        if (name == control.name())
            return control.name() + u": named by its internal name"_s;
        const auto found = spoken.find(control.name());
        if (found != spoken.end()) {
            ++named;
            if (name != found->second)
                return u"%1: named %2"_s.arg(control.name(), name);
            if (control.kind() == ControlKind::Table) {
                // A table is read cell by cell.
                const auto* view = qobject_cast<QAbstractItemView*>(control.widget());
                QAccessibleTableInterface* table = face->tableInterface();
                if (!table || table->rowCount() != view->model()->rowCount()
                    || table->columnCount() != view->model()->columnCount())
                    return control.name() + u": its cells cannot be read"_s;
                if (table->rowCount() > 0 && table->cellAt(0, 0)->text(QAccessible::Name)
                        != view->model()->index(0, 0).data().toString())
                    return control.name() + u": its first cell reads otherwise"_s;
                continue;
            }
            if (face->text(QAccessible::Value) != shown)
                return u"%1: value %2, shows %3"_s.arg(control.name(), face->text(QAccessible::Value), shown);
            QAccessibleTextInterface* text = face->textInterface();
            const bool reads_as_text = control.kind() == ControlKind::Label
                || control.kind() == ControlKind::TextBox || control.kind() == ControlKind::MultiLineTextBox;
            if (reads_as_text && (!text || text->text(0, text->characterCount()) != shown))
                return control.name() + u": its shown text cannot be read"_s;
            continue;
        }
        switch (control.kind()) {
        case ControlKind::CommandButton:
        case ControlKind::Label:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::Frame: // a group, by its caption where it has one
            if (name != shown)
                return u"%1: caption named %2, shows %3"_s.arg(control.name(), name, shown);
            break;
        case ControlKind::TextBox:
        case ControlKind::MultiLineTextBox:
        case ControlKind::HorizontalScrollBar:
        case ControlKind::ComboBox:
        case ControlKind::ProgressBar:
        case ControlKind::Table:
            return control.name() + u": an input or result without a name"_s;
        case ControlKind::Line:
        case ControlKind::Picture:
            if (!name.isEmpty())
                return u"%1: a decoration named %2"_s.arg(control.name(), name);
            break;
        }
    }
    if (named != spoken.size())
        return u"%1 of %2 named controls found"_s.arg(named).arg(spoken.size());
    return {};
}

} // namespace

// What a screen reader gets from every control of every window, asked
// through Qt's accessibility interfaces, which the AT-SPI bridge serves.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void every_control_speaks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("menu") << names::menu;
        QTest::newRow("subnet calculator") << names::subnetter;
        QTest::newRow("wildcard checker") << names::mask_checker;
        QTest::newRow("decimal converter") << names::decimal;
        QTest::newRow("VLSM planner") << names::vlsm;
        QTest::newRow("route summarisation") << names::summarise;
        QTest::newRow("acl generator") << names::acl;
        QTest::newRow("ipv6 calculator") << names::ipv6;
        QTest::newRow("set operations") << names::sets;
        QTest::newRow("prefix lists") << names::prefix_list;
    }

    void every_control_speaks()
    {
        QFETCH(QString, window);
        netcalc::test::TestDesktop desktop;
        const QString fault = accessibility_fault(desktop.show(window));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The interfaces read the controls live: a new computation is what the
    // screen reader hears next.
    void results_follow_the_computation_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::newRow("network") << u"lbl_the_subnet"_s << u"192.168.1.64"_s;
        QTest::newRow("broadcast") << u"lbl_the_broad"_s << u"192.168.1.127"_s;
        QTest::newRow("host count") << u"lbl_info(2)"_s << u"62"_s;
        QTest::newRow("class") << u"sub_class"_s << u"C 类地址"_s;
        QTest::newRow("host bits") << u"sub_host_bin(3)"_s << u"01001101"_s;
        QTest::newRow("mask length") << u"scr_mask_bits"_s << u"26"_s;
    }

    void results_follow_the_computation()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        netcalc::test::TestDesktop desktop;
        netcalc::Window* window = desktop.show(names::subnetter);
        const QString octets[] = {u"192"_s, u"168"_s, u"1"_s, u"77"_s};
        for (int i = 0; i < 4; ++i)
            window->find<netcalc::TextBox>(netcalc::element_name(netcalc::subnetter_names::address, i))
                ->setText(octets[i]);
        window->find<netcalc::HorizontalScrollBar>(netcalc::subnetter_names::mask_length)->setValue(26);
        QAccessibleInterface* face
            = QAccessible::queryAccessibleInterface(window->control(control)->widget());
        QCOMPARE(face->text(QAccessible::Value), value);
        QCOMPARE(accessibility_fault(window), QString());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
