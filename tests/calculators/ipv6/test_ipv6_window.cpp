#include "forms/shell.h"
#include "forms/simple_controls.h"
#include "forms/text_box.h"
#include "tests/calculators/ipv6/ipv6_fixture.h"
#include "tests/support/files.h"
#include "tests/support/test_locale.h"

#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
namespace names = netcalc::ipv6_names;
using netcalc::test::InTemporaryDirectory;
using netcalc::test::Ipv6Calculator;
using netcalc::test::read_all;

// Expected texts come from Python's ipaddress (compressed and exploded
// forms, networks, subnets, reverse pointers) and from RFC 4291 and
// RFC 3849 (blocks), never from the window's own core.
class TestIpv6Window : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void a_typed_address_shows_its_facts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("compressed");
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("type_block");
        QTest::addColumn<QString>("embedded");
        QTest::newRow("documentation, the default /64")
            << u"2001:DB8:0:0:1:0:0:1"_s << 64 << u"2001:db8::1:0:0:1"_s << u"2001:db8::/64"_s
            << u"2^64 = 18446744073709551616"_s << u"2001:db8::/32"_s << u"无"_s;
        QTest::newRow("IPv4-mapped in mixed notation")
            << u"::ffff:192.0.2.1/96"_s << 96 << u"::ffff:192.0.2.1"_s << u"::ffff:0.0.0.0/96"_s
            << u"2^32 = 4294967296"_s << u"::ffff:0:0/96"_s << u"IPv4 映射：192.0.2.1"_s;
        QTest::newRow("link-local with its zone")
            << u"fe80::1%eth0"_s << 64 << u"fe80::1%eth0"_s << u"fe80::/64"_s << u"2^64 = 18446744073709551616"_s
            << u"fe80::/10"_s << u"无"_s;
        QTest::newRow("6to4, full-width") << u"２００２：ｃ０００：２０４：：１／４８"_s << 48 << u"2002:c000:204::1"_s
                                          << u"2002:c000:204::/48"_s << u"2^80 = 1208925819614629174706176"_s
                                          << u"2002::/16"_s << u"6to4：192.0.2.4"_s;
        QTest::newRow("everything") << u"::/0"_s << 0 << u"::"_s << u"::/0"_s
                                    << u"2^128 = 340282366920938463463374607431768211456"_s << u"::/128"_s
                                    << u"无"_s;
    }

    void a_typed_address_shows_its_facts()
    {
        QFETCH(QString, typed);
        QFETCH(int, length);
        QFETCH(QString, compressed);
        QFETCH(QString, network);
        QFETCH(QString, count);
        QFETCH(QString, type_block);
        QFETCH(QString, embedded);
        Ipv6Calculator calculator;
        QVERIFY(calculator.window());
        calculator.type(names::address, typed);
        QCOMPARE(calculator.scroll_bar(names::length)->value(), length);
        QCOMPARE(calculator.shown(names::length_shown), u"/"_s + QString::number(length));
        QCOMPARE(calculator.shown(names::reason), QString());
        QCOMPARE(calculator.shown(names::compressed), compressed);
        QCOMPARE(calculator.shown(names::network), network);
        QCOMPARE(calculator.shown(names::address_count), count);
        QCOMPARE(calculator.shown(names::type_block), type_block);
        QCOMPARE(calculator.shown(names::embedded), embedded);
    }

    void the_address_in_every_form()
    {
        Ipv6Calculator calculator;
        calculator.type(names::address, u"2001:db8::8a2e:370:7334"_s);
        QCOMPARE(calculator.shown(names::expanded), u"2001:0db8:0000:0000:0000:8a2e:0370:7334"_s);
        QCOMPARE(calculator.shown(netcalc::element_name(names::bits, 0)),
            u"0010000000000001 0000110110111000 0000000000000000 0000000000000000"_s);
        QCOMPARE(calculator.shown(netcalc::element_name(names::bits, 1)),
            u"0000000000000000 1000101000101110 0000001101110000 0111001100110100"_s);
        QCOMPARE(calculator.shown(names::decimal), u"42540766411282592856904136881884656436"_s);
        QCOMPARE(calculator.shown(names::last_address), u"2001:db8::ffff:ffff:ffff:ffff"_s);
        QCOMPARE(calculator.shown(names::count_64), u"1"_s);
        QCOMPARE(calculator.shown(names::ptr),
            u"4.3.3.7.0.7.3.0.e.2.a.8.0.0.0.0.0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s);
        QCOMPARE(calculator.shown(names::zones), u"0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s);
        QCOMPARE(calculator.shown(names::zone_note), QString());
        QCOMPARE(calculator.shown(names::type_rfc), u"RFC 3849"_s);
        QCOMPARE(calculator.shown(names::reachable), u"否"_s);
    }

    // A /47 is delegated by the two /48 zones below it.
    void a_length_off_a_nibble_lists_every_zone()
    {
        Ipv6Calculator calculator;
        calculator.type(names::address, u"2001:db8::/47"_s);
        QCOMPARE(calculator.shown(names::zones),
            u"0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa\n1.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"_s);
        QCOMPARE(calculator.shown(names::zone_note), u"/47 不在 4 位边界上，由以上 2 个区域委派"_s);
        QCOMPARE(calculator.shown(names::count_64), u"131072"_s);
    }

    void a_pasted_address_with_its_length_sets_the_length()
    {
        Ipv6Calculator calculator;
        if (!calculator.paste(names::address, u"2001:db8:abcd::1/48"_s))
            QSKIP("This platform has no clipboard");
        QCOMPARE(calculator.scroll_bar(names::length)->value(), 48);
        QCOMPARE(calculator.shown(names::network), u"2001:db8:abcd::/48"_s);
        QCOMPARE(calculator.shown(names::count_64), u"65536"_s);
        QCOMPARE(calculator.shown(names::compressed), u"2001:db8:abcd::1"_s);

        // The length control then rewrites the box's length.
        calculator.scroll_bar(names::length)->setValue(56);
        QCOMPARE(calculator.box(names::address)->text(), u"2001:db8:abcd::1/56"_s);
        QCOMPARE(calculator.shown(names::network), u"2001:db8:abcd::/56"_s);
    }

    // An input method in full-width mode commits the address in one piece,
    // colons, letters, digits and the slash full width.
    void the_address_box_takes_what_an_input_method_commits()
    {
        Ipv6Calculator calculator;
        netcalc::TextBox* box = calculator.box(names::address);
        box->setFocus();
        box->selectAll();
        QInputMethodEvent committed;
        committed.setCommitString(u"２００１：ＤＢ８：ａｂｃｄ：：１／４８"_s);
        QApplication::sendEvent(box, &committed);
        QCOMPARE(calculator.shown(names::reason), QString());
        QCOMPARE(calculator.shown(names::compressed), u"2001:db8:abcd::1"_s);
        QCOMPARE(calculator.scroll_bar(names::length)->value(), 48);
        QCOMPARE(calculator.shown(names::network), u"2001:db8:abcd::/48"_s);
    }

    void a_length_control_without_a_typed_length_leaves_the_box()
    {
        Ipv6Calculator calculator;
        calculator.type(names::address, u"2001:db8::1"_s);
        calculator.scroll_bar(names::length)->setValue(127);
        QCOMPARE(calculator.box(names::address)->text(), u"2001:db8::1"_s);
        QCOMPARE(calculator.shown(names::network), u"2001:db8::/127"_s);
        QCOMPARE(calculator.shown(names::count_64), u"不适用（长于 /64）"_s);
    }

    void a_bad_address_shows_the_reason_instead_of_results_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("two double colons") << u"2001:db8::1::2"_s;
        QTest::newRow("five digits") << u"12345::"_s;
        QTest::newRow("length past 128") << u"2001:db8::/129"_s;
        QTest::newRow("lone leading colon") << u":1::"_s;
        QTest::newRow("nine groups") << u"1:2:3:4:5:6:7:8:9"_s;
    }

    void a_bad_address_shows_the_reason_instead_of_results()
    {
        QFETCH(QString, typed);
        Ipv6Calculator calculator;
        calculator.type(names::address, typed);
        const QString reason = calculator.shown(names::reason);
        QVERIFY2(reason.contains(u"“"_s + typed + u"”"_s), qPrintable(reason));
        for (QStringView result : {names::compressed, names::network, names::ptr, names::zones, names::type,
                 names::subnet_total, names::subnet_page, names::mac_address})
            QCOMPARE(calculator.shown(result), QString());
        QVERIFY(!calculator.enabled(names::list_subnets));

        calculator.type(names::address, u"2001:db8::1"_s);
        QCOMPARE(calculator.shown(names::reason), QString());
        QCOMPARE(calculator.shown(names::compressed), u"2001:db8::1"_s);
    }

    // A /32 split into /64s: 2^32 subnets, shown twenty at a time.
    void the_subnets_page_by_twenty()
    {
        Ipv6Calculator calculator;
        calculator.type(names::address, u"2001:db8::/32"_s);
        calculator.scroll_bar(names::new_length)->setValue(64);
        QCOMPARE(calculator.shown(names::subnet_total), u"4294967296"_s);
        QStringList page = calculator.shown(names::subnet_page).split(u'\n');
        QCOMPARE(page.size(), 20);
        QCOMPARE(page.first(), u"2001:db8::/64"_s);
        QCOMPARE(page.last(), u"2001:db8:0:13::/64"_s);
        QVERIFY(!calculator.enabled(names::previous_page));

        calculator.click(names::next_page);
        QCOMPARE(calculator.box(names::subnet_number)->text(), u"20"_s);
        page = calculator.shown(names::subnet_page).split(u'\n');
        QCOMPARE(page.first(), u"2001:db8:0:14::/64"_s);
        QVERIFY(calculator.enabled(names::previous_page));
        calculator.click(names::previous_page);
        QCOMPARE(calculator.box(names::subnet_number)->text(), u"0"_s);

        // The last subnet is a page of one, with no next page.
        calculator.type(names::subnet_number, u"4294967295"_s);
        QCOMPARE(calculator.shown(names::subnet_page), u"2001:db8:ffff:ffff::/64"_s);
        QVERIFY(!calculator.enabled(names::next_page));
        QVERIFY(calculator.enabled(names::previous_page));
    }

    void a_subnet_number_past_the_count_is_refused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the count itself") << u"4294967296"_s;
        QTest::newRow("not a number") << u"abc"_s;
        QTest::newRow("past 2^128") << u"340282366920938463463374607431768211456"_s;
    }

    void a_subnet_number_past_the_count_is_refused()
    {
        QFETCH(QString, typed);
        Ipv6Calculator calculator;
        calculator.type(names::address, u"2001:db8::/32"_s);
        calculator.scroll_bar(names::new_length)->setValue(64);
        calculator.type(names::subnet_number, typed);
        QCOMPARE(calculator.shown(names::split_reason),
            u"“%1”：子网编号须为 0 到子网数减 1 的整数"_s.arg(typed));
        QCOMPARE(calculator.shown(names::subnet_page), QString());
        QVERIFY(!calculator.enabled(names::list_subnets));
        QVERIFY(!calculator.enabled(names::next_page));
    }

    // The new length stays longer than the prefix's.
    void the_new_length_follows_the_prefix()
    {
        Ipv6Calculator calculator;
        calculator.type(names::address, u"2001:db8::/64"_s);
        calculator.scroll_bar(names::new_length)->setValue(0);
        QCOMPARE(calculator.scroll_bar(names::new_length)->value(), 65);
        QCOMPARE(calculator.shown(names::subnet_total), u"2"_s);
        calculator.type(names::address, u"2001:db8::1/128"_s);
        QVERIFY(!calculator.enabled(names::new_length));
        QCOMPARE(calculator.shown(names::split_reason), u"/128 不能再划分子网"_s);
        QCOMPARE(calculator.shown(names::subnet_page), QString());
    }

    // Every notation of one MAC; the last has its universal/local bit set
    // already, which the third step clears.
    void a_mac_shows_the_eui64_steps_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("inverted");
        QTest::addColumn<QString>("interface_id");
        QTest::addColumn<QString>("link_local");
        QTest::addColumn<QString>("in_64");
        QTest::addColumn<QString>("solicited");
        QTest::addColumn<QString>("multicast_mac");
        const QString inverted = u"02:1a:2b:ff:fe:3c:4d:5e（0 → 1）"_s;
        const QString id = u"021a:2bff:fe3c:4d5e"_s;
        const QString link_local = u"fe80::21a:2bff:fe3c:4d5e"_s;
        const QString in_64 = u"2001:db8:1:2:21a:2bff:fe3c:4d5e"_s;
        const QString solicited = u"ff02::1:ff3c:4d5e"_s;
        const QString multicast = u"33:33:ff:3c:4d:5e"_s;
        QTest::newRow("colons") << u"00:1A:2B:3C:4D:5E"_s << inverted << id << link_local << in_64 << solicited << multicast;
        QTest::newRow("hyphens") << u"00-1A-2B-3C-4D-5E"_s << inverted << id << link_local << in_64 << solicited << multicast;
        QTest::newRow("Cisco") << u"001a.2b3c.4d5e"_s << inverted << id << link_local << in_64 << solicited << multicast;
        QTest::newRow("Huawei and H3C") << u"001a-2b3c-4d5e"_s << inverted << id << link_local << in_64 << solicited << multicast;
        QTest::newRow("locally administered")
            << u"02:00:5e:10:00:01"_s << u"00:00:5e:ff:fe:10:00:01（1 → 0）"_s << u"0000:5eff:fe10:0001"_s
            << u"fe80::5eff:fe10:1"_s << u"2001:db8:1:2:0:5eff:fe10:1"_s << u"ff02::1:ff10:1"_s << u"33:33:ff:10:00:01"_s;
    }

    void a_mac_shows_the_eui64_steps()
    {
        QFETCH(QString, mac);
        QFETCH(QString, inverted);
        QFETCH(QString, interface_id);
        QFETCH(QString, link_local);
        QFETCH(QString, in_64);
        QFETCH(QString, solicited);
        QFETCH(QString, multicast_mac);
        Ipv6Calculator calculator;
        calculator.type(names::address, u"2001:db8:1:2::/64"_s);
        calculator.type(names::mac, mac);
        QCOMPARE(calculator.shown(names::mac_reason), QString());
        QCOMPARE(calculator.shown(names::inverted), inverted);
        QCOMPARE(calculator.shown(names::interface_id), interface_id);
        QCOMPARE(calculator.shown(names::link_local), link_local);
        QCOMPARE(calculator.shown(names::mac_address), in_64);
        QCOMPARE(calculator.shown(names::solicited_node), solicited);
        QCOMPARE(calculator.shown(names::multicast_mac), multicast_mac);
    }

    void a_bad_mac_shows_its_reason()
    {
        Ipv6Calculator calculator;
        calculator.type(names::mac, u"00:1A:2B:3C:4D"_s);
        QVERIFY2(calculator.shown(names::mac_reason).contains(u"“00:1A:2B:3C:4D”"_s),
            qPrintable(calculator.shown(names::mac_reason)));
        QCOMPARE(calculator.shown(names::interface_id), QString());
        QCOMPARE(calculator.shown(names::link_local), QString());
    }

    // The subnets shown, numbered, with CR LF line ends in the system's
    // encoding, and the editor opened on them. The code page 936 bytes are
    // spelled out, so that the expected file does not come from the
    // encoder under test.
    void the_list_is_written_and_opened_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("UTF-8") << QByteArray("UTF-8")
                               << (u"2001:db8::/32 划分为 /64，共 4294967296 个子网；从第 4294967290 个起："_s).toUtf8();
        QTest::newRow("code page 936")
            << QByteArray("GBK")
            << QByteArray("2001:db8::/32 \xbb\xae\xb7\xd6\xce\xaa /64\xa3\xac\xb9\xb2 4294967296 "
                          "\xb8\xf6\xd7\xd3\xcd\xf8\xa3\xbb\xb4\xd3\xb5\xda 4294967290 \xb8\xf6\xc6\xf0\xa3\xba");
    }

    void the_list_is_written_and_opened()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, header);
        InTemporaryDirectory directory;
        Ipv6Calculator calculator(netcalc::FileEncoding::named(encoding));
        calculator.type(names::address, u"2001:db8::/32"_s);
        calculator.scroll_bar(names::new_length)->setValue(64);
        calculator.type(names::subnet_number, u"4294967290"_s);
        calculator.click(names::list_subnets);

        const QByteArray subnets = "4294967290  2001:db8:ffff:fffa::/64\r\n"
                                   "4294967291  2001:db8:ffff:fffb::/64\r\n"
                                   "4294967292  2001:db8:ffff:fffc::/64\r\n"
                                   "4294967293  2001:db8:ffff:fffd::/64\r\n"
                                   "4294967294  2001:db8:ffff:fffe::/64\r\n"
                                   "4294967295  2001:db8:ffff:ffff::/64\r\n";
        QCOMPARE(read_all(directory.path(u"IPv6子网.txt"_s)), header + "\r\n" + subnets);
        QCOMPARE(calculator.desktop.shell.requests.size(), 1);
        const netcalc::ShellRequest& request = calculator.desktop.shell.requests[0];
        QCOMPARE(request.command_line, u"notepad IPv6子网.txt"_s);
        QCOMPARE(request.file, u"IPv6子网.txt"_s);
        QCOMPARE(request.window, netcalc::ShellWindow::MaximisedWithFocus);
        QVERIFY(calculator.desktop.messages.messages.isEmpty());
    }

    void a_list_that_cannot_be_written_is_never_opened()
    {
        InTemporaryDirectory directory;
        QVERIFY(QDir(directory.path(QString())).mkdir(u"IPv6子网.txt"_s));
        Ipv6Calculator calculator;
        calculator.type(names::address, u"2001:db8::/32"_s);
        calculator.click(names::list_subnets);
        QVERIFY(calculator.desktop.shell.requests.isEmpty());
        QCOMPARE(calculator.desktop.messages.messages.size(), 1);
        const QString message = calculator.desktop.messages.messages[0].text;
        QVERIFY2(message.contains(u"IPv6子网.txt"_s), qPrintable(message));
    }

    void another_unique_local_prefix()
    {
        Ipv6Calculator calculator;
        const QString first = calculator.shown(names::ula);
        QVERIFY2(first.startsWith(u"fd"_s) && first.endsWith(u"::/48"_s), qPrintable(first));
        calculator.click(names::another_ula);
        const QString second = calculator.shown(names::ula);
        QVERIFY2(second.startsWith(u"fd"_s) && second.endsWith(u"::/48"_s), qPrintable(second));
        // Two draws of 40 random bits are the same once in 2^40.
        QVERIFY(second != first);
    }
};

QTEST_MAIN(TestIpv6Window)
#include "test_ipv6_window.moc"
