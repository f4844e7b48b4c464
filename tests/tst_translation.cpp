// Runs in the pseudo-language "xx" (LANGUAGE=xx), whose catalogue is built
// from data/xx.po with msgfmt; data/ru.po is a small Russian one beside it.
// The suite binds the library's domain to their folder itself, as an
// application may, before the library's first message. The registry is
// built in xx.

#include "settingsguard.h"

#include <Tavrim/converter.h>

#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>

#include <libintl.h>
#include <locale.h>

using namespace Tavrim;

// Only the environment changes: the library must notice by itself.
static void setLanguage(const char *language)
{
    qputenv("LANGUAGE", language);
}

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("xx"));
        bindtextdomain("tavrim5", TAVRIM_TEST_LOCALEDIR);
    }

    // Every case starts in the pseudo-language, whatever the one before
    // left behind when it failed.
    void init() { setLanguage("xx"); }

    // The application's binding stays; the library binds its own folder
    // only for an unbound domain.
    void applicationBindingIsKept()
    {
        QCOMPARE(Value(3, Kilometer).toString(), QStringLiteral("3 xkilometres"));
        QCOMPARE(QByteArray(bindtextdomain("tavrim5", nullptr)), QByteArray(TAVRIM_TEST_LOCALEDIR));
    }

    void translatedNamesAreTheKeys()
    {
        const Converter converter;
        QCOMPARE(converter.unit(QStringLiteral("kmx")).id(), Kilometer);
        QCOMPARE(converter.unit(QStringLiteral("xkilometres")).id(), Kilometer);
        QVERIFY(converter.unit(QStringLiteral("km")).isNull());
        QVERIFY(converter.unit(QStringLiteral("kilometer")).isNull());
        // Untranslated messages fall back to the source text.
        QCOMPARE(converter.unit(QStringLiteral("mi")).id(), Mile);
        QCOMPARE(converter.unit(QStringLiteral("mile")).id(), Mile);
    }

    void contextsTellTextsApart()
    {
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.symbol(), QStringLiteral("kmx"));
        QCOMPARE(km.description(), QStringLiteral("xkilometres"));
        QCOMPARE(Converter().unit(Mile).symbol(), QStringLiteral("mi"));
    }

    void categoryNames()
    {
        const Converter converter;
        QCOMPARE(converter.category(LengthCategory).name(), QStringLiteral("Lengthxx"));
        QCOMPARE(converter.category(QStringLiteral("Lengthxx")).id(), LengthCategory);
        QVERIFY(converter.category(QStringLiteral("Length")).isNull());
    }

    void amounts_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");

        // The catalogue's plural rule: 1; 2, 12, 22...; everything else.
        QTest::newRow("1") << 1.0 << "1 xkilometre";
        QTest::newRow("2") << 2.0 << "2 xkilometre (two)";
        QTest::newRow("12") << 12.0 << "12 xkilometre (two)";
        QTest::newRow("3") << 3.0 << "3 xkilometres";
        QTest::newRow("0") << 0.0 << "0 xkilometres";
        QTest::newRow("real") << 2.5 << "2.5 xkilometres (real)";
        // The absolute value picks the form; the number as printed decides
        // between the forms.
        QTest::newRow("-1") << -1.0 << "-1 xkilometre";
        QTest::newRow("-22") << -22.0 << "-22 xkilometre (two)";
        QTest::newRow("-3") << -3.0 << "-3 xkilometres";
        QTest::newRow("0.9999999 prints 1") << 0.9999999 << "1 xkilometre";
        QTest::newRow("12.0000001 prints 12") << 12.0000001 << "12 xkilometre (two)";
        QTest::newRow("1e9 prints an exponent") << 1e9 << "1e+09 xkilometres (real)";
    }

    void amounts()
    {
        QFETCH(double, number);
        QFETCH(QString, expected);
        QCOMPARE(Value(number, Kilometer).toString(), expected);
    }

    void symbolMessageMayReorder()
    {
        QCOMPARE(Value(5, Kilometer).toSymbolString(), QStringLiteral("kmx 5"));
        QCOMPARE(Value(5, Mile).toSymbolString(), QStringLiteral("mi 5"));
    }

    void untranslatedAmounts()
    {
        QCOMPARE(Value(1, Mile).toString(), QStringLiteral("1 mile"));
        QCOMPARE(Value(2, Mile).toString(), QStringLiteral("2 miles"));
    }

    // Amount messages render in the language current when printed; the
    // registry keeps the names of the language it was built in.
    void amountsFollowTheCurrentLanguage()
    {
        setLanguage("");
        QCOMPARE(Value(3, Kilometer).toString(), QStringLiteral("3 kilometers"));
        QCOMPARE(Converter().unit(Kilometer).symbol(), QStringLiteral("kmx"));
        setLanguage("xx");
        QCOMPARE(Value(3, Kilometer).toString(), QStringLiteral("3 xkilometres"));
    }

    // Each row switches LANGUAGE and prints: glibc keeps what it found until
    // told of a change, so a row after another language shows whether the
    // library told it. Russian writes a decimal comma; a message its
    // catalogue lacks is English and keeps the C digits.
    void switchingLanguages_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");

        QTest::newRow("ru 1") << QByteArray("ru") << int(Kilometer) << 1.0 << "1 километр";
        QTest::newRow("xx 1") << QByteArray("xx") << int(Kilometer) << 1.0 << "1 xkilometre";
        QTest::newRow("ru 1 again") << QByteArray("ru") << int(Kilometer) << 1.0 << "1 километр";
        QTest::newRow("ru 2") << QByteArray("ru") << int(Kilometer) << 2.0 << "2 километра";
        QTest::newRow("ru 5") << QByteArray("ru") << int(Kilometer) << 5.0 << "5 километров";
        QTest::newRow("ru 11") << QByteArray("ru") << int(Kilometer) << 11.0 << "11 километров";
        QTest::newRow("ru 21") << QByteArray("ru") << int(Kilometer) << 21.0 << "21 километр";
        QTest::newRow("ru -1") << QByteArray("ru") << int(Kilometer) << -1.0 << "-1 километр";
        QTest::newRow("ru -2") << QByteArray("ru") << int(Kilometer) << -2.0 << "-2 километра";
        QTest::newRow("ru -5") << QByteArray("ru") << int(Kilometer) << -5.0 << "-5 километров";
        QTest::newRow("ru 1.5") << QByteArray("ru") << int(Kilometer) << 1.5 << "1,5 километра";
        QTest::newRow("English 1.5") << QByteArray("") << int(Kilometer) << 1.5 << "1.5 kilometers";
        QTest::newRow("ru 0.25") << QByteArray("ru") << int(Kilometer) << 0.25 << "0,25 километра";
        QTest::newRow("ru, untranslated") << QByteArray("ru") << int(Mile) << 1.5 << "1.5 miles";
        QTest::newRow("xx 2.5") << QByteArray("xx") << int(Kilometer) << 2.5 << "2.5 xkilometres (real)";
        QTest::newRow("ru 0.9999999") << QByteArray("ru") << int(Kilometer) << 0.9999999
                                      << "1 километр";
        QTest::newRow("English 1") << QByteArray("") << int(Kilometer) << 1.0 << "1 kilometer";
        QTest::newRow("ru before xx") << QByteArray("ru:xx") << int(Kilometer) << 2.0
                                          << "2 километра";
        QTest::newRow("xx before ru") << QByteArray("xx:ru") << int(Kilometer) << 2.0
                                      << "2 xkilometre (two)";
    }

    void switchingLanguages()
    {
        QFETCH(QByteArray, language);
        QFETCH(int, unit);
        QFETCH(double, number);
        QFETCH(QString, expected);
        const EnvironmentGuard switched("LANGUAGE", language);
        QCOMPARE(Value(number, UnitId(unit)).toString(), expected);
    }

    // Counts 32 apart, one after the other in one thread: each takes the
    // form the Russian plural rule gives it, not the form the other count
    // found.
    void pluralFormsOfCountsInTurn_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<double>("second");
        QTest::addColumn<QString>("secondText");
        QTest::newRow("1, 33") << 1.0 << "1 километр" << 33.0 << "33 километра";
        QTest::newRow("4, 36") << 4.0 << "4 километра" << 36.0 << "36 километров";
        QTest::newRow("11, 43") << 11.0 << "11 километров" << 43.0 << "43 километра";
        QTest::newRow("21, 53") << 21.0 << "21 километр" << 53.0 << "53 километра";
    }

    void pluralFormsOfCountsInTurn()
    {
        QFETCH(double, first);
        QFETCH(QString, firstText);
        QFETCH(double, second);
        QFETCH(QString, secondText);
        const EnvironmentGuard russian("LANGUAGE", "ru");
        QCOMPARE(Value(first, Kilometer).toString(), firstText);
        QCOMPARE(Value(second, Kilometer).toString(), secondText);
        QCOMPARE(Value(first, Kilometer).toString(), firstText);
    }

    void decimalPointWithPadding()
    {
        setLanguage("ru");
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.toString(1.5, 8, 'f', 2, QLatin1Char('.')), QStringLiteral("....1,50 километра"));
        QCOMPARE(km.toString(1.5, -8, 'f', 2, QLatin1Char('.')), QStringLiteral("1,50.... километра"));
        QCOMPARE(km.toString(-1.5, 7, 'f', 1, QLatin1Char('0')), QStringLiteral("-0001,5 километра"));
        QCOMPARE(km.toString(12345.5, 0, 'e', 2, QLatin1Char(' ')), QStringLiteral("1,23e+04 километра"));
        // The registry's symbol is xx's; the symbol message is Russian.
        QCOMPARE(km.toSymbolString(2.5, 0, 'g', -1, QLatin1Char(' ')), QStringLiteral("2,5 kmx"));
        setLanguage("xx");
        QCOMPARE(km.toSymbolString(2.5, 0, 'g', -1, QLatin1Char(' ')), QStringLiteral("kmx 2.5"));
    }

    // A thread's own locale decides its messages, while the others keep the
    // process's: glibc reads LANGUAGE only outside the "C" locale.
    void threadWithItsOwnLocale()
    {
        QCOMPARE(Value(3, Kilometer).toString(), QStringLiteral("3 xkilometres"));
        QStringList seen;
        std::atomic<int> step{0};
        std::thread thread([&] {
            seen.append(Value(3, Kilometer).toString());
            const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
            const locale_t previous = uselocale(c);
            seen.append(Value(3, Kilometer).toString());
            step = 1;
            while (step != 2)
                std::this_thread::yield();
            seen.append(Value(3, Kilometer).toString());
            uselocale(previous);
            seen.append(Value(3, Kilometer).toString());
            freelocale(c);
        });
        while (step != 1)
            std::this_thread::yield();
        // Meanwhile, in this thread.
        const QString here = Value(3, Kilometer).toString();
        step = 2;
        thread.join();
        QCOMPARE(here, QStringLiteral("3 xkilometres"));
        QCOMPARE(seen, QStringList({"3 xkilometres", "3 kilometers", "3 kilometers",
                                    "3 xkilometres"}));
    }
};

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
