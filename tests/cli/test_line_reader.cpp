#include "cli/line_reader.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <algorithm>
#include <cstring>

using namespace Qt::Literals::StringLiterals;
using netcalc::cli::LineReader;


// The lines of a batch, whatever sizes the input arrives in.
class TestLineReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("chunk"); // the most bytes one read gives
        QTest::addColumn<QStringList>("lines"); // "!" for a line too long

        QTest::newRow("one read") << "a\nbb\n"_ba << 1 << QStringList{u"a"_s, u"bb"_s};
        QTest::newRow("CR LF and a last line without an end")
            << "a\r\nb\r\nc"_ba << 65536 << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("empty lines count") << "\n\nx\n"_ba << 3 << QStringList{QString(), QString(), u"x"_s};
        const QByteArray longest(LineReader::longest_line, 'x');
        QTest::newRow("the longest line kept")
            << longest + "\n1\n"_ba << 1000 << QStringList{QString::fromLatin1(longest), u"1"_s};
        QTest::newRow("a byte more is too long")
            << longest + "x\n1\n"_ba << 65536 << QStringList{u"!"_s, u"1"_s};
        QTest::newRow("a megabyte skipped to its end")
            << "0\n"_ba + QByteArray(1 << 20, 'y') + "\n1"_ba << 7000 << QStringList{u"0"_s, u"!"_s, u"1"_s};
        QTest::newRow("a megabyte at the end") << QByteArray(1 << 20, 'y') << 65536 << QStringList{u"!"_s};
    }

    void lines()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, chunk);
        QFETCH(QStringList, lines);
        qsizetype position = 0;
        LineReader reader([&](char* bytes, std::size_t size) {
            const std::size_t given = std::min({size, std::size_t(chunk), std::size_t(input.size() - position)});
            std::memcpy(bytes, input.constData() + position, given);
            position += qsizetype(given);
            return given;
        });
        QStringList read;
        LineReader::Line line;
        while (reader.next(line))
            read.append(line.too_long ? u"!"_s : QString::fromLatin1(line.bytes));
        QCOMPARE(read, lines);
    }
};

QTEST_GUILESS_MAIN(TestLineReader)
#include "test_line_reader.moc"
