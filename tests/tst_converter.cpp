#include "exactcompare.h"

#include <Tavrim/converter.h>

#include <QtTest>

#include <thread>
#include <vector>

using namespace Tavrim;

class TestConverter : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: nothing in this process has built the registry yet.
    void concurrentFirstUse()
    {
        std::vector<Converter> converters(8);
        std::vector<std::thread> threads;
        for (auto &converter : converters)
            threads.emplace_back([&converter] { converter = Converter(); });
        for (auto &thread : threads)
            thread.join();
        for (const auto &converter : converters) {
            QVERIFY(converter == converters.front());
            QCOMPARE(converter.category(LengthCategory).units().size(), 39);
        }
    }

    void categoriesInIdOrder()
    {
        const QList<UnitCategory> categories = Converter().categories();
        QVERIFY(!categories.isEmpty());
        // Strictly less also rules out two categories with the same id.
        for (int i = 1; i < categories.size(); ++i)
            QVERIFY(categories.at(i - 1).id() < categories.at(i).id());
        QCOMPARE(categories.first().id(), LengthCategory);
    }

    void categoryLookups()
    {
        const Converter converter;
        QCOMPARE(converter.category(LengthCategory).name(), QStringLiteral("Length"));
        QCOMPARE(converter.category(QStringLiteral("Length")).id(), LengthCategory);
        QCOMPARE(converter.categoryForUnit(QStringLiteral("km")).id(), LengthCategory);

        // A cast number that no category uses must give a null category, just like
        // InvalidCategory.
        QVERIFY(converter.category(CategoryId(99)).isNull());
        QVERIFY(converter.category(InvalidCategory).isNull());
        QVERIFY(converter.category(QStringLiteral("length")).isNull());
        QVERIFY(converter.category(QString()).isNull());
        QVERIFY(converter.categoryForUnit(QString()).isNull());
        QVERIFY(converter.categoryForUnit(QStringLiteral("KM")).isNull());
    }

    void unitLookups_data()
    {
        // Ids travel as int, a type the test data columns can hold without any extra metatype
        // declaration.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("symbol") << "km" << int(Kilometer);
        QTest::newRow("singular") << "kilometer" << int(Kilometer);
        QTest::newRow("plural") << "kilometers" << int(Kilometer);
        QTest::newRow("case matters: Mm") << "Mm" << int(Megameter);
        QTest::newRow("case matters: mm") << "mm" << int(Millimeter);
        QTest::newRow("case matters: MM") << "MM" << int(InvalidUnit);
        QTest::newRow("no trimming") << " km" << int(InvalidUnit);
        QTest::newRow("no trailing blank") << "km " << int(InvalidUnit);
        QTest::newRow("empty") << "" << int(InvalidUnit);
        // Names are kept in strings separated by semicolons, so the separator must not turn into a
        // key.
        QTest::newRow("a lone separator") << ";" << int(InvalidUnit);
        QTest::newRow("the description is no key by itself") << "Kilometer" << int(InvalidUnit);
    }

    void unitLookups()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        const Converter converter;
        QCOMPARE(int(converter.unit(name).id()), id);
        // Checks both directions: a known name gives a unit that is not null, and an unknown one
        // gives a null unit whose id is InvalidUnit.
        QCOMPARE(converter.unit(name).isNull(), id == InvalidUnit);
    }

    // A name that several categories know stands for one unit in each, in
    // category order; unit() is the first of them.
    void unitsOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("ids");

        QTest::newRow("one category") << "km" << QList<int>{Kilometer};
        QTest::newRow("N: temperature, mass, force")
            << "N" << QList<int>{DegreeNewton, MassNewton, Newton};
        QTest::newRow("ms: speed, time") << "ms" << QList<int>{MeterPerSecond, Millisecond};
        QTest::newRow("nm: length, energy") << "nm" << QList<int>{Nanometer, PhotonWavelength};
        QTest::newRow("pound: mass, currency") << "pound" << QList<int>{Pound, Gbp};
        QTest::newRow("second: time, angle") << "second" << QList<int>{Second, ArcSecond};
        QTest::newRow("unknown") << "furlongs per fortnight" << QList<int>{};
        QTest::newRow("case matters") << "MM" << QList<int>{};
        QTest::newRow("empty") << "" << QList<int>{};
    }

    void unitsOfAName()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, ids);
        const Converter converter;
        const QList<Unit> units = converter.units(name);
        QList<int> found;
        for (const Unit &unit : units) {
            QVERIFY(unit.isValid());
            // Inside a single category the name is unambiguous, so asking the unit's own category
            // must lead back to the same unit.
            QCOMPARE(unit.category().unit(name), unit);
            found.append(int(unit.id()));
        }
        QCOMPARE(found, ids);
        // value(0) yields a default Unit when the list is empty, so the rows without ids compare
        // null with null instead of reading past the end.
        QCOMPARE(converter.unit(name), units.value(0));
    }

    void unitById()
    {
        const Converter converter;
        QCOMPARE(converter.unit(Angstrom).symbol(), QStringLiteral("Å"));
        QVERIFY(converter.unit(InvalidUnit).isNull());
        QVERIFY(converter.unit(UnitId(12345)).isNull());
    }

    void convert()
    {
        const Converter converter;
        const Value km(10, QStringLiteral("km"));
        TAVRIM_COMPARE_EXACT(converter.convert(km, QStringLiteral("mi")).number(), 6.2137119223733395);
        QCOMPARE(converter.convert(km, Mile).unit().id(), Mile);
        QCOMPARE(converter.convert(km, converter.unit(Mile)).unit().id(), Mile);
        QCOMPARE(converter.convert(km, QString()).unit().id(), Meter);
        QVERIFY(converter.convert(km, QStringLiteral("furlongs per fortnight")).isNull());
        QVERIFY(converter.convert(km, InvalidUnit).isNull());
        QVERIFY(converter.convert(km, Unit()).isNull());
    }

    // Only a valid source converts, and only within its own category.
    void refusals()
    {
        const Converter converter;
        UnitCategory length = converter.category(LengthCategory);
        const Unit meter = converter.unit(Meter);
        QVERIFY(converter.convert(Value(), meter).isNull());
        QVERIFY(converter.convert(Value(), QStringLiteral("m")).isNull());
        // This value has a number but no known unit, which must be refused just like an empty
        // Value.
        QVERIFY(converter.convert(Value(1, QStringLiteral("nothing")), meter).isNull());
        QVERIFY(length.convert(Value(), meter).isNull());
        QVERIFY(length.convert(Value(), QStringLiteral("m")).isNull());
        QVERIFY(length.convert(Value(1, QStringLiteral("nothing")), QStringLiteral("m")).isNull());
        QVERIFY(length.convert(Value(1, QStringLiteral("km")), Unit()).isNull());
        // A null category converts nothing, even when source and target are both good length
        // units.
        QVERIFY(UnitCategory().convert(Value(1, QStringLiteral("km")), meter).isNull());
        QVERIFY(UnitCategory().convert(Value(1, QStringLiteral("km")), QStringLiteral("m")).isNull());
        QVERIFY(UnitCategory().convert(Value(1, QStringLiteral("km")), Meter).isNull());
    }

    void equality()
    {
        // Converters made separately are equal, and copying or assigning one keeps that equality.
        QVERIFY(Converter() == Converter());
        QVERIFY(!(Converter() != Converter()));
        Converter a;
        const Converter b(a);
        a = b;
        QVERIFY(a == b);
    }

    void unitKnowsItsCategory()
    {
        const Converter converter;
        const Unit km = converter.unit(Kilometer);
        QCOMPARE(km.category(), converter.category(LengthCategory));
        QVERIFY(!converter.category(LengthCategory).hasOnlineConversionTable());
    }
};

// Runs the slots under a QCoreApplication, with no GUI needed. The moc include that follows is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestConverter)
#include "tst_converter.moc"
