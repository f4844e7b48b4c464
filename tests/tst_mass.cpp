#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestMass : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are grams, the default kilogram
        // included.
        verifyCategory(MassCategory, {
        {Yottagram, "Yg", 1e24, Plain, "yottagrams", "yottagram;yottagrams;Yg", "%1 yottagrams", "%1 yottagram", "%1 yottagrams"},
        {Zettagram, "Zg", 1e21, Plain, "zettagrams", "zettagram;zettagrams;Zg", "%1 zettagrams", "%1 zettagram", "%1 zettagrams"},
        {Exagram, "Eg", 1e18, Plain, "exagrams", "exagram;exagrams;Eg", "%1 exagrams", "%1 exagram", "%1 exagrams"},
        {Petagram, "Pg", 1e15, Plain, "petagrams", "petagram;petagrams;Pg", "%1 petagrams", "%1 petagram", "%1 petagrams"},
        {Teragram, "Tg", 1e12, Plain, "teragrams", "teragram;teragrams;Tg", "%1 teragrams", "%1 teragram", "%1 teragrams"},
        {Gigagram, "Gg", 1e9, Plain, "gigagrams", "gigagram;gigagrams;Gg", "%1 gigagrams", "%1 gigagram", "%1 gigagrams"},
        {Megagram, "Mg", 1e6, Plain, "megagrams", "megagram;megagrams;Mg", "%1 megagrams", "%1 megagram", "%1 megagrams"},
        {Kilogram, "kg", 1e3, Default, "kilograms", "kilogram;kilograms;kg", "%1 kilograms", "%1 kilogram", "%1 kilograms"},
        {Hectogram, "hg", 1e2, Plain, "hectograms", "hectogram;hectograms;hg", "%1 hectograms", "%1 hectogram", "%1 hectograms"},
        {Decagram, "dag", 1e1, Plain, "decagrams", "decagram;decagrams;dag", "%1 decagrams", "%1 decagram", "%1 decagrams"},
        {Gram, "g", 1e0, Common, "grams", "gram;grams;g", "%1 grams", "%1 gram", "%1 grams"},
        {Decigram, "dg", 1e-1, Plain, "decigrams", "decigram;decigrams;dg", "%1 decigrams", "%1 decigram", "%1 decigrams"},
        {Centigram, "cg", 1e-2, Plain, "centigrams", "centigram;centigrams;cg", "%1 centigrams", "%1 centigram", "%1 centigrams"},
        {Milligram, "mg", 1e-3, Common, "milligrams", "milligram;milligrams;mg", "%1 milligrams", "%1 milligram", "%1 milligrams"},
        {Microgram, "µg", 1e-6, Plain, "micrograms", "microgram;micrograms;µg;ug;mcg", "%1 micrograms", "%1 microgram", "%1 micrograms"},
        {Nanogram, "ng", 1e-9, Plain, "nanograms", "nanogram;nanograms;ng", "%1 nanograms", "%1 nanogram", "%1 nanograms"},
        {Picogram, "pg", 1e-12, Plain, "picograms", "picogram;picograms;pg", "%1 picograms", "%1 picogram", "%1 picograms"},
        {Femtogram, "fg", 1e-15, Plain, "femtograms", "femtogram;femtograms;fg", "%1 femtograms", "%1 femtogram", "%1 femtograms"},
        {Attogram, "ag", 1e-18, Plain, "attograms", "attogram;attograms;ag", "%1 attograms", "%1 attogram", "%1 attograms"},
        {Zeptogram, "zg", 1e-21, Plain, "zeptograms", "zeptogram;zeptograms;zg", "%1 zeptograms", "%1 zeptogram", "%1 zeptograms"},
        {Yoctogram, "yg", 1e-24, Plain, "yoctograms", "yoctogram;yoctograms;yg", "%1 yoctograms", "%1 yoctogram", "%1 yoctograms"},
        {Ton, "t", 1e6, Common, "tons", "ton;tons;t;tonne;tonnes", "%1 tons", "%1 ton", "%1 tons"},
        {Carat, "CD", 0.2, Plain, "carats", "carat;carats;CD;ct", "%1 carats", "%1 carat", "%1 carats"},
        {Pound, "lb", 453.59237, Common, "pounds", "pound;pounds;lb;lbs", "%1 pounds", "%1 pound", "%1 pounds"},
        {Ounce, "oz", 28.349523125, Common, "ounces", "ounce;ounces;oz", "%1 ounces", "%1 ounce", "%1 ounces"},
        {TroyOunce, "t oz", 31.1034768, Plain, "troy ounces", "troy ounce;troy ounces;t oz", "%1 troy ounces", "%1 troy ounce", "%1 troy ounces"},
        {MassNewton, "N", 1e3 / 9.80665, Plain, "newtons", "newton;newtons;N", "%1 newtons", "%1 newton", "%1 newtons"},
        {MassKilonewton, "kN", 1e6 / 9.80665, Plain, "kilonewton", "kilonewton;kilonewton;kN", "%1 kilonewton", "%1 kilonewton", "%1 kilonewton"},
        {Stone, "st", 6350.29318, Plain, "stone", "stone;st", "%1 stone", "%1 stone", "%1 stone"},
        {ShortTon, "tn", 907184.74, Plain, "short tons", "short ton;short tons;tn;US ton;US tons", "%1 short tons", "%1 short ton", "%1 short tons"},
        {LongTon, "long tn", 1016046.9088, Plain, "long tons", "long ton;long tons;long tn;imperial ton;imperial tons;UK ton;UK tons", "%1 long tons", "%1 long ton", "%1 long tons"},
        {ShortHundredweight, "sh cwt", 45359.237, Plain, "short hundredweight", "short hundredweight;sh cwt;US hundredweight", "%1 short hundredweight", "%1 short hundredweight", "%1 short hundredweight"},
        {LongHundredweight, "cwt", 50802.34544, Plain, "long hundredweight", "long hundredweight;cwt;imperial hundredweight", "%1 long hundredweight", "%1 long hundredweight", "%1 long hundredweight"},
        {Grain, "gr", 0.06479891, Plain, "grains", "grain;grains;gr", "%1 grains", "%1 grain", "%1 grains"},
        {Dalton, "Da", 1.6605390666e-24, Plain, "daltons", "dalton;daltons;Da;u;atomic mass unit;atomic mass units", "%1 daltons", "%1 dalton", "%1 daltons"},
        });
    }

    void category()
    {
        const UnitCategory mass = Converter().category(MassCategory);
        QCOMPARE(mass.name(), QStringLiteral("Mass"));
        QCOMPARE(mass.description(), QStringLiteral("Mass"));
        QCOMPARE(mass.defaultUnit().id(), Kilogram);
        // The kilogram comes before the gram and the other common units in the table, so here the
        // default is also the first of the common units.
        QCOMPARE(mass.mostCommonUnits().at(0).id(), Kilogram);
    }

    // The default unit is not the scale's unit: one kilogram is 1000 on it.
    void kilogramIsNotTheScaleUnit()
    {
        const Unit kilogram = Converter().category(MassCategory).defaultUnit();
        // Despite its name, toDefault leads to the scale in grams and not to the default unit: 1 *
        // 1000. Code that takes its result for kilograms is off by a factor of 1000.
        TAVRIM_COMPARE_EXACT(kilogram.toDefault(1), 1000.0);
        // The inverse step: one gram on the scale is 1 / 1000 of a kilogram.
        TAVRIM_COMPARE_EXACT(kilogram.fromDefault(1), 0.001);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("kilogram in grams") << 1.0 << "kg" << "g" << 1000.0;
        QTest::newRow("ton in kilograms") << 1.0 << "t" << "kg" << 1000.0;
        QTest::newRow("gram to the default") << 1.0 << "g" << "" << 0.001;
        QTest::newRow("ton to the default") << 2.5 << "tonnes" << "" << 2500.0;
        QTest::newRow("pound in kilograms") << 1.0 << "lb" << "kg" << 0.45359237;
        QTest::newRow("kilogram in pounds") << 1.0 << "kg" << "lb" << 2.2046226218487757;
        QTest::newRow("pound in ounces") << 1.0 << "lb" << "oz" << 16.0;
        QTest::newRow("stone in pounds") << 1.0 << "st" << "lb" << 13.999999999999998;
        QTest::newRow("kilogram in newtons") << 1.0 << "kg" << "N" << 9.80665;
        QTest::newRow("kilonewton in newtons") << 1.0 << "kN" << "N" << 1000.0;
        QTest::newRow("carat in milligrams") << 1.0 << "ct" << "mg" << 200.0;
    }

    void conversions()
    {
        ConversionTable::verifyInCategory(MassCategory);
    }

    // Several of these names belong to other categories too; here only this
    // category's own lookup is asked.
    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("Mg") << "Mg" << int(Megagram);
        QTest::newRow("mg") << "mg" << int(Milligram);
        // Mg and mg differ by a factor of 1e9, so the ambiguous capitals give no unit.
        QTest::newRow("MG") << "MG" << int(InvalidUnit);
        QTest::newRow("g") << "g" << int(Gram);
        QTest::newRow("G") << "G" << int(InvalidUnit);
        QTest::newRow("ug") << "ug" << int(Microgram);
        QTest::newRow("µg") << "\u00b5g" << int(Microgram);
        QTest::newRow("tonne") << "tonne" << int(Ton);
        QTest::newRow("tonnes") << "tonnes" << int(Ton);
        QTest::newRow("ct") << "ct" << int(Carat);
        QTest::newRow("CD") << "CD" << int(Carat);
        QTest::newRow("lbs") << "lbs" << int(Pound);
        QTest::newRow("pound") << "pound" << int(Pound);
        QTest::newRow("pounds") << "pounds" << int(Pound);
        // The space belongs to the name: it must not be read as the ton's t followed by the
        // ounce's oz.
        QTest::newRow("t oz") << "t oz" << int(TroyOunce);
        QTest::newRow("N") << "N" << int(MassNewton);
        QTest::newRow("newton") << "newton" << int(MassNewton);
        QTest::newRow("newtons") << "newtons" << int(MassNewton);
        QTest::newRow("kN") << "kN" << int(MassKilonewton);
        QTest::newRow("kilonewton") << "kilonewton" << int(MassKilonewton);
        // The table gives kilonewton as its own plural, so the form with an s is not a name of the
        // unit. Listing it in the catalogue means changing this row too.
        QTest::newRow("kilonewtons is not listed") << "kilonewtons" << int(InvalidUnit);
        QTest::newRow("st") << "st" << int(Stone);
        QTest::newRow("stones is not listed") << "stones" << int(InvalidUnit);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(MassCategory);
    }
};

// Runs under a core application without a GUI. The moc include has to follow the class, since the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestMass)
#include "tst_mass.moc"
