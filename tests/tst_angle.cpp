#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestAngle : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are degrees. The radian has a
        // formula of its own, checked in radians().
        verifyCategory(AngleCategory, {
        {Degree, "°", 1, Default, "degrees", "deg;degree;degrees;°", "%1 degrees", "%1 degree", "%1 degrees"},
        {Radian, "rad", 1, Common, "radians", "rad;radian;radians", "%1 radians", "%1 radian", "%1 radians", false},
        {Gradian, "grad", 0.9, Plain, "gradians", "grad;gradian;gradians;grade;gon", "%1 gradians", "%1 gradian", "%1 gradians"},
        {ArcMinute, "'", 0.016666666666666666, Common, "arc minutes", "minute of arc;MOA;arcminute;minute;'", "%1 arc minutes", "%1 arc minute", "%1 arc minutes"},
        {ArcSecond, "\"", 0.0002777777777777778, Common, "arc seconds", "second of arc;arcsecond;second;\"", "%1 arc seconds", "%1 arc second", "%1 arc seconds"},
        {Turn, "tr", 360.0, Plain, "turns", "turn;turns;tr;rev;revolution;revolutions", "%1 turns", "%1 turn", "%1 turns"},
        {Milliradian, "mrad", 0.05729577951308232, Plain, "milliradians", "milliradian;milliradians;mrad", "%1 milliradians", "%1 milliradian", "%1 milliradians"},
        {NatoMil, "mil", 0.05625, Plain, "NATO mils", "NATO mil;NATO mils;mil;mils", "%1 NATO mils", "%1 NATO mil", "%1 NATO mils"},
        });
    }

    void category()
    {
        const UnitCategory angle = Converter().category(AngleCategory);
        QCOMPARE(angle.name(), QStringLiteral("Angle"));
        QCOMPARE(angle.description(), QStringLiteral("Angle"));
    }

    // Each row holds both sides of one equation; toDegrees says which side is the input and which
    // the expected result.
    void radians_data()
    {
        QTest::addColumn<double>("radians");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("toDegrees");

        QTest::newRow("pi to degrees") << 3.141592653589793 << 180.0 << true;
        QTest::newRow("1 to degrees") << 1.0 << 57.29577951308232 << true;
        // Dividing first: multiplying first gives 401.07045659157626.
        QTest::newRow("7 to degrees") << 7.0 << 401.0704565915763 << true;
        // From here on degrees are the input, and the radians in the first column are what
        // fromDefault must return.
        QTest::newRow("180 degrees") << 3.141592653589793 << 180.0 << false;
        QTest::newRow("90 degrees") << 1.5707963267948966 << 90.0 << false;
        QTest::newRow("45 degrees") << 0.7853981633974483 << 45.0 << false;
        // Dividing first: multiplying first gives 0.22689280275926285.
        QTest::newRow("13 degrees") << 0.22689280275926282 << 13.0 << false;
    }

    // Calls the unit directly, without the category's convert. The degree is the default unit, so
    // toDefault gives degrees and fromDefault takes them.
    void radians()
    {
        QFETCH(double, radians);
        QFETCH(double, degrees);
        QFETCH(bool, toDegrees);
        const Unit radian = Converter().category(AngleCategory).unit(Radian);
        // The comparison macro stands in an if and else without braces, so it must remain a single
        // statement.
        if (toDegrees)
            TAVRIM_COMPARE_EXACT(radian.toDefault(radians), degrees);
        else
            TAVRIM_COMPARE_EXACT(radian.fromDefault(degrees), radians);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("pi rad in degrees") << 3.141592653589793 << "rad" << "°" << 180.0;
        QTest::newRow("90 degrees in rad") << 90.0 << "deg" << "rad" << 1.5707963267948966;
        QTest::newRow("rad in arc minutes") << 1.0 << "rad" << "'" << 3437.7467707849396;
        QTest::newRow("degree in arc minutes") << 1.0 << "°" << "'" << 60.0;
        QTest::newRow("degree in arc seconds") << 1.0 << "°" << "\"" << 3600.0;
        QTest::newRow("30 arc minutes in degrees") << 30.0 << "'" << "°" << 0.5;
        QTest::newRow("90 degrees in gradians") << 90.0 << "°" << "grad" << 100.0;
        QTest::newRow("rad to the default") << 1.0 << "rad" << "" << 57.29577951308232;
    }

    void conversions()
    {
        // Units from this category only: the double quote means the inch
        // converter-wide.
        ConversionTable::verifyInCategory(AngleCategory, ConversionTable::TargetUnit);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("deg") << "deg" << int(Degree);
        QTest::newRow("degree sign") << "\u00b0" << int(Degree);
        QTest::newRow("gon") << "gon" << int(Gradian);
        QTest::newRow("grade") << "grade" << int(Gradian);
        QTest::newRow("MOA") << "MOA" << int(ArcMinute);
        // Abbreviations keep their case: MOA is listed, moa is not.
        QTest::newRow("moa") << "moa" << int(InvalidUnit);
        QTest::newRow("apostrophe") << "'" << int(ArcMinute);
        QTest::newRow("minute") << "minute" << int(ArcMinute);
        QTest::newRow("second") << "second" << int(ArcSecond);
        QTest::newRow("double quote") << "\"" << int(ArcSecond);
        QTest::newRow("Rad") << "Rad" << int(InvalidUnit);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(AngleCategory);
    }

    // The same three strings resolve to angles in lookups(); here they must give the minute and
    // second of time and the inch.
    void sharedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        // Time and Length are searched before Angle.
        QTest::newRow("minute") << "minute" << int(Minute);
        // A converter-wide lookup returns one unit even if several match, so reordering the
        // categories can change what these names mean to a caller.
        QTest::newRow("second") << "second" << int(Second);
        QTest::newRow("double quote") << "\"" << int(Inch);
    }

    // Asks the Converter and not a category, which is the only difference from lookups().
    void sharedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QCOMPARE(int(Converter().unit(name).id()), id);
    }
};

QTEST_GUILESS_MAIN(TestAngle)
#include "tst_angle.moc"
