#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestTemperature : public QObject
{
    Q_OBJECT

private slots:
    // Every row but Kelvin ends in false, because these scales convert by formula. Their
    // multiplier of 1 is therefore not the size of the degree: a Fahrenheit degree, for one, is
    // 5/9 K.
    void catalogue()
    {
        // In registration order; the scales with formulas of their own are
        // checked by the conversions below.
        verifyCategory(TemperatureCategory, {
        {Kelvin, "K", 1, Default, "kelvins", "kelvin;kelvins;K", "%1 kelvins", "%1 kelvin", "%1 kelvins"},
        {Celsius, "°C", 1, Common, "Celsius", "Celsius;°C;C", "%1 degrees Celsius", "%1 degree Celsius", "%1 degrees Celsius", false},
        {Fahrenheit, "°F", 1, Common, "Fahrenheit", "Fahrenheit;°F;F", "%1 degrees Fahrenheit", "%1 degree Fahrenheit", "%1 degrees Fahrenheit", false},
        {Rankine, "R", 1, Plain, "Rankine", "Rankine;°R;R;Ra", "%1 Rankine", "%1 Rankine", "%1 Rankine", false},
        {Delisle, "°De", 1, Plain, "Delisle", "Delisle;°De;De", "%1 degrees Delisle", "%1 degree Delisle", "%1 degrees Delisle", false},
        {DegreeNewton, "°N", 1, Plain, "Newton", "Newton;°N;N", "%1 degrees Newton", "%1 degree Newton", "%1 degrees Newton", false},
        {Reaumur, "°Ré", 1, Plain, "Réaumur", "Réaumur;°Ré;Ré;Reaumur;°Re;Re", "%1 degrees Réaumur", "%1 degree Réaumur", "%1 degrees Réaumur", false},
        {Romer, "°Rø", 1, Plain, "Rømer", "Rømer;°Rø;Rø;Romer;°Ro;Ro", "%1 degrees Rømer", "%1 degree Rømer", "%1 degrees Rømer", false},
        });
    }

    void category()
    {
        const UnitCategory temperature = Converter().category(TemperatureCategory);
        QCOMPARE(temperature.name(), QStringLiteral("Temperature"));
        QCOMPARE(temperature.description(), QStringLiteral("Temperature"));
        QCOMPARE(temperature.defaultUnit().id(), Kelvin);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        // Into and out of kelvins, each scale's two formulas on their own.
        QTest::newRow("0 °C in K") << 0.0 << "°C" << "K" << 273.15;
        QTest::newRow("212 °F in K") << 212.0 << "°F" << "K" << 373.15000000000003;
        QTest::newRow("0 °F in K") << 0.0 << "°F" << "K" << 255.3722222222222;
        QTest::newRow("0 °De in K") << 0.0 << "°De" << "K" << 373.15;
        QTest::newRow("150 °De in K") << 150.0 << "°De" << "K" << 273.15;
        QTest::newRow("1 °De in K") << 1.0 << "°De" << "K" << 372.4833333333333;
        QTest::newRow("33 °N in K") << 33.0 << "°N" << "K" << 373.15;
        QTest::newRow("-33 °N in K") << -33.0 << "°N" << "K" << 173.14999999999998;
        QTest::newRow("80 °Ré in K") << 80.0 << "°Ré" << "K" << 373.15;
        QTest::newRow("60 °Rø in K") << 60.0 << "°Rø" << "K" << 373.15;
        QTest::newRow("7.5 °Rø in K") << 7.5 << "°Rø" << "K" << 273.15;
        QTest::newRow("-21 °Rø in K") << -21.0 << "°Rø" << "K" << 218.8642857142857;
        QTest::newRow("1 R in K") << 1.0 << "R" << "K" << 0.5555555555555556;
        QTest::newRow("0 R in K") << 0.0 << "R" << "K" << 0.0;
        // Amounts at which pre-combined factors would round differently.
        QTest::newRow("100 °De in K") << 100.0 << "°De" << "K" << 306.4833333333333;
        QTest::newRow("48 °N in K") << 48.0 << "°N" << "K" << 418.6045454545455;
        QTest::newRow("27 °Rø in K") << 27.0 << "°Rø" << "K" << 310.29285714285714;
        QTest::newRow("37 K in °F") << 37.0 << "K" << "°F" << -393.07000000000005;
        QTest::newRow("310 K in °N") << 310.0 << "K" << "°N" << 12.160500000000006;
        QTest::newRow("1 K in °Ré") << 1.0 << "K" << "°Ré" << -217.71999999999997;
        QTest::newRow("4 K in °Rø") << 4.0 << "K" << "°Rø" << -133.80374999999998;
        QTest::newRow("0 K in °C") << 0.0 << "K" << "°C" << -273.15;
        QTest::newRow("0 K in °F") << 0.0 << "K" << "°F" << -459.67;
        QTest::newRow("0 K in °De") << 0.0 << "K" << "°De" << 559.7249999999999;
        QTest::newRow("0 K in °N") << 0.0 << "K" << "°N" << -90.13949999999998;
        QTest::newRow("0 K in °Ré") << 0.0 << "K" << "°Ré" << -218.51999999999998;
        QTest::newRow("0 K in °Rø") << 0.0 << "K" << "°Rø" << -135.90375;

        // Between two scales, always through kelvins.
        QTest::newRow("32 °F in °C") << 32.0 << "°F" << "°C" << 0.0;
        QTest::newRow("212 °F in °C") << 212.0 << "°F" << "°C" << 100.00000000000006;
        QTest::newRow("100 °C in °F") << 100.0 << "°C" << "°F" << 211.99999999999994;
        QTest::newRow("0 °C in °F") << 0.0 << "°C" << "°F" << 31.999999999999943;
        QTest::newRow("-40 °F in °C") << -40.0 << "°F" << "°C" << -40.0;
        QTest::newRow("100 °C in °N") << 100.0 << "°C" << "°N" << 33.0;
        QTest::newRow("100 °C in °Ré") << 100.0 << "°C" << "°Ré" << 80.0;
        QTest::newRow("100 °C in °Rø") << 100.0 << "°C" << "°Rø" << 60.0;
        QTest::newRow("100 °C in °De") << 100.0 << "°C" << "°De" << 0.0;
        QTest::newRow("0 °C in °De") << 0.0 << "°C" << "°De" << 150.0;
        QTest::newRow("0 °C in °Rø") << 0.0 << "°C" << "°Rø" << 7.5;
        // The Rankine degree is 5/9 K, as the Fahrenheit degree: the freezing
        // point is 491.67 °R and 32 °F, and either is 0 °C to the last bit.
        QTest::newRow("100 °C in R") << 100.0 << "°C" << "R" << 671.67;
        QTest::newRow("491.67 R in °C") << 491.67 << "R" << "°C" << 0.0;
        QTest::newRow("32 °F in R") << 32.0 << "°F" << "R" << 491.66999999999996;
        QTest::newRow("to the default") << 0.0 << "°C" << "" << 273.15;
    }

    void conversions()
    {
        ConversionTable::verifyByName();
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("C") << "C" << int(Celsius);
        // Case separates the names: "c" is the speed of light in the Speed category and must find
        // nothing among the temperatures.
        QTest::newRow("c") << "c" << int(InvalidUnit);
        QTest::newRow("Celsius") << "Celsius" << int(Celsius);
        QTest::newRow("celsius") << "celsius" << int(InvalidUnit);
        QTest::newRow("kelvin") << "kelvin" << int(Kelvin);
        // Each synonym counts only as spelled: the list has "kelvin" in lower case but "Celsius"
        // with a capital, so the opposite spellings fail.
        QTest::newRow("Kelvin") << "Kelvin" << int(InvalidUnit);
        // Names are not trimmed before the lookup.
        QTest::newRow("blank before K") << " K" << int(InvalidUnit);
        QTest::newRow("N") << "N" << int(DegreeNewton);
        QTest::newRow("Newton") << "Newton" << int(DegreeNewton);
        QTest::newRow("newton") << "newton" << int(InvalidUnit);
        QTest::newRow("Ra") << "Ra" << int(Rankine);
        QTest::newRow("°R") << "°R" << int(Rankine);
        QTest::newRow("Re") << "Re" << int(Reaumur);
        QTest::newRow("°Re") << "°Re" << int(Reaumur);
        QTest::newRow("Reaumur") << "Reaumur" << int(Reaumur);
        // Accented and plain spellings are separate synonyms. Lookup does not fold accents, so
        // each spelling has to be listed in the catalogue.
        QTest::newRow("Ré") << "Ré" << int(Reaumur);
        QTest::newRow("Ro") << "Ro" << int(Romer);
        QTest::newRow("°Ro") << "°Ro" << int(Romer);
        QTest::newRow("Romer") << "Romer" << int(Romer);
        QTest::newRow("Rø") << "Rø" << int(Romer);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(TemperatureCategory);
    }

    // Temperature comes before the other categories that know "N".
    void newtonAcrossCategories()
    {
        const Converter converter;
        // The first category that knows the name wins, so a bare "N" is a temperature even where
        // the caller means something else. A caller who wants another category's "N" has to ask
        // that category.
        QCOMPARE(converter.unit(QStringLiteral("N")).id(), DegreeNewton);
        QCOMPARE(converter.unit(QStringLiteral("N")).symbol(), QStringLiteral("°N"));
        QCOMPARE(converter.categoryForUnit(QStringLiteral("N")).id(), TemperatureCategory);
        // The target is looked up only in the degree Newton's category.
        QVERIFY(converter.convert(Value(1, QStringLiteral("N")), QStringLiteral("kN")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestTemperature)
#include "tst_temperature.moc"
