#include <Tavrim/converter.h>

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Tavrim;

class TestUnit : public QObject
{
    Q_OBJECT

private slots:
    void nullUnit()
    {
        const Unit unit;
        QVERIFY(unit.isNull());
        QVERIFY(!unit.isValid());
        QCOMPARE(unit.id(), InvalidUnit);
        QCOMPARE(unit.categoryId(), InvalidCategory);
        QVERIFY(unit.category().isNull());
        QVERIFY(unit.symbol().isNull());
        QVERIFY(unit.description().isNull());
        QCOMPARE(unit.toDefault(5), 0.0);
        QCOMPARE(unit.fromDefault(5), 0.0);
        QVERIFY(unit.toString(1).isNull());
        QVERIFY(unit.toSymbolString(1).isNull());
    }

    void registeredUnit()
    {
        const Unit km = Converter().unit(QStringLiteral("km"));
        QVERIFY(!km.isNull());
        QVERIFY(km.isValid());
        QCOMPARE(km.id(), Kilometer);
        QCOMPARE(km.categoryId(), LengthCategory);
        QCOMPARE(km.category().id(), LengthCategory);
        QCOMPARE(km.symbol(), QStringLiteral("km"));
        QCOMPARE(km.description(), QStringLiteral("kilometers"));
        QCOMPARE(km.toDefault(2), 2000.0);
        QCOMPARE(km.fromDefault(500), 0.5);
    }

    void equality()
    {
        const Converter converter;
        const Unit km = converter.unit(QStringLiteral("km"));
        const Unit sameKm = converter.unit(Kilometer);
        const Unit mile = converter.unit(QStringLiteral("mi"));
        QVERIFY(Unit() == Unit());
        QVERIFY(!(Unit() != Unit()));
        QVERIFY(km == sameKm);
        QVERIFY(km != mile);
        QVERIFY(km != Unit());
        QVERIFY(Unit() != km);
    }

    void copiesShareData()
    {
        const Unit km = Converter().unit(Kilometer);
        Unit copy;
        copy = km;
        QVERIFY(copy == km);
        QCOMPARE(copy.toDefault(1), 1000.0);
    }

    void toString_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");

        QTest::newRow("one, singular") << 1.0 << -1 << "1 kilometer";
        QTest::newRow("three, plural") << 3.0 << -1 << "3 kilometers";
        QTest::newRow("zero, plural") << 0.0 << -1 << "0 kilometers";
        QTest::newRow("negative zero is the integer 0") << -0.0 << -1 << "0 kilometers";
        QTest::newRow("precision 0 keeps the integer form") << 3.0 << 0 << "3 kilometers";
        QTest::newRow("fraction, real form") << 3.5 << -1 << "3.5 kilometers";
        QTest::newRow("precision above 0, real form") << 1.0 << 2 << "1 kilometers";
        QTest::newRow("beyond 32 bits, real form") << 1e10 << -1 << "1e+10 kilometers";
        QTest::newRow("int max, integer form") << 2147483647.0 << -1 << "2147483647 kilometers";
        QTest::newRow("int max + 1, real form") << 2147483648.0 << -1 << "2.14748e+09 kilometers";
        QTest::newRow("int min, integer form") << -2147483648.0 << -1 << "-2147483648 kilometers";
        QTest::newRow("NaN, real form") << qQNaN() << -1 << "nan kilometers";
        QTest::newRow("infinity, real form") << qInf() << -1 << "inf kilometers";
    }

    void toString()
    {
        QFETCH(double, value);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.toString(value, 0, 'g', precision, QLatin1Char(' ')), expected);
    }

    void toStringFormatting()
    {
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.toString(1.5, 6, 'f', 2, QLatin1Char('0')), QStringLiteral("001.50 kilometers"));
        QCOMPARE(km.toString(1.5, -6, 'f', 1, QLatin1Char('_')), QStringLiteral("1.5___ kilometers"));
        // The integer form ignores every formatting parameter.
        QCOMPARE(km.toString(2, 8, 'e', 0, QLatin1Char('0')), QStringLiteral("2 kilometers"));
    }

    void toSymbolString()
    {
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.toSymbolString(5, 0, 'g', -1, QLatin1Char(' ')), QStringLiteral("5 km"));
        QCOMPARE(km.toSymbolString(1.25, 0, 'f', 3, QLatin1Char(' ')), QStringLiteral("1.250 km"));
        QCOMPARE(km.toSymbolString(1e10, 0, 'e', 1, QLatin1Char(' ')), QStringLiteral("1.0e+10 km"));
        QCOMPARE(km.toSymbolString(7, 4, 'g', -1, QLatin1Char('*')), QStringLiteral("***7 km"));
    }
};

QTEST_GUILESS_MAIN(TestUnit)
#include "tst_unit.moc"
