#include "exactcompare.h"

#include <Tavrim/converter.h>

#include <QtTest>

#include <thread>
#include <vector>

// unknownUnit_data() uses Value as a column type, which needs a metatype. The macro has to stand
// outside any namespace and before that first use.
Q_DECLARE_METATYPE(Tavrim::Value)

using namespace Tavrim;

class TestValue : public QObject
{
    Q_OBJECT

private slots:
    void nullValue()
    {
        const Value value;
        QVERIFY(value.isNull());
        QVERIFY(!value.isValid());
        QCOMPARE(value.number(), 0.0);
        QVERIFY(value.unit().isNull());
        QVERIFY(value.toString().isNull());
        QVERIFY(value.toSymbolString().isNull());
        // Name, id and unit are separate overloads, so each is tried on the null value.
        QVERIFY(value.convertTo(QStringLiteral("m")).isNull());
        QVERIFY(value.convertTo(Meter).isNull());
        QVERIFY(value.convertTo(Converter().unit(Meter)).isNull());
    }

    void construction()
    {
        const Unit km = Converter().unit(Kilometer);
        QCOMPARE(Value(12, km).unit(), km);
        QCOMPARE(Value(12, QStringLiteral("km")).unit(), km);
        QCOMPARE(Value(12, Kilometer).unit(), km);
        // A QVariant is converted to double whatever it holds: text is parsed and an int is
        // widened.
        QCOMPARE(Value(QVariant(QStringLiteral("12.5")), QStringLiteral("km")).number(), 12.5);
        QCOMPARE(Value(QVariant(3), QStringLiteral("km")).number(), 3.0);

        // Text that is no number becomes 0.0, and the value still counts as valid because its unit
        // is known. Callers who need to notice bad input must check the QVariant beforehand.
        const Value fromVariant(QVariant(QStringLiteral("twelve")), QStringLiteral("km"));
        QCOMPARE(fromVariant.number(), 0.0);
        QVERIFY(fromVariant.isValid());
    }

    // A name or id that nothing knows gives a value that is there but invalid.
    void unknownUnit_data()
    {
        QTest::addColumn<Value>("value");
        QTest::newRow("unknown name") << Value(3, QStringLiteral("furlongs per fortnight"));
        QTest::newRow("empty name") << Value(3, QString());
        QTest::newRow("unknown id") << Value(3, UnitId(99999));
        QTest::newRow("invalid id") << Value(3, InvalidUnit);
        QTest::newRow("null unit") << Value(3, Unit());
    }

    void unknownUnit()
    {
        QFETCH(Value, value);
        // This is the difference from Value(): something was given, so it is not null, yet it
        // cannot be used.
        QVERIFY(!value.isNull());
        QVERIFY(!value.isValid());
        QCOMPARE(value.number(), 3.0);
        QVERIFY(value.unit().isNull());
        QVERIFY(value.toString().isNull());
        QVERIFY(value.convertTo(QStringLiteral("m")).isNull());
        QVERIFY(value.convertTo(Meter).isNull());
        QVERIFY(value.convertTo(Converter().unit(Meter)).isNull());
        // Rounding does not need a unit, and the number survives it.
        QCOMPARE(value.round(0).number(), 3.0);
    }

    void nanIsInvalidAndUnequalToItself()
    {
        const Value value(qQNaN(), QStringLiteral("km"));
        QVERIFY(!value.isNull());
        QVERIFY(!value.isValid());
        QVERIFY(value.toString().isNull());
        // NaN differs from itself under the floating-point rules, and both operators have to
        // follow that: != must be true while == is false.
        QVERIFY(value != value);
        QVERIFY(!(value == value));
    }

    void equality()
    {
        QVERIFY(Value() == Value());
        QVERIFY(Value() != Value(1, QStringLiteral("km")));
        QVERIFY(Value(1, QStringLiteral("km")) == Value(1, Kilometer));
        // The two zeros have different bits but are equal as numbers, so a bytewise comparison
        // would fail here.
        QVERIFY(Value(0.0, QStringLiteral("km")) == Value(-0.0, QStringLiteral("km")));
        QVERIFY(Value(1, QStringLiteral("km")) != Value(1, QStringLiteral("m")));
        // Equality does not convert: the same length in another unit is a different value.
        QVERIFY(Value(1, QStringLiteral("km")) != Value(1000, QStringLiteral("m")));
        // Neither name is known, so both values have a null unit and the same number. The names
        // that failed play no part in the comparison.
        QVERIFY(Value(1, QStringLiteral("nope")) == Value(1, QStringLiteral("nothing")));
    }

    void round_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<uint>("decimals");
        QTest::addColumn<double>("expected");

        QTest::newRow("1.234, 2") << 1.234 << 2u << 1.23;
        // A tie goes up: 1.235 scaled by 100 is about 123.5, which becomes 124 and then 1.24.
        QTest::newRow("1.235, 2") << 1.235 << 2u << 1.24;
        QTest::newRow("1.236, 2") << 1.236 << 2u << 1.24;
        QTest::newRow("2.5, 0") << 2.5 << 0u << 3.0;
        // Rounding away from zero would give -3. The tie goes upward to -2 instead.
        QTest::newRow("-2.5, 0") << -2.5 << 0u << -2.0;
        // Half up, toward positive infinity, also for negative numbers.
        QTest::newRow("-1.234, 2") << -1.234 << 2u << -1.23;
        QTest::newRow("-1.236, 2") << -1.236 << 2u << -1.24;
        // No 32-bit saturation of the scaled number.
        QTest::newRow("1e9, 2") << 1e9 << 2u << 1e9;
        // The whole part is already above the 32-bit limit, so rounding must stay in floating
        // point.
        QTest::newRow("3e9 + 0.6, 0") << 3000000000.6 << 0u << 3000000001.0;
        QTest::newRow("0.123456789012, 10") << 0.123456789012 << 10u << 0.1234567890;
        // Nothing left to round: the number stays as it is.
        QTest::newRow("1e300, 2") << 1e300 << 2u << 1e300;
        // From 2^53 on, a double has no room for a fraction.
        QTest::newRow("2^53, 0") << 9007199254740992.0 << 0u << 9007199254740992.0;
        // 10^400 is beyond the range of a double and would become infinity, so scaling by it and
        // back could not return 0.5.
        QTest::newRow("0.5, 400") << 0.5 << 400u << 0.5;
        QTest::newRow("inf, 2") << qInf() << 2u << qInf();
    }

    void round()
    {
        QFETCH(double, number);
        QFETCH(uint, decimals);
        QFETCH(double, expected);
        Value value(number, QStringLiteral("m"));
        // round() is checked twice, by what it returns and by what it leaves in the object,
        // because it works in place.
        TAVRIM_COMPARE_EXACT(value.round(decimals).number(), expected);
        TAVRIM_COMPARE_EXACT(value.number(), expected);
    }

    void roundDetachesFromCopies()
    {
        const Value original(1.236, QStringLiteral("m"));
        Value copy = original;
        // The copy must part from the original before it is changed, or the original would show
        // 1.2 too.
        copy.round(1);
        QCOMPARE(copy.number(), 1.2);
        QCOMPARE(original.number(), 1.236);
        QCOMPARE(copy.unit(), original.unit());
        // Converting the copy shows that it kept a working unit after the change: 1.2 m is 120 cm.
        QCOMPARE(copy.convertTo(QStringLiteral("cm")).number(), 120.0);
    }

    void convertTo()
    {
        const Value km(12, QStringLiteral("km"));
        const Value miles = km.convertTo(QStringLiteral("mi"));
        QCOMPARE(miles.unit().id(), Mile);
        // 12000 m divided by 1609.344 m to the mile. The text below shows just six significant
        // digits of it.
        TAVRIM_COMPARE_EXACT(miles.number(), 7.456454306848007);
        QCOMPARE(miles.toString(), QStringLiteral("7.45645 miles"));
        QCOMPARE(km.convertTo(Meter).number(), 12000.0);
        QCOMPARE(km.convertTo(Converter().unit(Meter)).number(), 12000.0);
        // An empty name selects the default unit of the source's category, the meter for lengths.
        QCOMPARE(km.convertTo(QString()).unit().id(), Meter);
        QCOMPARE(km.number(), 12.0);
        // A failed conversion gives a null value, unlike a constructor with an unknown name, whose
        // value is invalid but not null.
        QVERIFY(km.convertTo(QStringLiteral("no such unit")).isNull());
        QVERIFY(km.convertTo(UnitId(99999)).isNull());
        QVERIFY(km.convertTo(Unit()).isNull());
    }

    // Values are made and freed in bulk and across threads: more at once
    // than a thread keeps blocks for, made in one thread and freed, or
    // copied and changed, in others. Each keeps its own number and unit.
    void valuesInBulkAndAcrossThreads()
    {
        constexpr int count = 200;
        // Each call makes two values, the one in kilometers and the converted one, and frees the
        // first again.
        const auto metres = [](int i) { return Value(i, QStringLiteral("km")).convertTo(Meter); };
        std::vector<Value> made;
        // The thread is joined at once, so the vector is never used by two threads at a time and
        // needs no lock. What is tested is values changing threads, not simultaneous access.
        std::thread([&] {
            for (int i = 0; i < count; ++i)
                made.push_back(metres(i));
        }).join();
        for (int i = 0; i < count; ++i)
            QCOMPARE(made[std::size_t(i)].number(), 1000.0 * i);

        // The vector is copied in this thread, so every value now has a twin in made when the next
        // thread begins to change it.
        std::vector<Value> copies = made;
        std::thread([&] {
            // The numbers are whole already, so round(0) changes no result while still going
            // through the path that writes to a copied value.
            for (Value &copy : copies)
                copy.round(0);
            // Dropping the originals here must leave the copies intact, and the loop after the
            // join checks that.
            made.clear();
        }).join();
        for (int i = 0; i < count; ++i) {
            QCOMPARE(copies[std::size_t(i)].number(), 1000.0 * i);
            QCOMPARE(copies[std::size_t(i)].unit().id(), Meter);
            // Converting back gives i again, which shows that number and unit still belong
            // together.
            QCOMPARE(copies[std::size_t(i)].convertTo(Kilometer).number(), double(i));
        }
        copies.clear();
        // The blocks freed here, in the test's thread, serve its next values.
        for (int i = 0; i < count; ++i)
            QCOMPARE(metres(i).number(), 1000.0 * i);
    }

    void printing()
    {
        QCOMPARE(Value(3, QStringLiteral("km")).toString(), QStringLiteral("3 kilometers"));
        QCOMPARE(Value(1, QStringLiteral("km")).toString(), QStringLiteral("1 kilometer"));
        QCOMPARE(Value(3.5, QStringLiteral("km")).toString(), QStringLiteral("3.5 kilometers"));
        // The same 3 prints as "3.00" with two decimals and so takes the real form.
        QCOMPARE(Value(3, QStringLiteral("km")).toString(0, 'f', 2, QLatin1Char(' ')),
                 QStringLiteral("3.00 kilometers"));
        QCOMPARE(Value(5, QStringLiteral("km")).toSymbolString(0, 'g', -1, QLatin1Char(' ')),
                 QStringLiteral("5 km"));
    }

    // Widths and precisions that ask for more characters than a string can
    // hold used to abort the process inside Qt, and wide fields padded with
    // zeros took minutes; widths are bounded to 4096 characters and
    // precisions to a million, which leaves every digit a double has.
    void printingExtremes_data()
    {
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<char>("format");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QChar>("fill");
        // The length leaves out the " km" that follows the number.
        QTest::addColumn<int>("numberLength");

        const int most = std::numeric_limits<int>::max();
        const int least = std::numeric_limits<int>::min();
        const QChar blank = QLatin1Char(' ');
        const QChar zero = QLatin1Char('0');
        QTest::newRow("largest width") << most << 'g' << -1 << blank << 4096;
        // The smallest int has no positive counterpart, so its width cannot simply be negated. It
        // is expected to end at the same bound.
        QTest::newRow("smallest width") << least << 'g' << -1 << blank << 4096;
        QTest::newRow("largest width, zeros") << most << 'g' << -1 << zero << 4096;
        // 1.5 with 170 decimals has 172 characters, and zeros fill the rest up to the bound.
        QTest::newRow("a million zeros") << 1000000 << 'f' << 170 << zero << 4096;
        // The precision is bounded to 2^20 = 1048576 decimals, and "1." adds two characters.
        QTest::newRow("largest precision, f") << 0 << 'f' << most << blank << 2 + (1 << 20);
        // Here "1." and "e+00" add six characters to the decimals.
        QTest::newRow("largest precision, e") << 0 << 'e' << most << blank << 6 + (1 << 20);
        // 'g' drops trailing zeros, so even a huge precision leaves "1.5".
        QTest::newRow("largest precision, g") << 0 << 'g' << most << blank << 3;
        // A negative precision means the default of six decimals: "1.500000" has eight characters.
        QTest::newRow("smallest precision") << 0 << 'f' << least << blank << 8;
        QTest::newRow("a wide field") << 4000 << 'g' << -1 << blank << 4000;
        QTest::newRow("every decimal of a subnormal") << 0 << 'f' << 1100 << blank << 1102;
    }

    void printingExtremes()
    {
        QFETCH(int, fieldWidth);
        QFETCH(char, format);
        QFETCH(int, precision);
        QFETCH(QChar, fill);
        QFETCH(int, numberLength);
        const QString text =
            Value(1.5, QStringLiteral("km")).toSymbolString(fieldWidth, format, precision, fill);
        QVERIFY(text.endsWith(QLatin1String(" km")));
        // Only the unit's three characters are cut off. Padding stays, including blanks between
        // the number and the unit when the width is negative.
        const QString number = text.chopped(3);
        QCOMPARE(number.size(), numberLength);
        // Padding can be on either side, so the digits are searched for and not compared. On
        // failure just the last 20 characters are shown, as the text can be over a million long.
        QVERIFY2(number.contains(QLatin1String("1.5")), qPrintable(number.right(20)));
    }
};

QTEST_GUILESS_MAIN(TestValue)
#include "tst_value.moc"
