#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestDensity : public QObject
{
    Q_OBJECT

private slots:
    // Imperial factors are written as kilograms over cubic meters, so a row shows where its number
    // comes from: a pound per cubic foot is 0.45359237 / 0.028316846592, about 16.018.
    void catalogue()
    {
        // In registration order; multipliers are kilograms per cubic meter.
        verifyCategory(DensityCategory, {
        {KilogramPerCubicMeter, "kg/m³", 1, Default, "kilograms per cubic meter", "kilogram per cubic meter;kilograms per cubic meter;kg/m³", "%1 kilograms per cubic meter", "%1 kilogram per cubic meter", "%1 kilograms per cubic meter"},
        {KilogramPerLiter, "kg/l", 1000, Common, "kilograms per liter", "kilogram per liter;kilograms per liter;kg/l", "%1 kilograms per liter", "%1 kilogram per liter", "%1 kilograms per liter"},
        {GramPerLiter, "g/l", 1, Plain, "grams per liter", "gram per liter;grams per liter;g/l", "%1 grams per liter", "%1 gram per liter", "%1 grams per liter"},
        {GramPerMilliliter, "g/ml", 1000, Plain, "grams per milliliter", "gram per milliliter;grams per milliliter;g/ml", "%1 grams per milliliter", "%1 gram per milliliter", "%1 grams per milliliter"},
        {OuncePerCubicInch, "oz/in³", 0.028349523125 / 1.6387064e-5, Plain, "ounces per cubic inch", "ounce per cubic inch;ounces per cubic inch;oz/in³", "%1 ounces per cubic inch", "%1 ounce per cubic inch", "%1 ounces per cubic inch"},
        {OuncePerCubicFoot, "oz/ft³", 0.028349523125 / 0.028316846592, Common, "ounces per cubic foot", "ounce per cubic foot;ounces per cubic foot;oz/ft³", "%1 ounces per cubic foot", "%1 ounce per cubic foot", "%1 ounces per cubic foot"},
        {PoundPerCubicInch, "lb/in³", 0.45359237 / 1.6387064e-5, Plain, "pounds per cubic inch", "pound per cubic inch;pounds per cubic inch;lb/in³", "%1 pounds per cubic inch", "%1 pound per cubic inch", "%1 pounds per cubic inch"},
        {PoundPerCubicFoot, "lb/ft³", 0.45359237 / 0.028316846592, Plain, "pounds per cubic foot", "pound per cubic foot;pounds per cubic foot;lb/ft³", "%1 pounds per cubic foot", "%1 pound per cubic foot", "%1 pounds per cubic foot"},
        {PoundPerCubicYard, "lb/yd³", 0.45359237 / 0.764554857984, Plain, "pounds per cubic yard", "pound per cubic yard;pounds per cubic yard;lb/yd³", "%1 pounds per cubic yard", "%1 pound per cubic yard", "%1 pounds per cubic yard"},
        });
    }

    void category()
    {
        // The category is used after the temporary Converter is destroyed, so it has to stay valid
        // without it.
        const UnitCategory density = Converter().category(DensityCategory);
        QCOMPARE(density.name(), QStringLiteral("Density"));
        QCOMPARE(density.description(), QStringLiteral("Density"));
        QCOMPARE(density.defaultUnit().id(), KilogramPerCubicMeter);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("kg/l in kg/m³") << 1.0 << "kg/l" << "kg/m³" << 1000.0;
        QTest::newRow("g/ml in kg/l") << 1.0 << "g/ml" << "kg/l" << 1.0;
        QTest::newRow("g/l in kg/m³") << 1.0 << "g/l" << "kg/m³" << 1.0;
        QTest::newRow("water in lb/ft³") << 1000.0 << "kg/m³" << "lb/ft³" << 62.427960576144606;
        QTest::newRow("lb/in³ in oz/in³") << 1.0 << "lb/in³" << "oz/in³" << 16.0;
        QTest::newRow("to the default") << 2.0 << "lb/yd³" << "" << 1.1865528425155658;
    }

    void conversions()
    {
        ConversionTable::verifyInCategory(DensityCategory, ConversionTable::TargetUnit);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("superscript three") << "kg/m³" << int(KilogramPerCubicMeter);
        // A name matches only as the catalogue spells it: a plain 3, a caret, a capital L or a
        // trailing blank each give the invalid unit.
        QTest::newRow("plain digit 3") << "kg/m3" << int(InvalidUnit);
        QTest::newRow("caret") << "kg/m^3" << int(InvalidUnit);
        QTest::newRow("lb/ft3") << "lb/ft3" << int(InvalidUnit);
        QTest::newRow("oz/in^3") << "oz/in^3" << int(InvalidUnit);
        QTest::newRow("capital L") << "kg/L" << int(InvalidUnit);
        QTest::newRow("name") << "pounds per cubic yard" << int(PoundPerCubicYard);
        QTest::newRow("trailing blank") << "g/ml " << int(InvalidUnit);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(DensityCategory);
    }

    void identifierGaps_data()
    {
        QTest::addColumn<int>("id");
        // These numbers belong to no density unit. Each is also its row's tag, so a failure names
        // the identifier; newRow copies the tag, so the temporary byte array may go.
        for (int id = 13011; id <= 13020; ++id)
            QTest::newRow(QByteArray::number(id).constData()) << id;
        QTest::newRow("13026") << 13026;
    }

    void identifierGaps()
    {
        QFETCH(int, id);
        QVERIFY(Converter().category(DensityCategory).unit(UnitId(id)).isNull());
    }
};

// The test runs on QCoreApplication and needs no display. The .moc include has to follow because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDensity)
#include "tst_density.moc"
