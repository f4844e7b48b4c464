// The catalogue as a whole: every category in place, and names that several
// categories know resolved by category order.

#include "exactcompare.h"

#include <Tavrim/converter.h>

#include <QSet>
#include <QtTest>

using namespace Tavrim;

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyCategoryInIdOrder()
    {
        const QList<UnitCategory> categories = Converter().categories();
        QCOMPARE(categories.size(), 30);
        int units = 0;
        QSet<int> ids;
        for (int i = 0; i < categories.size(); ++i) {
            const UnitCategory &category = categories.at(i);
            QCOMPARE(int(category.id()), i);
            QVERIFY2(!category.defaultUnit().isNull(), qPrintable(category.name()));
            for (const Unit &unit : category.units()) {
                QCOMPARE(unit.categoryId(), category.id());
                QCOMPARE(unit.category(), category);
                QVERIFY(unit.isValid());
                ids.insert(unit.id());
            }
            units += category.units().size();
        }
        QCOMPARE(units, 597);
        QCOMPARE(ids.size(), 597); // identifiers are unique over the catalogue
    }

    void categoryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("Length") << "Length" << int(LengthCategory);
        QTest::newRow("Currency") << "Currency" << int(CurrencyCategory);
        QTest::newRow("Fuel Efficiency") << "Fuel Efficiency" << int(FuelEfficiencyCategory);
        QTest::newRow("Electrical Current") << "Electrical Current" << int(ElectricalCurrentCategory);
        QTest::newRow("ElectricalCurrent, its former name")
            << "ElectricalCurrent" << int(ElectricalCurrentCategory);
        QTest::newRow("Data Rate") << "Data Rate" << int(DataRateCategory);
        QTest::newRow("Electric Vehicle Consumption")
            << "Electric Vehicle Consumption" << int(ElectricVehicleConsumptionCategory);
        QTest::newRow("Binary Data") << "Binary Data" << int(BinaryDataCategory);
        QTest::newRow("a description is not a name") << "Binary Data Size" << int(InvalidCategory);
        QTest::newRow("Permeability") << "Permeability" << int(PermeabilityCategory);
    }

    // An unknown name yields a category whose identifier is InvalidCategory, so the result can be
    // queried without a check first.
    void categoryNames()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QCOMPARE(int(Converter().category(name).id()), id);
    }

    // A name that several categories know belongs to the lowest category id
    // for the converter; each category's own lookup keeps its own unit.
    void sharedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("converterId");
        QTest::addColumn<int>("otherCategory");
        QTest::addColumn<int>("otherId");

        QTest::newRow("N: Newton scale, not the newtons")
            << "N" << int(DegreeNewton) << int(ForceCategory) << int(Newton);
        QTest::newRow("N in Mass") << "N" << int(DegreeNewton) << int(MassCategory) << int(MassNewton);
        QTest::newRow("newton: Mass before Force")
            << "newton" << int(MassNewton) << int(ForceCategory) << int(Newton);
        QTest::newRow("kN: Mass before Force")
            << "kN" << int(MassKilonewton) << int(ForceCategory) << int(Kilonewton);
        QTest::newRow("g: gram, not standard gravity")
            << "g" << int(Gram) << int(AccelerationCategory) << int(StandardGravity);
        QTest::newRow("ms: meters per second, not the millisecond")
            << "ms" << int(MeterPerSecond) << int(TimeCategory) << int(Millisecond);
        QTest::newRow("minute: time, not arc")
            << "minute" << int(Minute) << int(AngleCategory) << int(ArcMinute);
        QTest::newRow("second: time, not arc")
            << "second" << int(Second) << int(AngleCategory) << int(ArcSecond);
        QTest::newRow("double quote: inch, not arc second")
            << "\"" << int(Inch) << int(AngleCategory) << int(ArcSecond);
        QTest::newRow("nm: nanometer, not photon wavelength")
            << "nm" << int(Nanometer) << int(EnergyCategory) << int(PhotonWavelength);
        QTest::newRow("pound: mass, not money")
            << "pound" << int(Pound) << int(CurrencyCategory) << int(Gbp);
        QTest::newRow("pounds: mass, not money")
            << "pounds" << int(Pound) << int(CurrencyCategory) << int(Gbp);
        QTest::newRow("µm²: Area, not Permeability")
            << "µm²" << int(SquareMicrometer) << int(PermeabilityCategory)
            << int(PermeabilitySquareMicrometer);
        QTest::newRow("C: Celsius, not the coulomb")
            << "C" << int(Celsius) << int(ElectricChargeCategory) << int(Coulomb);
        QTest::newRow("mil: thou, not the NATO mil")
            << "mil" << int(Thou) << int(AngleCategory) << int(NatoMil);
    }

    void sharedNames()
    {
        QFETCH(QString, name);
        QFETCH(int, converterId);
        QFETCH(int, otherCategory);
        QFETCH(int, otherId);
        const Converter converter;
        QCOMPARE(int(converter.unit(name).id()), converterId);
        // The category found by unit name has to agree with the unit found by the same name;
        // otherwise callers using one and then the other would mix categories.
        QCOMPARE(int(converter.categoryForUnit(name).id()), int(converter.unit(name).categoryId()));
        QCOMPARE(int(converter.category(CategoryId(otherCategory)).unit(name).id()), otherId);
    }

    // Unlike a lookup in one category, InvalidUnit here means that no category knows the spelling.
    void caseMatters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("C is Celsius") << "C" << int(Celsius);
        QTest::newRow("c is the speed of light") << "c" << int(SpeedOfLight);
        QTest::newRow("kB is the kilobyte") << "kB" << int(Kilobyte);
        QTest::newRow("kb is the kilobit") << "kb" << int(Kilobit);
        QTest::newRow("KB is nothing") << "KB" << int(InvalidUnit);
        QTest::newRow("eur is nothing") << "eur" << int(InvalidUnit);
        QTest::newRow("Ms is the megasecond") << "Ms" << int(Megasecond);
    }

    void caseMatters()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QCOMPARE(int(Converter().unit(name).id()), id);
    }

    // A failed conversion gives a null value instead of a number, and the source unit alone
    // decides in which category the target is sought.
    void conversionStaysInTheSourceCategory()
    {
        // "N" is the Newton scale, whose category has no "kN".
        QVERIFY(Converter().convert(Value(1, QStringLiteral("N")), QStringLiteral("kN")).isNull());
        // A unit of another category is refused, not misapplied.
        QVERIFY(Value(1, QStringLiteral("km")).convertTo(QStringLiteral("kg")).isNull());
        // The same refusal when the target is a unit object and no name has to be looked up.
        QVERIFY(Value(1, QStringLiteral("km")).convertTo(Converter().unit(Kilogram)).isNull());
        // This works because "kN" resolves to the unit in Mass, the category of "kg": 1000 /
        // 9.80665 is about 101.97.
        TAVRIM_COMPARE_EXACT(Value(1, QStringLiteral("kN")).convertTo(QStringLiteral("kg")).number(),
                             101.97162129779284);
    }

    // Categories whose names no other category shares.
    void ownNames_data()
    {
        QTest::addColumn<int>("category");
        for (CategoryId id : {FuelEfficiencyCategory, DensityCategory, FrequencyCategory,
                              PowerCategory, BinaryDataCategory, VoltageCategory,
                              ElectricalCurrentCategory, ResistanceCategory, DataRateCategory,
                              TorqueCategory, VolumetricFlowCategory,
                              ElectricVehicleConsumptionCategory,
                              ThermalConductivityCategory, ThermalFluxDensityCategory,
                              ThermalGenerationCategory})
            QTest::newRow(qPrintable(Converter().category(id).name())) << int(id);
    }

    // Compares each name of the category with all the others. A synonym added anywhere that
    // collides with one of these names fails here; if the overlap is wanted, the category has to
    // leave the list.
    void ownNames()
    {
        QFETCH(int, category);
        const Converter converter;
        const QList<UnitCategory> all = converter.categories();
        for (const QString &name : converter.category(CategoryId(category)).allUnits()) {
            // The category itself is passed over, since it naturally knows its own names. The
            // first clash ends the row and reports the name.
            for (const UnitCategory &other : all)
                QVERIFY2(other.id() == category || !other.hasUnit(name), qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
