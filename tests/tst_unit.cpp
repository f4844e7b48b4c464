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
        // isNull() is stricter than isEmpty(): an empty but allocated string would fail here.
        QVERIFY(unit.symbol().isNull());
        QVERIFY(unit.description().isNull());
        // Without a unit there is no multiplier, and the answer is 0 rather than the number passed
        // in.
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
        // The default unit of length is the meter: 2 * 1000 = 2000 one way, 500 / 1000 = 0.5 the
        // other.
        QCOMPARE(km.toDefault(2), 2000.0);
        QCOMPARE(km.fromDefault(500), 0.5);
    }

    // The catalogue's keys of the unit, as the temperature table lists
    // them for °C (its symbol, "C" and "Celsius"), and nothing for a null unit.
    void synonyms()
    {
        const Unit celsius = Converter().unit(Celsius);
        QCOMPARE(celsius.synonyms(), (QStringList{QStringLiteral("C"), QStringLiteral("Celsius"),
                                                  QStringLiteral("°C")}));
        for (const QString &name : Converter().unit(Kilometer).synonyms())
            QCOMPARE(Converter().unit(name).id(), Kilometer);
        QVERIFY(Converter().unit(Kilometer).synonyms().contains(QStringLiteral("kilometers")));
        QVERIFY(Unit().synonyms().isEmpty());
    }

    // A category converts through a const handle.
    void constCategoryConverts()
    {
        const UnitCategory length = Converter().category(LengthCategory);
        QCOMPARE(length.convert(Value(3, Kilometer), Meter).number(), 3000.0);
        QCOMPARE(length.convert(Value(3, Kilometer), QStringLiteral("m")).number(), 3000.0);
        QCOMPARE(length.convert(Value(3, Kilometer), length.unit(Meter)).number(), 3000.0);
    }

    void equality()
    {
        const Converter converter;
        const Unit km = converter.unit(QStringLiteral("km"));
        // The same unit reached by name and by id must compare equal.
        const Unit sameKm = converter.unit(Kilometer);
        const Unit mile = converter.unit(QStringLiteral("mi"));
        QVERIFY(Unit() == Unit());
        // Both operators are called on the null pair, so that one cannot drift from the other
        // unnoticed.
        QVERIFY(!(Unit() != Unit()));
        QVERIFY(km == sameKm);
        QVERIFY(km != mile);
        QVERIFY(km != Unit());
        QVERIFY(Unit() != km);
    }

    void copiesShareData()
    {
        const Unit km = Converter().unit(Kilometer);
        // Starting from a null unit makes the next line use the assignment operator and not the
        // copy constructor.
        Unit copy;
        copy = km;
        QVERIFY(copy == km);
        QCOMPARE(copy.toDefault(1), 1000.0);
    }

    void toString_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<char>("format");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");

        // The form follows the number as printed: a whole number within 32
        // bits takes the integer form, whose plural follows its absolute
        // value; a fraction or an exponent keeps the real form.
        QTest::newRow("one, singular") << 1.0 << 'g' << -1 << "1 kilometer";
        QTest::newRow("three, plural") << 3.0 << 'g' << -1 << "3 kilometers";
        QTest::newRow("zero, plural") << 0.0 << 'g' << -1 << "0 kilometers";
        QTest::newRow("negative zero is the integer 0") << -0.0 << 'g' << -1 << "0 kilometers";
        QTest::newRow("minus one, singular") << -1.0 << 'g' << -1 << "-1 kilometer";
        QTest::newRow("minus three, plural") << -3.0 << 'g' << -1 << "-3 kilometers";
        QTest::newRow("precision 0 keeps the integer form") << 3.0 << 'g' << 0 << "3 kilometers";
        QTest::newRow("fraction, real form") << 3.5 << 'g' << -1 << "3.5 kilometers";
        // Six significant digits: 1.0000000000000002 and 0.9999999 print "1".
        QTest::newRow("a hair above one prints 1") << 1.0000000000000002 << 'g' << -1
                                                   << "1 kilometer";
        QTest::newRow("a hair below one prints 1") << 0.9999999 << 'g' << -1 << "1 kilometer";
        QTest::newRow("1 at precision 2 prints 1") << 1.0 << 'g' << 2 << "1 kilometer";
        QTest::newRow("1.004 at precision 2 prints 1") << 1.004 << 'g' << 2 << "1 kilometer";
        QTest::newRow("1 with two decimals, real form") << 1.0 << 'f' << 2 << "1.00 kilometers";
        QTest::newRow("0.99999 with two decimals") << 0.99999 << 'f' << 2 << "1.00 kilometers";
        QTest::newRow("1 with no decimals") << 1.0 << 'f' << 0 << "1 kilometer";
        // Precision -1 is the default of six decimals, not none.
        QTest::newRow("1 with the default decimals, real form") << 1.0 << 'f' << -1
                                                                 << "1.000000 kilometers";
        QTest::newRow("1 with an exponent, real form") << 1.0 << 'e' << 0 << "1e+00 kilometers";
        QTest::newRow("beyond 32 bits, real form") << 1e10 << 'g' << -1 << "1e+10 kilometers";
        QTest::newRow("beyond 32 bits, written out") << 1e10 << 'f' << 0
                                                     << "10000000000 kilometers";
        QTest::newRow("1e9 prints with an exponent") << 1e9 << 'g' << -1 << "1e+09 kilometers";
        QTest::newRow("int max prints with an exponent")
            << 2147483647.0 << 'g' << -1 << "2.14748e+09 kilometers";
        QTest::newRow("int max in ten digits, integer form")
            << 2147483647.0 << 'g' << 10 << "2147483647 kilometers";
        QTest::newRow("int max + 1 in full, real form")
            << 2147483648.0 << 'f' << 0 << "2147483648 kilometers";
        QTest::newRow("int min in ten digits, integer form")
            << -2147483648.0 << 'g' << 10 << "-2147483648 kilometers";
        QTest::newRow("NaN, real form") << qQNaN() << 'g' << -1 << "nan kilometers";
        QTest::newRow("infinity, real form") << qInf() << 'g' << -1 << "inf kilometers";
    }

    void toString()
    {
        QFETCH(double, value);
        QFETCH(char, format);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.toString(value, 0, format, precision, QLatin1Char(' ')), expected);
    }

    void toStringFormatting()
    {
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.toString(1.5, 6, 'f', 2, QLatin1Char('0')), QStringLiteral("001.50 kilometers"));
        QCOMPARE(km.toString(1.5, -6, 'f', 1, QLatin1Char('_')), QStringLiteral("1.5___ kilometers"));
        QCOMPARE(km.toString(2, 8, 'e', 0, QLatin1Char('0')), QStringLiteral("0002e+00 kilometers"));
        // The integer form is written without width or fill, and padding
        // never reads as digits: "11111112" is 2 padded with ones.
        QCOMPARE(km.toString(2, 8, 'f', 0, QLatin1Char('0')), QStringLiteral("2 kilometers"));
        QCOMPARE(km.toString(1, 8, 'f', 0, QLatin1Char('1')), QStringLiteral("1 kilometer"));
        QCOMPARE(km.toString(-1, -4, 'g', -1, QLatin1Char('.')), QStringLiteral("-1 kilometer"));
        // A number that rounds to a whole one is the integer form too.
        QCOMPARE(km.toString(0.9999999, 4, 'g', -1, QLatin1Char(' ')), QStringLiteral("1 kilometer"));
        QCOMPARE(km.toString(0.9999999, -4, 'g', -1, QLatin1Char(' ')), QStringLiteral("1 kilometer"));
    }

    void toSymbolString()
    {
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.toSymbolString(5, 0, 'g', -1, QLatin1Char(' ')), QStringLiteral("5 km"));
        QCOMPARE(km.toSymbolString(1.25, 0, 'f', 3, QLatin1Char(' ')), QStringLiteral("1.250 km"));
        QCOMPARE(km.toSymbolString(1e10, 0, 'e', 1, QLatin1Char(' ')), QStringLiteral("1.0e+10 km"));
        // Symbol output pads whole numbers as well, unlike the integer form of toString(): "7"
        // gets three asterisks to reach the width of 4.
        QCOMPARE(km.toSymbolString(7, 4, 'g', -1, QLatin1Char('*')), QStringLiteral("***7 km"));
    }

    // Whole amounts, which are written without formatting a double where
    // they print as themselves: the text QString::arg(double) gives, in
    // every case at the edges of that shortcut.
    void toSymbolStringOfWholeAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<char>("format");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");

        QTest::newRow("12000") << 12000.0 << 0 << 'g' << -1 << "12000 km";
        QTest::newRow("negative") << -5.0 << 0 << 'g' << -1 << "-5 km";
        QTest::newRow("zero") << 0.0 << 0 << 'g' << -1 << "0 km";
        // Qt 5 writes minus zero as "0", Qt 6 as "-0".
        QTest::newRow("minus zero") << -0.0 << 0 << 'g' << -1 << QStringLiteral("%1 km").arg(-0.0);
        QTest::newRow("six digits") << 123456.0 << 0 << 'g' << -1 << "123456 km";
        QTest::newRow("seven digits") << 1234567.0 << 0 << 'g' << -1 << "1.23457e+06 km";
        QTest::newRow("a million") << 1e6 << 0 << 'g' << -1 << "1e+06 km";
        QTest::newRow("two digits, precision 1") << 12.0 << 0 << 'g' << 1 << "1e+01 km";
        QTest::newRow("two digits, precision 2") << 12.0 << 0 << 'G' << 2 << "12 km";
        QTest::newRow("f, no decimals") << 7.0 << 0 << 'f' << 0 << "7 km";
        QTest::newRow("f, two decimals") << 7.0 << 0 << 'f' << 2 << "7.00 km";
        QTest::newRow("e") << 7.0 << 0 << 'e' << 0 << "7e+00 km";
        QTest::newRow("largest int") << 2147483647.0 << 0 << 'f' << 0 << "2147483647 km";
        QTest::newRow("smallest int") << -2147483648.0 << 0 << 'f' << 0 << "-2147483648 km";
        QTest::newRow("beyond an int") << 2147483648.0 << 0 << 'f' << 0 << "2147483648 km";
        QTest::newRow("a field") << 42.0 << 5 << 'g' << -1 << "   42 km";
        QTest::newRow("a field on the right") << 42.0 << -5 << 'g' << -1 << "42    km";
    }

    void toSymbolStringOfWholeAmounts()
    {
        QFETCH(double, amount);
        QFETCH(int, fieldWidth);
        QFETCH(char, format);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(km.toSymbolString(amount, fieldWidth, format, precision, QLatin1Char(' ')),
                 expected);
        QCOMPARE(expected, QStringLiteral("%1 km").arg(amount, fieldWidth, format, precision));
    }
};

QTEST_GUILESS_MAIN(TestUnit)
#include "tst_unit.moc"
