#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

// Lets the enum travel as a test column: addColumn and QFETCH pass values through Qt's meta-type
// system. It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(Tavrim::CategoryId)

class TestAccelerationForce : public QObject
{
    Q_OBJECT

private slots:
    // A row holds the id, symbol, multiplier, a flag, the description, the accepted names
    // separated by semicolons, and three patterns for amounts. The middle pattern is the one for
    // an amount of exactly one. A unit added to the catalogue needs its row at the same position
    // here.
    void acceleration()
    {
        // In registration order; multipliers are meters per second squared.
        verifyCategory(AccelerationCategory, {
        {MeterPerSecondSquared, "m/s²", 1, Default, "meters per second squared", "meter per second squared;meters per second squared;m/s²;m/s2;m/s^2", "%1 meters per second squared", "%1 meter per second squared", "%1 meters per second squared"},
        {FootPerSecondSquared, "ft/s²", 0.3048, Common, "feet per second squared", "foot per second squared;feet per second squared;ft/s²;ft/s2;ft/s^2", "%1 feet per second squared", "%1 foot per second squared", "%1 feet per second squared"},
        {StandardGravity, "g", 9.80665, Plain, "standard gravity", "standard gravity;g", "%1 times standard gravity", "%1 standard gravity", "%1 times standard gravity"},
        });
    }

    // The prefixed units run from 1e24 down to 1e-24, and the units without a prefix follow. Their
    // multipliers derive from exact definitions: the kilopond is 1 kg times 9.80665, the
    // pound-force 0.45359237 * 9.80665 = 4.4482216152605, and the poundal 0.45359237 * 0.3048 =
    // 0.138254954376.
    void force()
    {
        // In registration order; multipliers are newtons.
        verifyCategory(ForceCategory, {
        {Yottanewton, "YN", 1e24, Plain, "yottanewtons", "yottanewton;yottanewtons;YN", "%1 yottanewtons", "%1 yottanewton", "%1 yottanewtons"},
        {Zettanewton, "ZN", 1e21, Plain, "zettanewtons", "zettanewton;zettanewtons;ZN", "%1 zettanewtons", "%1 zettanewton", "%1 zettanewtons"},
        {Exanewton, "EN", 1e18, Plain, "exanewtons", "exanewton;exanewtons;EN", "%1 exanewtons", "%1 exanewton", "%1 exanewtons"},
        {Petanewton, "PN", 1e15, Plain, "petanewtons", "petanewton;petanewtons;PN", "%1 petanewtons", "%1 petanewton", "%1 petanewtons"},
        {Teranewton, "TN", 1e12, Plain, "teranewtons", "teranewton;teranewtons;TN", "%1 teranewtons", "%1 teranewton", "%1 teranewtons"},
        {Giganewton, "GN", 1e9, Plain, "giganewtons", "giganewton;giganewtons;GN", "%1 giganewtons", "%1 giganewton", "%1 giganewtons"},
        {Meganewton, "MN", 1e6, Plain, "meganewtons", "meganewton;meganewtons;MN", "%1 meganewtons", "%1 meganewton", "%1 meganewtons"},
        {Kilonewton, "kN", 1e3, Common, "kilonewtons", "kilonewton;kilonewtons;kN", "%1 kilonewtons", "%1 kilonewton", "%1 kilonewtons"},
        {Hectonewton, "hN", 1e2, Plain, "hectonewtons", "hectonewton;hectonewtons;hN", "%1 hectonewtons", "%1 hectonewton", "%1 hectonewtons"},
        {Decanewton, "daN", 1e1, Plain, "decanewtons", "decanewton;decanewtons;daN", "%1 decanewtons", "%1 decanewton", "%1 decanewtons"},
        {Newton, "N", 1e0, Default, "newtons", "newton;newtons;N", "%1 newtons", "%1 newton", "%1 newtons"},
        {Decinewton, "dN", 1e-1, Plain, "decinewtons", "decinewton;decinewtons;dN", "%1 decinewtons", "%1 decinewton", "%1 decinewtons"},
        {Centinewton, "cN", 1e-2, Plain, "centinewtons", "centinewton;centinewtons;cN", "%1 centinewtons", "%1 centinewton", "%1 centinewtons"},
        {Millinewton, "mN", 1e-3, Plain, "millinewtons", "millinewton;millinewtons;mN", "%1 millinewtons", "%1 millinewton", "%1 millinewtons"},
        {Micronewton, "µN", 1e-6, Plain, "micronewtons", "micronewton;micronewtons;µN;uN", "%1 micronewtons", "%1 micronewton", "%1 micronewtons"},
        {Nanonewton, "nN", 1e-9, Plain, "nanonewtons", "nanonewton;nanonewtons;nN", "%1 nanonewtons", "%1 nanonewton", "%1 nanonewtons"},
        {Piconewton, "pN", 1e-12, Plain, "piconewtons", "piconewton;piconewtons;pN", "%1 piconewtons", "%1 piconewton", "%1 piconewtons"},
        {Femtonewton, "fN", 1e-15, Plain, "femtonewtons", "femtonewton;femtonewtons;fN", "%1 femtonewtons", "%1 femtonewton", "%1 femtonewtons"},
        {Attonewton, "aN", 1e-18, Plain, "attonewtons", "attonewton;attonewtons;aN", "%1 attonewtons", "%1 attonewton", "%1 attonewtons"},
        {Zeptonewton, "zN", 1e-21, Plain, "zeptonewtons", "zeptonewton;zeptonewtons;zN", "%1 zeptonewtons", "%1 zeptonewton", "%1 zeptonewtons"},
        {Yoctonewton, "yN", 1e-24, Plain, "yoctonewtons", "yoctonewton;yoctonewtons;yN", "%1 yoctonewtons", "%1 yoctonewton", "%1 yoctonewtons"},
        {Dyne, "dyn", 1e-5, Plain, "dynes", "dyne;dynes;dyn", "%1 dynes", "%1 dyne", "%1 dynes"},
        {Kilopond, "kp", 9.80665, Plain, "kiloponds", "kilogram-force;kilopond;kiloponds;kp", "%1 kiloponds", "%1 kilopond", "%1 kiloponds"},
        {PoundForce, "lbf", 4.4482216152605, Plain, "pound-force", "pound-force;lbf", "%1 pound-force", "%1 pound-force", "%1 pound-force"},
        {Poundal, "pdl", 0.138254954376, Plain, "poundals", "poundal;poundals;pdl", "%1 poundals", "%1 poundal", "%1 poundals"},
        });
    }

    // Unit ids travel as int here and in the lookups, so CategoryId is the only enum that needs
    // the meta-type declaration.
    void categories_data()
    {
        QTest::addColumn<CategoryId>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("defaultUnit");

        QTest::newRow("acceleration") << AccelerationCategory << "Acceleration" << int(MeterPerSecondSquared);
        QTest::newRow("force") << ForceCategory << "Force" << int(Newton);
    }

    // One column serves both name and description, since these categories use the same text for
    // the two.
    void categories()
    {
        QFETCH(CategoryId, id);
        QFETCH(QString, name);
        QFETCH(int, defaultUnit);
        const UnitCategory category = Converter().category(id);
        QCOMPARE(category.name(), name);
        QCOMPARE(category.description(), name);
        QCOMPARE(int(category.defaultUnit().id()), defaultUnit);
    }

    void conversions_data()
    {
        QTest::addColumn<CategoryId>("category");
        ConversionTable::addColumns();

        QTest::newRow("g in m/s²") << AccelerationCategory << 1.0 << "g" << "m/s²" << 9.80665;
        QTest::newRow("g in ft/s²") << AccelerationCategory << 1.0 << "g" << "ft/s²" << 32.17404855643044;
        QTest::newRow("10 ft/s² in m/s²") << AccelerationCategory << 10.0 << "ft/s²" << "m/s²" << 3.048;
        QTest::newRow("kp in N") << ForceCategory << 1.0 << "kp" << "N" << 9.80665;
        QTest::newRow("kN in lbf") << ForceCategory << 1.0 << "kN" << "lbf" << 224.8089430997105;
        QTest::newRow("lbf in pdl") << ForceCategory << 1.0 << "lbf" << "pdl" << 32.17404855643044;
        // 1 dyn = 1 g·cm/s² = 1e-5 N.
        QTest::newRow("dyn in N") << ForceCategory << 1.0 << "dyn" << "N" << 1e-5;
        // 1e-5 is no exact double, so its reciprocal misses 100000 by an ulp.
        QTest::newRow("N in dyn") << ForceCategory << 1.0 << "N" << "dyn" << 99999.99999999999;
        QTest::newRow("kilogram-force to the default") << ForceCategory << 2.0 << "kilogram-force" << "" << 19.6133;
    }

    void conversions()
    {
        QFETCH(CategoryId, category);
        ConversionTable::verifyInCategory(category, ConversionTable::TargetUnit);
    }

    // The plural of this unit adds a word in front instead of an ending, so a wrong choice of
    // pattern shows in the text. Only exactly 1 takes the short form; 0.5 reads like 2.
    void standardGravityAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");

        QTest::newRow("one") << 1.0 << "1 standard gravity";
        QTest::newRow("two") << 2.0 << "2 times standard gravity";
        QTest::newRow("real") << 0.5 << "0.5 times standard gravity";
    }

    void standardGravityAmounts()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        // Fetched by id, so this test does not depend on the name lookup.
        const Unit g = Converter().category(AccelerationCategory).unit(StandardGravity);
        QCOMPARE(Value(amount, g).toString(), text);
    }

    // Names that other categories share are tested here in their own category
    // only; which category a converter-wide lookup picks is not this suite's.
    void lookups_data()
    {
        QTest::addColumn<CategoryId>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("g") << AccelerationCategory << "g" << int(StandardGravity);
        // Names are matched by case: g is a unit here, G is none.
        QTest::newRow("G") << AccelerationCategory << "G" << int(InvalidUnit);
        QTest::newRow("m/s2") << AccelerationCategory << "m/s2" << int(MeterPerSecondSquared);
        QTest::newRow("m/s^2") << AccelerationCategory << "m/s^2" << int(MeterPerSecondSquared);
        QTest::newRow("ft/s^2") << AccelerationCategory << "ft/s^2" << int(FootPerSecondSquared);
        QTest::newRow("N") << ForceCategory << "N" << int(Newton);
        QTest::newRow("newton") << ForceCategory << "newton" << int(Newton);
        QTest::newRow("newtons") << ForceCategory << "newtons" << int(Newton);
        QTest::newRow("kN") << ForceCategory << "kN" << int(Kilonewton);
        QTest::newRow("kilonewton") << ForceCategory << "kilonewton" << int(Kilonewton);
        // Unlike kN, the capital K is no accepted prefix, and a near miss must not be corrected
        // silently.
        QTest::newRow("KN") << ForceCategory << "KN" << int(InvalidUnit);
        // Spelled as an escape so that the code point is certain: U+00B5, the micro sign. The
        // Greek letter U+03BC below looks the same on screen but is not among the names.
        QTest::newRow("µN") << ForceCategory << "\u00b5N" << int(Micronewton);
        QTest::newRow("uN") << ForceCategory << "uN" << int(Micronewton);
        QTest::newRow("Greek mu is not the micro sign") << ForceCategory << "\u03bcN" << int(InvalidUnit);
        // mN and MN differ in case alone but lie nine powers of ten apart, 1e-3 against 1e6, so
        // folding case would give badly wrong amounts.
        QTest::newRow("mN") << ForceCategory << "mN" << int(Millinewton);
        QTest::newRow("MN") << ForceCategory << "MN" << int(Meganewton);
        QTest::newRow("daN") << ForceCategory << "daN" << int(Decanewton);
        QTest::newRow("kilogram-force") << ForceCategory << "kilogram-force" << int(Kilopond);
        // The table has pound-force for singular and plural alike; a plural is found only if it is
        // listed, not by stripping an s.
        QTest::newRow("pound-forces") << ForceCategory << "pound-forces" << int(InvalidUnit);
    }

    void lookups()
    {
        QFETCH(CategoryId, category);
        LookupTable::verifyInCategory(category);
    }
};

// The tests need no window system: this main creates a QCoreApplication and runs the private
// slots.
QTEST_GUILESS_MAIN(TestAccelerationForce)
#include "tst_accelerationforce.moc"
