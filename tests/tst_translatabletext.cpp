#include "translation/languagedata_p.h"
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
        QCOMPARE(text.toStringWithNumberAndText(formatNumber(5, 0, 'g', -1, QLatin1Char(' ')),
                                                QStringLiteral("km")),
                 expected);
    }

    void argumentsAreNotScannedAgain()
    {
        const TranslatableText text = makeText(translationDomain, "%1 %2");
        FormattedNumber placeholder;
        placeholder.text = QStringLiteral("%2");
        QCOMPARE(text.toStringWithNumberAndText(placeholder, QStringLiteral("x")),
                 QStringLiteral("%2 x"));
        QCOMPARE(text.toStringWithIntegerAndText(1, QStringLiteral("%1")), QStringLiteral("1 %1"));
    }

    void argsLeaveTheOriginalUnchanged()
    {
        const TranslatableText text = makeContextText(translationDomain, "ctx", "%1 things");
        QCOMPARE(text.toStringWithInteger(3), QStringLiteral("3 things"));
        QCOMPARE(text.toString(), QStringLiteral("%1 things"));
    }

    void formatting()
    {
        const TranslatableText text = makeText(translationDomain, "[%1]");
        QCOMPARE(text.toStringWithNumber(formatNumber(3.14159, 8, 'f', 2, QLatin1Char('0'))),
                 QStringLiteral("[00003.14]"));
        QCOMPARE(text.toStringWithNumber(formatNumber(3.14159, -8, 'f', 2, QLatin1Char('.'))),
                 QStringLiteral("[3.14....]"));
        QCOMPARE(text.toStringWithNumber(formatNumber(1234.5, 0, 'e', 1, QLatin1Char(' '))),
                 QStringLiteral("[1.2e+03]"));
        QCOMPARE(text.toStringWithInteger(255), QStringLiteral("[255]"));
        QCOMPARE(text.toStringWithInteger(-255), QStringLiteral("[-255]"));
    }

    void pluralWithoutCatalogue()
    {
        const TranslatableText text =
            makePluralText(translationDomain, "amount in units (integer)", "%1 thing", "%1 things");
        QCOMPARE(text.toStringWithInteger(1), QStringLiteral("1 thing"));
        QCOMPARE(text.toStringWithInteger(0), QStringLiteral("0 things"));
        // Plural rules count the absolute value.
        QCOMPARE(text.toStringWithInteger(-1), QStringLiteral("-1 thing"));
        QCOMPARE(text.toStringWithInteger(-2), QStringLiteral("-2 things"));
        QCOMPARE(text.toStringWithInteger(std::numeric_limits<int>::min()),
                 QStringLiteral("-2147483648 things"));
        QCOMPARE(text.toStringWithInteger(2), QStringLiteral("2 things"));
    }

    void emptyText()
    {
        QVERIFY(TranslatableText().toString().isEmpty());
        QVERIFY(TranslatableText().isEmpty());
    }

    // The category "one" by CLDR's plural rules, worked out by hand from
    // the rules' operands (i: integer digits, v: visible fraction digits,
    // f: the fraction digits as a number).
    void fractionCategory_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("one");

        // French and Brazilian Portuguese: one for i = 0 or 1.
        QTest::newRow("fr 0.5") << QByteArray("fr") << "0.5" << true;
        QTest::newRow("fr 1.5") << QByteArray("fr") << "1.5" << true;
        QTest::newRow("fr 2.5") << QByteArray("fr") << "2.5" << false;
        QTest::newRow("fr 1.99") << QByteArray("fr") << "1.99" << true;
        QTest::newRow("fr -1.5") << QByteArray("fr") << "-1.5" << true;
        QTest::newRow("fr padded") << QByteArray("fr") << "   1.5" << true;
        QTest::newRow("fr 1.5e+03") << QByteArray("fr") << "1.5e+03" << false;
        QTest::newRow("pt_BR 1.5") << QByteArray("pt_BR") << "1.5" << true;
        QTest::newRow("pt_BR 2.5") << QByteArray("pt_BR") << "2.5" << false;
        // Portugal's Portuguese: one only for 1 without fraction digits.
        QTest::newRow("pt_PT 1.5") << QByteArray("pt_PT") << "1.5" << false;
        // Spanish: one for n = 1, which 1.0 is.
        QTest::newRow("es 1.0") << QByteArray("es") << "1.0" << true;
        QTest::newRow("es 1.5") << QByteArray("es") << "1.5" << false;
        QTest::newRow("es 0.5") << QByteArray("es") << "0.5" << false;
        // One only without fraction digits.
        for (const char *language : {"en", "de", "ru", "pl", "ja", "xx"}) {
            for (const char *number : {"0.5", "1.5", "2.5", "1.0", "21.1"})
                QTest::addRow("%s %s", language, number) << QByteArray(language) << number << false;
        }
        // Latvian counts the fraction digits as printed: 0.1 is one
        // (v = 1, f = 1), 0.10 is not (v = 2, f = 10), 0.01 is (v = 2, f = 1).
        QTest::newRow("lv 0.1") << QByteArray("lv") << "0.1" << true;
        QTest::newRow("lv 0.10") << QByteArray("lv") << "0.10" << false;
        QTest::newRow("lv 0.01") << QByteArray("lv") << "0.01" << true;
        QTest::newRow("lv 2.1") << QByteArray("lv") << "2.1" << true;
        // Neither one nor other: Latvian 0.11 is "zero" (f % 100 = 11..19),
        // Lithuanian 1.5 "many" (f != 0).
        QTest::newRow("lv 0.11") << QByteArray("lv") << "0.11" << false;
        QTest::newRow("lt 1.5") << QByteArray("lt") << "1.5" << false;
    }

    void fractionCategory()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, number);
        QFETCH(bool, one);
        QCOMPARE(LanguageData::of(language)->isOne(number), one);
    }

    void languageDataIsMadeOnce()
    {
        QCOMPARE(LanguageData::of("fr"), LanguageData::of(QByteArray("fr")));
        QVERIFY(LanguageData::of("fr") != LanguageData::of("de"));
        QCOMPARE(LanguageData::of("pt_BR")->name(), QByteArray("pt_BR"));
    }

    void countryNames_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("de AT") << QByteArray("de") << QByteArray("AT") << QStringList{"Österreich"};
        QTest::newRow("de CH") << QByteArray("de") << QByteArray("CH") << QStringList{"Schweiz"};
        QTest::newRow("fr CH") << QByteArray("fr") << QByteArray("CH") << QStringList{"Suisse"};
        QTest::newRow("es DE") << QByteArray("es") << QByteArray("DE") << QStringList{"Alemania"};
        QTest::newRow("ru DE") << QByteArray("ru") << QByteArray("DE") << QStringList{"Германия"};
        QTest::newRow("pl DE") << QByteArray("pl") << QByteArray("DE") << QStringList{"Niemcy"};
        QTest::newRow("ja JP") << QByteArray("ja") << QByteArray("JP") << QStringList{"日本"};
        // The long name, then the short one.
        QTest::newRow("de HK") << QByteArray("de") << QByteArray("HK")
                               << QStringList{"Sonderverwaltungsregion Hongkong", "Hongkong"};
        QTest::newRow("no such region") << QByteArray("de") << QByteArray("QQ") << QStringList();
    }

    void countryNames()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, code);
        QFETCH(QStringList, names);
        QCOMPARE(LanguageData::of(language)->countryNames(code.constData()), names);
    }
};

QTEST_GUILESS_MAIN(TestTranslatableText)
#include "tst_translatabletext.moc"
