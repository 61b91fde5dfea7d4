#include "program/scale_factors.h"
#include "tests/support/test_locale.h"

#include <QTest>
#include <cstdio>
#include <functional>

#ifdef Q_OS_WIN
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
#else
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// What `run` writes to standard error.
QByteArray standard_error_of(const std::function<void()>& run)
{
    std::FILE* capture = std::tmpfile();
    if (!capture)
        return "no temporary file";
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(fileno(capture), 2);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    QByteArray written;
    std::rewind(capture);
    char buffer[512];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, capture)) > 0;)
        written.append(buffer, qsizetype(read));
    std::fclose(capture);
    return written;
}

} // namespace

class TestScaleFactors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { netcalc::test::pin_locale(); }

    void a_scale_factor_is_held_to_a_usable_one_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("usable"); // 0: none
        QTest::newRow("one") << u"1"_s << 1.0;
        QTest::newRow("fraction") << u"1.25"_s << 1.25;
        QTest::newRow("blanks around") << u" 2 "_s << 2.0;
        QTest::newRow("smallest") << u"0.5"_s << 0.5;
        QTest::newRow("largest") << u"8"_s << 8.0;
        QTest::newRow("too small") << u"0.01"_s << 0.5;
        QTest::newRow("too large") << u"1000"_s << 8.0;
        QTest::newRow("largest double") << u"1e308"_s << 8.0;
        QTest::newRow("zero") << u"0"_s << 0.0;
        QTest::newRow("negative") << u"-1"_s << 0.0;
        QTest::newRow("not a number") << u"nan"_s << 0.0;
        QTest::newRow("infinite") << u"inf"_s << 0.0;
        QTest::newRow("letters") << u"abc"_s << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }

    void a_scale_factor_is_held_to_a_usable_one()
    {
        QFETCH(QString, text);
        QFETCH(double, usable);
        QCOMPARE(netcalc::usable_scale_factor(text).value_or(0.0), usable);
    }

    void a_screen_list_keeps_every_entry_in_its_place_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("usable");
        QTest::newRow("usable names") << u"A=1;B=2"_s << u"A=1;B=2"_s;
        QTest::newRow("usable positions") << u"1;1.5"_s << u"1;1.5"_s;
        QTest::newRow("bad names") << u"A=0;B=nan;C=-3;D=abc;E="_s << u"A=1;B=1;C=1;D=1;E=1"_s;
        QTest::newRow("bad positions keep their place") << u"inf;2;0"_s << u"1;2;1"_s;
        QTest::newRow("out of range") << u"HDMI-1=0.001;DP-2=1e308"_s << u"HDMI-1=0.5;DP-2=8"_s;
        QTest::newRow("empty entries") << u"A=2;;"_s << u"A=2;;"_s;
    }

    void a_screen_list_keeps_every_entry_in_its_place()
    {
        QFETCH(QString, list);
        QFETCH(QString, usable);
        QCOMPARE(netcalc::usable_screen_scale_factors(list), usable);
    }

    void the_environment_is_made_usable_data()
    {
        QTest::addColumn<QByteArray>("factor");
        QTest::addColumn<QByteArray>("screens");
        QTest::addColumn<QByteArray>("usable_factor"); // empty: unset
        QTest::addColumn<QByteArray>("usable_screens");
        QTest::addColumn<bool>("warned");
        QTest::newRow("usable values stay") << "2"_ba << "A=1;B=2"_ba << "2"_ba << "A=1;B=2"_ba << false;
        QTest::newRow("usable values in another spelling stay")
            << "2.0"_ba << "A=1.50;B=2.0"_ba << "2.0"_ba << "A=1.50;B=2.0"_ba << false;
        QTest::newRow("bad values go") << "0"_ba << "A=nan"_ba << QByteArray() << "A=1"_ba << true;
        QTest::newRow("held in range") << "100"_ba << "3000"_ba << "8"_ba << "8"_ba << true;
    }

    void the_environment_is_made_usable()
    {
        QFETCH(QByteArray, factor);
        QFETCH(QByteArray, screens);
        QFETCH(QByteArray, usable_factor);
        QFETCH(QByteArray, usable_screens);
        QFETCH(bool, warned);
        qputenv("QT_SCALE_FACTOR", factor);
        qputenv("QT_SCREEN_SCALE_FACTORS", screens);
        const QByteArray warning = standard_error_of(netcalc::make_scale_factors_usable);
        // Only a factor that had to change is worth a word.
        QCOMPARE(warning.contains("gives no usable window"), warned);
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !usable_factor.isEmpty());
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), usable_factor);
        QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), usable_screens);
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    }
};

QTEST_GUILESS_MAIN(TestScaleFactors)
#include "test_scale_factors.moc"
