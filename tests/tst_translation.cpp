// Runs in the pseudo-language "xx" (LANGUAGE=xx), whose catalogue is built
// from data/xx.po with msgfmt. The registry is built in that language.

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;

// glibc caches translations until told that the language changed, as
// setlocale() tells it; changing LANGUAGE alone must say so itself.
extern "C" int _nl_msg_cat_cntr;

static void setLanguage(const char *language)
{
    qputenv("LANGUAGE", language);
    ++_nl_msg_cat_cntr;
}

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("xx"));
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
};

QTEST_GUILESS_MAIN(TestTranslation)
#include "tst_translation.moc"
