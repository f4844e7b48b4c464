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
    // The Planck constant (J s) times the speed of light (m/s), in joule meters.
    static constexpr double hc = 6.62606896e-34 * 299792458;
    static_assert(hc == 1.9864455003959036e-25, "the product must be rounded once, as a double");
};

} // namespace

UnitCategory buildEnergyCategory()
{
    CategoryBuilder energy(EnergyCategory, "Energy", "Energy",
                           {"energy unit symbol", "%1 value, %2 unit symbol (energy)"});

    // Multipliers are joules per unit.
    UnitSeries joules(Yottajoule, [](UnitId id, const SiPrefix &p) -> UnitRow {
        return {id, p.symbol + "J", decimalPower(p.exponent), Plain, p.name + "joules",
                p.name + "joule;" + p.name + "joules;" + p.symbol + "J",
                "%1 " + p.name + "joules", "%1 " + p.name + "joule", "%1 " + p.name + "joules"};
    });
    joules[Microjoule].synonyms += ";uJ";
    joules[Kilojoule].registration = Common;
    joules[Joule].registration = Default;

    energy.add(joules.rows());
    // Texts that break the usual pattern are kept as the catalogue has them:
    // no plurals for the daily amount and the BTU, "%1 erg" as the erg's
    // plural, and two synonyms listed twice.
    energy.add({
        {GuidelineDailyAmount, "GDA", 8373600, Common, "guideline daily amount",
         "guideline daily amount;guideline daily amount;GDA", "%1 guideline daily amount",
         "%1 guideline daily amount", "%1 guideline daily amount"},
        {Electronvolt, "eV", 1.60218e-19, Plain, "electronvolts", "electronvolt;electronvolts;eV",
         "%1 electronvolts", "%1 electronvolt", "%1 electronvolts"},
        {JoulePerMole, "J/mol", 1.66054238581e-24, Plain, "joule per mole",
         "joule per mole;joulepermole;joulemol;jmol;j/mol", "%1 joules per mole",
         "%1 joule per mole", "%1 joules per mole"},
        {KilojoulePerMole, "kJ/mol", 1.66054238581e-21, Plain, "kilojoule per mole",
         "kilojoule per mole;kilojoulepermole;kilojoule per mole;kilojoulemol;kjmol;kj/mol",
         "%1 kilojoules per mole", "%1 kilojoule per mole", "%1 kilojoules per mole"},
        {Rydberg, "Ry", 2.17987e-18, Plain, "rydbergs", "rydberg;rydbergs;Ry", "%1 rydbergs",
         "%1 rydberg", "%1 rydbergs"},
        {Kilocalorie, "kcal", 4186.8, Common, "kilocalories", "kilocalorie;kilocalories;kcal",
         "%1 kilocalories", "%1 kilocalorie", "%1 kilocalories"},
        {BritishThermalUnit, "BTU", 1055.05585, Common, "British Thermal Unit",
         "Btu;BTU;Btus;BTUs", "%1 BTU", "%1 BTU", "%1 BTU"},
        {Erg, "Erg", 1e-7, Common, "ergs", "Erg;erg;Ergs;ergs", "%1 ergs", "%1 erg", "%1 erg"},
    });
    energy.add<PhotoUnitPrivate>({PhotonWavelength, "nm", 1, Plain,
                                  "photon wavelength in nanometers", "nm;photon wavelength",
                                  "%1 nanometers", "%1 nanometer", "%1 nanometers"});

    return energy.category();
}

} // namespace Tavrim
