#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestPermeability : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are Darcy.
        verifyCategory(PermeabilityCategory, {
        {Darcy, "Darcy", 1, Default, "Darcy", "Darcy;Darcys;Dar;Darc", "%1 Darcy", "%1 Darcy", "%1 Darcys"},
        {MilliDarcy, "mDarcy", 0.001, Common, "Milli-Darcy", "Milli-Darcy;MilliDarcy;MilliDar;mDarcy;mDar;mDarc", "%1 Milli-Darcy", "%1 Milli-Darcy", "%1 Milli-Darcys"},
        {PermeabilitySquareMicrometer, "µm²", 1.01325, Common, "squaremicrometers", "Permeability;Pµm²;PSquare µm;squaremicrometers;Pµm^2;µm²", "%1 micrometers²", "%1 micrometer²", "%1 micrometers²"},
        });
    }

    void category()
    {
        const Converter converter;
        const UnitCategory permeability = converter.category(PermeabilityCategory);
        QCOMPARE(permeability.name(), QStringLiteral("Permeability"));
        QCOMPARE(permeability.description(), QStringLiteral("Permeability"));
        // The name is also a unit synonym: as a category it is this one, as a
        // unit the square-micrometer unit.
        QCOMPARE(converter.category(QStringLiteral("Permeability")), permeability);
        QCOMPARE(converter.unit(QStringLiteral("Permeability")).id(), PermeabilitySquareMicrometer);
    }

    void conversions_data()
    {
        ConversionTable::addIdColumns();

        QTest::newRow("250 mDarcy in Darcy") << 250.0 << int(MilliDarcy) << int(Darcy) << 0.25;
        QTest::newRow("Darcy in mDarcy") << 1.0 << int(Darcy) << int(MilliDarcy) << 1000.0;
        QTest::newRow("square-micrometer unit in Darcy")
            << 1.0 << int(PermeabilitySquareMicrometer) << int(Darcy) << 1.01325;
        QTest::newRow("Darcy in square-micrometer units")
            << 1.0 << int(Darcy) << int(PermeabilitySquareMicrometer) << 0.9869232667160128;
        QTest::newRow("square-micrometer unit in mDarcy")
            << 1.0 << int(PermeabilitySquareMicrometer) << int(MilliDarcy) << 1013.25;
    }

    void conversions()
    {
        ConversionTable::verifyById();
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        // The symbol "µm²" names the square micrometer of areas, not this unit.
        QTest::newRow("µm²") << "µm²" << int(PermeabilitySquareMicrometer);
        QTest::newRow("Permeability") << "Permeability" << int(PermeabilitySquareMicrometer);
        QTest::newRow("Pµm²") << "Pµm²" << int(PermeabilitySquareMicrometer);
        QTest::newRow("PSquare µm") << "PSquare µm" << int(PermeabilitySquareMicrometer);
        QTest::newRow("squaremicrometers") << "squaremicrometers" << int(PermeabilitySquareMicrometer);
        QTest::newRow("Pµm^2") << "Pµm^2" << int(PermeabilitySquareMicrometer);
        QTest::newRow("Greek mu is not the micro sign") << "P\u03bcm²" << int(InvalidUnit);
        QTest::newRow("Dar") << "Dar" << int(Darcy);
        QTest::newRow("mDar") << "mDar" << int(MilliDarcy);
        QTest::newRow("case matters") << "darcy" << int(InvalidUnit);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(PermeabilityCategory);
    }

    void printing_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("withSymbol");

        // The amount picks the pattern from the catalogue row: the whole number 2 takes the plural
        // "%1 Darcys", while 2.5 below takes "%1 Darcy".
        QTest::newRow("2 Darcy: plural integer form") << 2.0 << int(Darcy) << "2 Darcys" << "2 Darcy";
        QTest::newRow("2.5 Darcy: real form, singular noun")
            << 2.5 << int(Darcy) << "2.5 Darcy" << "2.5 Darcy";
        QTest::newRow("2 mDarcy") << 2.0 << int(MilliDarcy) << "2 Milli-Darcys" << "2 mDarcy";
        // The printed symbol does not lead back to this unit, since lookups_data() expects "µm²"
        // to be no key in the category.
        QTest::newRow("2 square-micrometer units")
            << 2.0 << int(PermeabilitySquareMicrometer) << "2 micrometers²" << "2 µm²";
    }

    void printing()
    {
        QFETCH(double, amount);
        QFETCH(int, unit);
        QFETCH(QString, words);
        QFETCH(QString, withSymbol);
        const Value value(amount, UnitId(unit));
        QCOMPARE(value.toString(), words);
        QCOMPARE(value.toSymbolString(), withSymbol);
    }

    // No other category lists any of these names but the symbol µm², which
    // the square micrometer of areas keeps for a converter-wide lookup, so
    // such a lookup finds each of the others here.
    void keysAreOwn()
    {
        const Converter converter;
        for (const QString &key : converter.category(PermeabilityCategory).allUnits()) {
            const CategoryId expected =
                key == QStringLiteral("µm²") ? AreaCategory : PermeabilityCategory;
            QVERIFY2(converter.categoryForUnit(key).id() == expected, qPrintable(key));
        }
    }
};

QTEST_GUILESS_MAIN(TestPermeability)
#include "tst_permeability.moc"
