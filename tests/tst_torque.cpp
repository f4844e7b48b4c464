#include "cataloguecheck.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestTorque : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are newton meters.
        verifyCategory(TorqueCategory, {
        {KilonewtonMeter, "kN·m", 1000.0, Plain, "kilonewton meters", "kilonewton meter;kilonewton meters;kN·m;kN m;kNm;kN*m;kilonewton metre;kilonewton metres", "%1 kilonewton meters", "%1 kilonewton meter", "%1 kilonewton meters"},
        {NewtonMeter, "N·m", 1.0, Default, "newton meters", "newton meter;newton meters;N·m;N m;Nm;N*m;newton metre;newton metres", "%1 newton meters", "%1 newton meter", "%1 newton meters"},
        {MillinewtonMeter, "mN·m", 0.001, Plain, "millinewton meters", "millinewton meter;millinewton meters;mN·m;mN m;mNm;mN*m;millinewton metre;millinewton metres", "%1 millinewton meters", "%1 millinewton meter", "%1 millinewton meters"},
        {PoundForceFoot, "lbf·ft", 1.3558179483314003, Common, "pound-force feet", "pound-force foot;pound-force feet;lbf·ft;lbf ft;lbf-ft;lb·ft;lb-ft;lb ft;pound-foot;pound-feet", "%1 pound-force feet", "%1 pound-force foot", "%1 pound-force feet"},
        {PoundForceInch, "lbf·in", 0.1129848290276167, Common, "pound-force inches", "pound-force inch;pound-force inches;lbf·in;lbf-in;lb·in;lb-in;in-lb;in·lb;pound-inch;pound-inches", "%1 pound-force inches", "%1 pound-force inch", "%1 pound-force inches"},
        {KilogramForceMeter, "kgf·m", 9.80665, Plain, "kilogram-force meters", "kilogram-force meter;kilogram-force meters;kgf·m;kgf m;kgfm;kp·m;kpm;kilogram-force metre;kilogram-force metres", "%1 kilogram-force meters", "%1 kilogram-force meter", "%1 kilogram-force meters"},
        {OunceForceInch, "ozf·in", 0.0070615518142260435, Plain, "ounce-force inches", "ounce-force inch;ounce-force inches;ozf·in;ozf-in;oz·in;oz-in", "%1 ounce-force inches", "%1 ounce-force inch", "%1 ounce-force inches"},
        });
    }

    void category()
    {
        const UnitCategory category = Converter().category(TorqueCategory);
        QCOMPARE(category.name(), QStringLiteral("Torque"));
        QCOMPARE(category.description(), QStringLiteral("Torque"));
        QCOMPARE(category.defaultUnit().id(), NewtonMeter);
        QCOMPARE(Converter().category(QStringLiteral("Torque")), category);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("Nm") << "Nm" << int(NewtonMeter);
        QTest::newRow("N m") << "N m" << int(NewtonMeter);
        QTest::newRow("N*m") << "N*m" << int(NewtonMeter);
        QTest::newRow("newton metres") << "newton metres" << int(NewtonMeter);
        QTest::newRow("lb-ft") << "lb-ft" << int(PoundForceFoot);
        QTest::newRow("in-lb") << "in-lb" << int(PoundForceInch);
        QTest::newRow("kp·m") << "kp·m" << int(KilogramForceMeter);
        QTest::newRow("oz-in") << "oz-in" << int(OunceForceInch);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(TorqueCategory, LookupTable::ConverterWide);
    }
};

QTEST_GUILESS_MAIN(TestTorque)
#include "tst_torque.moc"
