#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

#include <limits>

using namespace Tavrim;
using namespace CatalogueCheck;

namespace
{

// Converts inside the Energy category, whatever other categories know the names.
double convert(double amount, const QString &from, const QString &to)
{
    // Both names are resolved by the category itself. A search over the whole converter would take
    // "nm" for the nanometer, which is a length and no energy.
    UnitCategory energy = Converter().category(EnergyCategory);
    return energy.convert(Value(amount, energy.unit(from)), to).number();
}

} // namespace

class TestEnergy : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are joules.
        verifyCategory(EnergyCategory, {
        {Yottajoule, "YJ", 1e24, Plain, "yottajoules", "yottajoule;yottajoules;YJ", "%1 yottajoules", "%1 yottajoule", "%1 yottajoules"},
        {Zettajoule, "ZJ", 1e21, Plain, "zettajoules", "zettajoule;zettajoules;ZJ", "%1 zettajoules", "%1 zettajoule", "%1 zettajoules"},
        {Exajoule, "EJ", 1e18, Plain, "exajoules", "exajoule;exajoules;EJ", "%1 exajoules", "%1 exajoule", "%1 exajoules"},
        {Petajoule, "PJ", 1e15, Plain, "petajoules", "petajoule;petajoules;PJ", "%1 petajoules", "%1 petajoule", "%1 petajoules"},
        {Terajoule, "TJ", 1e12, Plain, "terajoules", "terajoule;terajoules;TJ", "%1 terajoules", "%1 terajoule", "%1 terajoules"},
        {Gigajoule, "GJ", 1e9, Plain, "gigajoules", "gigajoule;gigajoules;GJ", "%1 gigajoules", "%1 gigajoule", "%1 gigajoules"},
        {Megajoule, "MJ", 1e6, Plain, "megajoules", "megajoule;megajoules;MJ", "%1 megajoules", "%1 megajoule", "%1 megajoules"},
        {Kilojoule, "kJ", 1e3, Common, "kilojoules", "kilojoule;kilojoules;kJ", "%1 kilojoules", "%1 kilojoule", "%1 kilojoules"},
        {Hectojoule, "hJ", 1e2, Plain, "hectojoules", "hectojoule;hectojoules;hJ", "%1 hectojoules", "%1 hectojoule", "%1 hectojoules"},
        {Decajoule, "daJ", 1e1, Plain, "decajoules", "decajoule;decajoules;daJ", "%1 decajoules", "%1 decajoule", "%1 decajoules"},
        {Joule, "J", 1e0, Default, "joules", "joule;joules;J", "%1 joules", "%1 joule", "%1 joules"},
        {Decijoule, "dJ", 1e-1, Plain, "decijoules", "decijoule;decijoules;dJ", "%1 decijoules", "%1 decijoule", "%1 decijoules"},
        {Centijoule, "cJ", 1e-2, Plain, "centijoules", "centijoule;centijoules;cJ", "%1 centijoules", "%1 centijoule", "%1 centijoules"},
        {Millijoule, "mJ", 1e-3, Plain, "millijoules", "millijoule;millijoules;mJ", "%1 millijoules", "%1 millijoule", "%1 millijoules"},
        {Microjoule, "µJ", 1e-6, Plain, "microjoules", "microjoule;microjoules;µJ;uJ", "%1 microjoules", "%1 microjoule", "%1 microjoules"},
        {Nanojoule, "nJ", 1e-9, Plain, "nanojoules", "nanojoule;nanojoules;nJ", "%1 nanojoules", "%1 nanojoule", "%1 nanojoules"},
        {Picojoule, "pJ", 1e-12, Plain, "picojoules", "picojoule;picojoules;pJ", "%1 picojoules", "%1 picojoule", "%1 picojoules"},
        {Femtojoule, "fJ", 1e-15, Plain, "femtojoules", "femtojoule;femtojoules;fJ", "%1 femtojoules", "%1 femtojoule", "%1 femtojoules"},
        {Attojoule, "aJ", 1e-18, Plain, "attojoules", "attojoule;attojoules;aJ", "%1 attojoules", "%1 attojoule", "%1 attojoules"},
        {Zeptojoule, "zJ", 1e-21, Plain, "zeptojoules", "zeptojoule;zeptojoules;zJ", "%1 zeptojoules", "%1 zeptojoule", "%1 zeptojoules"},
        {Yoctojoule, "yJ", 1e-24, Plain, "yoctojoules", "yoctojoule;yoctojoules;yJ", "%1 yoctojoules", "%1 yoctojoule", "%1 yoctojoules"},
        {GuidelineDailyAmount, "GDA", 8373600, Common, "guideline daily amount", "guideline daily amount;guideline daily amount;GDA", "%1 guideline daily amount", "%1 guideline daily amount", "%1 guideline daily amount"},
        {Electronvolt, "eV", 1.602176634e-19, Plain, "electronvolts", "electronvolt;electronvolts;eV", "%1 electronvolts", "%1 electronvolt", "%1 electronvolts"},
        {JoulePerMole, "J/mol", 1 / 6.02214076e23, Plain, "joule per mole", "joule per mole;joulepermole;joulemol;jmol;j/mol;J/mol", "%1 joules per mole", "%1 joule per mole", "%1 joules per mole"},
        {KilojoulePerMole, "kJ/mol", 1e3 / 6.02214076e23, Plain, "kilojoule per mole", "kilojoule per mole;kilojoulepermole;kilojoule per mole;kilojoulemol;kjmol;kj/mol;kJ/mol", "%1 kilojoules per mole", "%1 kilojoule per mole", "%1 kilojoules per mole"},
        {Rydberg, "Ry", 2.1798723611035e-18, Plain, "rydbergs", "rydberg;rydbergs;Ry", "%1 rydbergs", "%1 rydberg", "%1 rydbergs"},
        {Kilocalorie, "kcal", 4186.8, Common, "kilocalories", "kilocalorie;kilocalories;kcal;Cal;food calorie;food calories", "%1 kilocalories", "%1 kilocalorie", "%1 kilocalories"},
        {BritishThermalUnit, "BTU", 1055.05585262, Common, "British Thermal Unit", "Btu;BTU;Btus;BTUs", "%1 BTU", "%1 BTU", "%1 BTU"},
        {Erg, "Erg", 1e-7, Common, "ergs", "Erg;erg;Ergs;ergs", "%1 ergs", "%1 erg", "%1 erg"},
        {PhotonWavelength, "nm", 1, Plain, "photon wavelength in nanometers", "nm;photon wavelength", "%1 nanometers", "%1 nanometer", "%1 nanometers", false},
        {WattHour, "Wh", 3600.0, Plain, "watt-hours", "watt-hour;watt-hours;Wh;W h;W·h;watt hour;watt hours", "%1 watt-hours", "%1 watt-hour", "%1 watt-hours"},
        {KilowattHour, "kWh", 3600000.0, Common, "kilowatt-hours", "kilowatt-hour;kilowatt-hours;kWh;kW h;kW·h;kilowatt hour;kilowatt hours", "%1 kilowatt-hours", "%1 kilowatt-hour", "%1 kilowatt-hours"},
        {MegawattHour, "MWh", 3600000000.0, Plain, "megawatt-hours", "megawatt-hour;megawatt-hours;MWh;MW h;MW·h;megawatt hour;megawatt hours", "%1 megawatt-hours", "%1 megawatt-hour", "%1 megawatt-hours"},
        {GigawattHour, "GWh", 3600000000000.0, Plain, "gigawatt-hours", "gigawatt-hour;gigawatt-hours;GWh;GW h;GW·h;gigawatt hour;gigawatt hours", "%1 gigawatt-hours", "%1 gigawatt-hour", "%1 gigawatt-hours"},
        {TerawattHour, "TWh", 3600000000000000.0, Plain, "terawatt-hours", "terawatt-hour;terawatt-hours;TWh;TW h;TW·h;terawatt hour;terawatt hours", "%1 terawatt-hours", "%1 terawatt-hour", "%1 terawatt-hours"},
        {Calorie, "cal", 4.1868, Plain, "calories", "calorie;calories;cal", "%1 calories", "%1 calorie", "%1 calories"},
        {UsTherm, "thm", 105480400.0, Plain, "therms (U.S.)", "therm (U.S.);therms (U.S.);thm;therm;therms;US therm;US therms", "%1 therms (U.S.)", "%1 therm (U.S.)", "%1 therms (U.S.)"},
        {EcTherm, "EC therm", 105505585.262, Plain, "therms (EC)", "therm (EC);therms (EC);EC therm;EC therms", "%1 therms (EC)", "%1 therm (EC)", "%1 therms (EC)"},
        {TonOfTnt, "tTNT", 4184000000.0, Plain, "tons of TNT", "ton of TNT;tons of TNT;tTNT;tonne of TNT;tonnes of TNT", "%1 tons of TNT", "%1 ton of TNT", "%1 tons of TNT"},
        {KilotonOfTnt, "ktTNT", 4184000000000.0, Plain, "kilotons of TNT", "kiloton of TNT;kilotons of TNT;ktTNT", "%1 kilotons of TNT", "%1 kiloton of TNT", "%1 kilotons of TNT"},
        {MegatonOfTnt, "MtTNT", 4184000000000000.0, Plain, "megatons of TNT", "megaton of TNT;megatons of TNT;MtTNT", "%1 megatons of TNT", "%1 megaton of TNT", "%1 megatons of TNT"},
        {TonneOfOilEquivalent, "toe", 41868000000.0, Plain, "tonnes of oil equivalent", "tonne of oil equivalent;tonnes of oil equivalent;toe", "%1 tonnes of oil equivalent", "%1 tonne of oil equivalent", "%1 tonnes of oil equivalent"},
        {FootPoundForce, "ft·lbf", 1.3558179483314003, Plain, "foot-pounds", "foot-pound;foot-pounds;ft·lbf;ft-lbf;ft-lb;ft lbf;foot-pound-force;foot-pounds-force", "%1 foot-pounds", "%1 foot-pound", "%1 foot-pounds"},
        });
    }

    void category()
    {
        const UnitCategory energy = Converter().category(EnergyCategory);
        QCOMPARE(energy.name(), QStringLiteral("Energy"));
        QCOMPARE(energy.description(), QStringLiteral("Energy"));
        QCOMPARE(energy.defaultUnit().id(), Joule);
        QCOMPARE(energy.units().size(), 43);
        QCOMPARE(energy.units().at(29).id(), PhotonWavelength);
        QCOMPARE(energy.units().last().id(), FootPoundForce);
        QCOMPARE(energy.mostCommonUnits().size(), 7);
        QCOMPARE(energy.mostCommonUnits().first().id(), Kilojoule);
    }

    void photonWavelength_data()
    {
        QTest::addColumn<double>("nanometers");
        QTest::addColumn<double>("joules");

        // E = hc / (λ × 1e-9), with hc = 1.9864458571489286e-25 J m.
        QTest::newRow("500 nm") << 500.0 << 3.9728917142978567e-19;
        // 1e9 nanometers are one meter, so the division by the length leaves hc unchanged.
        QTest::newRow("1 m, which is hc itself") << 1e9 << 1.9864458571489286e-25;
        // Dividing a positive double by zero gives infinity under IEEE rules, so no special branch
        // is expected for a zero wavelength.
        QTest::newRow("zero wavelength") << 0.0 << std::numeric_limits<double>::infinity();
    }

    void photonWavelength()
    {
        QFETCH(double, nanometers);
        QFETCH(double, joules);
        const Unit photon = Converter().category(EnergyCategory).unit(PhotonWavelength);
        // Calling the unit directly leaves out the choice of names and the second unit's factor,
        // so a failure here points to the photon formula itself.
        TAVRIM_COMPARE_EXACT(photon.toDefault(nanometers), joules);
    }

    void photonEnergy_data()
    {
        QTest::addColumn<double>("joules");
        QTest::addColumn<double>("nanometers");

        // λ = (hc / E) / 1e-9: a division, so not the inverse of toDefault to the bit.
        QTest::newRow("back from 500 nm") << 3.9728917142978567e-19 << 500.00000000000006;
        // hc / 1e-19 is about 1.98645e-6 meters, and the division by 1e-9 turns that into
        // nanometers. Multiplying by 1e9 instead could round the last digit differently.
        QTest::newRow("1e-19 J, divided by 1e-9") << 1e-19 << 1986.4458571489286;
        QTest::newRow("zero energy") << 0.0 << std::numeric_limits<double>::infinity();
    }

    void photonEnergy()
    {
        QFETCH(double, joules);
        QFETCH(double, nanometers);
        const Unit photon = Converter().category(EnergyCategory).unit(PhotonWavelength);
        TAVRIM_COMPARE_EXACT(photon.fromDefault(joules), nanometers);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("500 nm photon in J") << 500.0 << "nm" << "J" << 3.9728917142978567e-19;
        QTest::newRow("500 nm photon in eV") << 500.0 << "photon wavelength" << "eV" << 2.479683968664005;
        QTest::newRow("1 eV as photon") << 1.0 << "eV" << "nm" << 1239.8419843320025;
        QTest::newRow("0 J as photon") << 0.0 << "J" << "nm" << std::numeric_limits<double>::infinity();
        QTest::newRow("GDA in kcal") << 1.0 << "GDA" << "kcal" << 2000.0;
        QTest::newRow("kcal in kJ") << 1.0 << "kcal" << "kJ" << 4.1868;
        QTest::newRow("kJ/mol in eV") << 1.0 << "kj/mol" << "eV" << 0.010364269656262174;
        QTest::newRow("BTU in J") << 1.0 << "BTU" << "J" << 1055.05585262;
        QTest::newRow("to the default") << 2.5 << "kJ" << "" << 2500.0;
    }

    void conversions()
    {
        ConversionTable::verifyInCategory(EnergyCategory);
    }

    // Going to joules and back does not return exactly 500: the result is the next double above
    // it. The test holds on to this rounding so that a change in either formula shows up.
    void roundTrip()
    {
        const double joules = convert(500, QStringLiteral("nm"), QStringLiteral("J"));
        TAVRIM_COMPARE_EXACT(convert(joules, QStringLiteral("J"), QStringLiteral("nm")),
                             500.00000000000006);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("nm") << "nm" << int(PhotonWavelength);
        QTest::newRow("photon wavelength") << "photon wavelength" << int(PhotonWavelength);
        // The symbols of the per-mole units are keys, after their lower-case forms.
        QTest::newRow("J/mol") << "J/mol" << int(JoulePerMole);
        QTest::newRow("kJ/mol") << "kJ/mol" << int(KilojoulePerMole);
        QTest::newRow("j/mol") << "j/mol" << int(JoulePerMole);
        QTest::newRow("kWh") << "kWh" << int(KilowattHour);
        QTest::newRow("kW·h") << "kW·h" << int(KilowattHour);
        QTest::newRow("kilowatt hours") << "kilowatt hours" << int(KilowattHour);
        QTest::newRow("Cal is the kilocalorie") << "Cal" << int(Kilocalorie);
        QTest::newRow("cal is the calorie") << "cal" << int(Calorie);
        QTest::newRow("therm is the U.S. one") << "therm" << int(UsTherm);
        QTest::newRow("ft-lb") << "ft-lb" << int(FootPoundForce);
        QTest::newRow("j/mol") << "j/mol" << int(JoulePerMole);
        QTest::newRow("jmol") << "jmol" << int(JoulePerMole);
        QTest::newRow("kj/mol") << "kj/mol" << int(KilojoulePerMole);
        QTest::newRow("kjmol") << "kjmol" << int(KilojoulePerMole);
        QTest::newRow("BTU") << "BTU" << int(BritishThermalUnit);
        QTest::newRow("Btu") << "Btu" << int(BritishThermalUnit);
        QTest::newRow("BTUs") << "BTUs" << int(BritishThermalUnit);
        QTest::newRow("Btus") << "Btus" << int(BritishThermalUnit);
        QTest::newRow("btu") << "btu" << int(InvalidUnit);
        QTest::newRow("Erg") << "Erg" << int(Erg);
        QTest::newRow("erg") << "erg" << int(Erg);
        QTest::newRow("Ergs") << "Ergs" << int(Erg);
        QTest::newRow("ergs") << "ergs" << int(Erg);
        QTest::newRow("MJ") << "MJ" << int(Megajoule);
        QTest::newRow("mJ") << "mJ" << int(Millijoule);
        QTest::newRow("eV") << "eV" << int(Electronvolt);
        QTest::newRow("EV") << "EV" << int(InvalidUnit);
        QTest::newRow("micro sign") << "\u00b5J" << int(Microjoule);
        QTest::newRow("uJ") << "uJ" << int(Microjoule);
        QTest::newRow("Greek mu is not the micro sign") << "\u03bcJ" << int(InvalidUnit);
        QTest::newRow("trailing blank") << "joule " << int(InvalidUnit);
        QTest::newRow("GDA") << "GDA" << int(GuidelineDailyAmount);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(EnergyCategory);
    }

    void sharedWithLength()
    {
        // Length is searched first, so the converter finds the nanometer; the
        // identifier still reaches the photon wavelength.
        const Converter converter;
        QCOMPARE(converter.unit(QStringLiteral("nm")).id(), Nanometer);
        // An identifier belongs to one unit only, so it is the way to reach the photon wavelength
        // without naming a category.
        QCOMPARE(converter.unit(PhotonWavelength).categoryId(), EnergyCategory);
        // The value holds its unit by identifier, so the name "nm" plays no part, and the result
        // equals that of the 500 nm rows above.
        TAVRIM_COMPARE_EXACT(Value(500, PhotonWavelength).convertTo(QStringLiteral("J")).number(),
                             3.9728917142978567e-19);
    }
};

QTEST_GUILESS_MAIN(TestEnergy)
#include "tst_energy.moc"
