#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

namespace Tavrim
{

namespace
{

/// The energy of one photon, given by its wavelength in nanometers: a
/// longer wavelength is a smaller energy. The multiplier is not used.
class PhotoUnitPrivate : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;

    double toDefault(double wavelength) const override { return hc / (wavelength * 1e-9); }
    // Divides by 1e-9 rather than multiplying by 1e9, which rounds differently.
    double fromDefault(double energy) const override { return (hc / energy) / 1e-9; }

private:
    // The Planck constant (J s) times the speed of light (m/s), in joule
    // meters, both exact since the 2019 SI (CODATA 2018).
    static constexpr double hc = 6.62607015e-34 * 299792458;
    static_assert(hc == 1.9864458571489286e-25, "the product must be rounded once, as a double");
};

constexpr UnitKind PhotonEnergy = makeUnit<PhotoUnitPrivate>;

} // namespace

UnitCategory buildEnergyCategory()
{
    CategoryBuilder energy(EnergyCategory, "Energy", "Energy",
                           {"energy unit symbol", "%1 value, %2 unit symbol (energy)"});

    // Multipliers are joules per unit.
    UnitSeries joules(Yottajoule, {"joule", "joules", "J"});
    joules[Kilojoule].registration = Common;
    joules[Joule].registration = Default;

    energy.add(joules.rows());
    // The calorie and the Btu are the international-table ones, 4.1868 J and
    // 1055.05585262 J (NIST SP 811, B.8); the guideline daily amount is 2000
    // kilocalories. The electronvolt is the elementary charge times a volt,
    // exact since the 2019 SI, and the rydberg R∞hc (CODATA 2018). The
    // per-mole units are a molar energy per particle: divided by the
    // Avogadro constant, 6.02214076e23 per mole exactly.
    // Texts that break the usual pattern are kept as the catalogue has them:
    // no plurals for the daily amount and the BTU, "%1 erg" as the erg's
    // plural, and two synonyms listed twice.
    energy.add({
        {GuidelineDailyAmount, Linear, "GDA", 8373600, Common, "guideline daily amount",
         "guideline daily amount;guideline daily amount;GDA", "%1 guideline daily amount",
         "%1 guideline daily amount"},
        {Electronvolt, Linear, "eV", 1.602176634e-19, Plain, "electronvolts",
         "electronvolt;electronvolts;eV", "%1 electronvolt", "%1 electronvolts"},
        {JoulePerMole, Linear, "J/mol", 1 / 6.02214076e23, Plain, "joule per mole",
         "joule per mole;joulepermole;joulemol;jmol;j/mol;J/mol", "%1 joule per mole",
         "%1 joules per mole"},
        {KilojoulePerMole, Linear, "kJ/mol", 1e3 / 6.02214076e23, Plain, "kilojoule per mole",
         "kilojoule per mole;kilojoulepermole;kilojoule per mole;kilojoulemol;kjmol;kj/mol;"
         "kJ/mol",
         "%1 kilojoule per mole", "%1 kilojoules per mole"},
        {Rydberg, Linear, "Ry", 2.1798723611035e-18, Plain, "rydbergs", "rydberg;rydbergs;Ry",
         "%1 rydberg", "%1 rydbergs"},
        {Kilocalorie, Linear, "kcal", 4186.8, Common, "kilocalories",
         "kilocalorie;kilocalories;kcal;Cal;food calorie;food calories", "%1 kilocalorie",
         "%1 kilocalories"},
        {BritishThermalUnit, Linear, "BTU", 1055.05585262, Common, "British Thermal Unit",
         "Btu;BTU;Btus;BTUs", "%1 BTU", "%1 BTU"},
        {Erg, Linear, "Erg", 1e-7, Common, "ergs", "Erg;erg;Ergs;ergs", "%1 erg", "%1 erg",
         "%1 ergs"},
        {PhotonWavelength, PhotonEnergy, "nm", 1, Plain, "photon wavelength in nanometers",
         "nm;photon wavelength", "%1 nanometer", "%1 nanometers"},
    });

    // The watt-hour is 3600 J (NIST SP 811, B.8).
    UnitSeries wattHours(WattHour, {"watt-hour", "watt-hours", "Wh", 1, 0, "watt hour",
                                    "watt hours", "W h;W·h", 3600},
                         {0, 3, 6, 9, 12});
    wattHours[KilowattHour].registration = Common;
    energy.add(wattHours.rows());

    // The calorie is the international-table one, as the kilocalorie; the
    // U.S. therm is 1.054804e8 J, the EC therm 1e5 international-table Btu
    // (NIST SP 811, B.8). The ton of TNT is 1e9 thermochemical calories of
    // 4.184 J, a convention (NIST SP 811, B.8); the tonne of oil equivalent
    // 1e7 international-table kilocalories (IEA). The foot-pound is 0.3048 m
    // times the pound-force of 4.4482216152605 N, the double nearest to
    // 1.35581794833140040 J.
    energy.add({
        {Calorie, Linear, "cal", 4.1868, Plain, "calories", "calorie;calories;cal",
         "%1 calorie", "%1 calories"},
        {UsTherm, Linear, "thm", 1.054804e8, Plain, "therms (U.S.)",
         "therm (U.S.);therms (U.S.);thm;therm;therms;US therm;US therms", "%1 therm (U.S.)",
         "%1 therms (U.S.)"},
        {EcTherm, Linear, "EC therm", 1.05505585262e8, Plain, "therms (EC)",
         "therm (EC);therms (EC);EC therm;EC therms", "%1 therm (EC)", "%1 therms (EC)"},
        {TonOfTnt, Linear, "tTNT", 4.184e9, Plain, "tons of TNT",
         "ton of TNT;tons of TNT;tTNT;tonne of TNT;tonnes of TNT", "%1 ton of TNT",
         "%1 tons of TNT"},
        {KilotonOfTnt, Linear, "ktTNT", 4.184e12, Plain, "kilotons of TNT",
         "kiloton of TNT;kilotons of TNT;ktTNT", "%1 kiloton of TNT", "%1 kilotons of TNT"},
        {MegatonOfTnt, Linear, "MtTNT", 4.184e15, Plain, "megatons of TNT",
         "megaton of TNT;megatons of TNT;MtTNT", "%1 megaton of TNT", "%1 megatons of TNT"},
        {TonneOfOilEquivalent, Linear, "toe", 4.1868e10, Plain, "tonnes of oil equivalent",
         "tonne of oil equivalent;tonnes of oil equivalent;toe", "%1 tonne of oil equivalent",
         "%1 tonnes of oil equivalent"},
        {FootPoundForce, Linear, "ft·lbf", 1.3558179483314004, Plain, "foot-pounds",
         "foot-pound;foot-pounds;ft·lbf;ft-lbf;ft-lb;ft lbf;foot-pound-force;foot-pounds-force",
         "%1 foot-pound", "%1 foot-pounds"},
    });

    return energy.category();
}

} // namespace Tavrim
