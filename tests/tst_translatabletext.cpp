#include "translation/translatabletext_p.h"

#include <QtTest>

#include <limits>

using namespace Tavrim;

class TestTranslatableText : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");

        QTest::newRow("in order") << "%1 %2" << "5 km";
        QTest::newRow("reordered") << "%2: %1" << "km: 5";
        QTest::newRow("repeated") << "%1/%1 %2" << "5/5 km";
        QTest::newRow("lowest numbers first") << "%3 %7" << "5 km";
        QTest::newRow("a placeholder too many stays") << "%1 %2 %3" << "5 km %3";
        QTest::newRow("no placeholder") << "nothing" << "nothing";
        QTest::newRow("a lone percent sign") << "100% %1 %2" << "100% 5 km";
        QTest::newRow("a percent sign before one") << "%%1 %2" << "%5 km";
        QTest::newRow("a percent sign at the end") << "%1 %2 %" << "5 km %";
        QTest::newRow("adjacent") << "%1%2" << "5km";
        QTest::newRow("two digits") << "%10 %2" << "km 5";
        QTest::newRow("three digits read as two") << "%100 %2" << "km0 5";
        QTest::newRow("zero is no placeholder") << "%0 %1 %2" << "%0 5 km";
        QTest::newRow("not ASCII") << "%1 → %2 ✓" << "5 → km ✓";
        QTest::newRow("a digit of another script") << "%\u0661 %2" << "5 km";
    }

    void arguments()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const TranslatableText text = makeText(translationDomain, pattern.toUtf8());
        QCOMPARE(text.argNumber(5, 0, 'g', -1, QLatin1Char(' '))
                     .argText(QStringLiteral("km"), 0, QLatin1Char(' '))
                     .toString(),
                 expected);
    }

    void argumentsAreNotScannedAgain()
    {
        const TranslatableText text = makeText(translationDomain, "%1 %2");
        QCOMPARE(text.argText(QStringLiteral("%2"), 0, QLatin1Char(' '))
                     .argText(QStringLiteral("x"), 0, QLatin1Char(' '))
                     .toString(),
                 QStringLiteral("%2 x"));
    }

    void argsLeaveTheOriginalUnchanged()
    {
        const TranslatableText text = makeContextText(translationDomain, "ctx", "%1 things");
        const TranslatableText filled = text.argInteger(3, 0, 10, QLatin1Char(' '));
        QCOMPARE(filled.toString(), QStringLiteral("3 things"));
        QCOMPARE(text.toString(), QStringLiteral("%1 things"));
    }

    void formatting()
    {
        const TranslatableText text = makeText(translationDomain, "[%1]");
        QCOMPARE(text.argNumber(3.14159, 8, 'f', 2, QLatin1Char('0')).toString(),
                 QStringLiteral("[00003.14]"));
        QCOMPARE(text.argNumber(1234.5, 0, 'e', 1, QLatin1Char(' ')).toString(),
                 QStringLiteral("[1.2e+03]"));
        QCOMPARE(text.argInteger(255, 4, 16, QLatin1Char(' ')).toString(), QStringLiteral("[  ff]"));
        QCOMPARE(text.argText(QStringLiteral("ab"), -4, QLatin1Char('.')).toString(),
                 QStringLiteral("[ab..]"));
    }

    void pluralWithoutCatalogue()
    {
        const TranslatableText text =
            makePluralText(translationDomain, "amount in units (integer)", "%1 thing", "%1 things");
        QCOMPARE(text.argInteger(1, 0, 10, QLatin1Char(' ')).toString(), QStringLiteral("1 thing"));
        QCOMPARE(text.argInteger(0, 0, 10, QLatin1Char(' ')).toString(), QStringLiteral("0 things"));
        // Plural rules count the absolute value.
        QCOMPARE(text.argInteger(-1, 0, 10, QLatin1Char(' ')).toString(), QStringLiteral("-1 thing"));
        QCOMPARE(text.argInteger(-2, 0, 10, QLatin1Char(' ')).toString(), QStringLiteral("-2 things"));
        QCOMPARE(text.argInteger(std::numeric_limits<int>::min(), 0, 10, QLatin1Char(' ')).toString(),
                 QStringLiteral("-2147483648 things"));
        QCOMPARE(text.argInteger(2, 0, 10, QLatin1Char(' ')).toString(), QStringLiteral("2 things"));
    }

    void emptyText()
    {
        QVERIFY(TranslatableText().toString().isEmpty());
        QVERIFY(TranslatableText().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTranslatableText)
#include "tst_translatabletext.moc"
