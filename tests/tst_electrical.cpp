#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestElectrical : public QObject
{
    Q_OBJECT

private slots:
    // The prefixed units run from 1e24 down to 1e-24 with the volt in the middle as the default,
    // and the statvolt comes last as the only one that is no power of ten. The order of the rows
    // is part of what is checked, so a new unit needs its row at the place where it is registered.
    void voltageCatalogue()
    {
        // In registration order; multipliers are volts.
        verifyCategory(VoltageCategory, {
        {Yottavolt, "YV", 1e24, Plain, "yottavolts", "yottavolt;yottavolts;YV", "%1 yottavolts", "%1 yottavolt", "%1 yottavolts"},
        {Zettavolt, "ZV", 1e21, Plain, "zettavolts", "zettavolt;zettavolts;ZV", "%1 zettavolts", "%1 zettavolt", "%1 zettavolts"},
        {Exavolt, "EV", 1e18, Plain, "exavolts", "exavolt;exavolts;EV", "%1 exavolts", "%1 exavolt", "%1 exavolts"},
        {Petavolt, "PV", 1e15, Plain, "petavolts", "petavolt;petavolts;PV", "%1 petavolts", "%1 petavolt", "%1 petavolts"},
        {Teravolt, "TV", 1e12, Plain, "teravolts", "teravolt;teravolts;TV", "%1 teravolts", "%1 teravolt", "%1 teravolts"},
        {Gigavolt, "GV", 1e9, Common, "gigavolts", "gigavolt;gigavolts;GV", "%1 gigavolts", "%1 gigavolt", "%1 gigavolts"},
        {Megavolt, "MV", 1e6, Common, "megavolts", "megavolt;megavolts;MV", "%1 megavolts", "%1 megavolt", "%1 megavolts"},
        {Kilovolt, "kV", 1e3, Common, "kilovolts", "kilovolt;kilovolts;kV", "%1 kilovolts", "%1 kilovolt", "%1 kilovolts"},
        {Hectovolt, "hV", 1e2, Plain, "hectovolts", "hectovolt;hectovolts;hV", "%1 hectovolts", "%1 hectovolt", "%1 hectovolts"},
        {Decavolt, "daV", 1e1, Plain, "decavolts", "decavolt;decavolts;daV", "%1 decavolts", "%1 decavolt", "%1 decavolts"},
        {Volt, "V", 1e0, Default, "volts", "volt;volts;V", "%1 volts", "%1 volt", "%1 volts"},
        {Decivolt, "dV", 1e-1, Plain, "decivolts", "decivolt;decivolts;dV", "%1 decivolts", "%1 decivolt", "%1 decivolts"},
        {Centivolt, "cV", 1e-2, Plain, "centivolts", "centivolt;centivolts;cV", "%1 centivolts", "%1 centivolt", "%1 centivolts"},
        {Millivolt, "mV", 1e-3, Plain, "millivolts", "millivolt;millivolts;mV", "%1 millivolts", "%1 millivolt", "%1 millivolts"},
        {Microvolt, "µV", 1e-6, Plain, "microvolts", "microvolt;microvolts;µV;uV", "%1 microvolts", "%1 microvolt", "%1 microvolts"},
        {Nanovolt, "nV", 1e-9, Plain, "nanovolts", "nanovolt;nanovolts;nV", "%1 nanovolts", "%1 nanovolt", "%1 nanovolts"},
        {Picovolt, "pV", 1e-12, Plain, "picovolts", "picovolt;picovolts;pV", "%1 picovolts", "%1 picovolt", "%1 picovolts"},
        {Femtovolt, "fV", 1e-15, Plain, "femtovolts", "femtovolt;femtovolts;fV", "%1 femtovolts", "%1 femtovolt", "%1 femtovolts"},
        {Attovolt, "aV", 1e-18, Plain, "attovolts", "attovolt;attovolts;aV", "%1 attovolts", "%1 attovolt", "%1 attovolts"},
        {Zeptovolt, "zV", 1e-21, Plain, "zeptovolts", "zeptovolt;zeptovolts;zV", "%1 zeptovolts", "%1 zeptovolt", "%1 zeptovolts"},
        {Yoctovolt, "yV", 1e-24, Plain, "yoctovolts", "yoctovolt;yoctovolts;yV", "%1 yoctovolts", "%1 yoctovolt", "%1 yoctovolts"},
        {Statvolt, "stV", 299.792458, Plain, "statvolts", "statvolt;statvolts;stV", "%1 statvolts", "%1 statvolt", "%1 statvolts"},
        });
    }

    // The short "amp" spellings are keys only for the ampere itself and for its milli, micro, nano
    // and pico forms. The other prefixes have just the long names and the symbol, and the lookup
    // rows further down check both sides of that line. The microampere also takes "uA", for
    // keyboards without the micro sign.
    void currentCatalogue()
    {
        // In registration order; multipliers are amperes.
        verifyCategory(ElectricalCurrentCategory, {
        {Yottaampere, "YA", 1e24, Plain, "yottaamperes", "yottaampere;yottaamperes;YA", "%1 yottaamperes", "%1 yottaampere", "%1 yottaamperes"},
        {Zettaampere, "ZA", 1e21, Plain, "zettaamperes", "zettaampere;zettaamperes;ZA", "%1 zettaamperes", "%1 zettaampere", "%1 zettaamperes"},
        {Exaampere, "EA", 1e18, Plain, "exaamperes", "exaampere;exaamperes;EA", "%1 exaamperes", "%1 exaampere", "%1 exaamperes"},
        {Petaampere, "PA", 1e15, Plain, "petaamperes", "petaampere;petaamperes;PA", "%1 petaamperes", "%1 petaampere", "%1 petaamperes"},
        {Teraampere, "TA", 1e12, Plain, "teraamperes", "teraampere;teraamperes;TA", "%1 teraamperes", "%1 teraampere", "%1 teraamperes"},
        {Gigaampere, "GA", 1e9, Common, "gigaamperes", "gigaampere;gigaamperes;GA", "%1 gigaamperes", "%1 gigaampere", "%1 gigaamperes"},
        {Megaampere, "MA", 1e6, Common, "megaamperes", "megaampere;megaamperes;MA", "%1 megaamperes", "%1 megaampere", "%1 megaamperes"},
        {Kiloampere, "kA", 1e3, Common, "kiloamperes", "kiloampere;kiloamperes;kA", "%1 kiloamperes", "%1 kiloampere", "%1 kiloamperes"},
        {Hectoampere, "hA", 1e2, Plain, "hectoamperes", "hectoampere;hectoamperes;hA", "%1 hectoamperes", "%1 hectoampere", "%1 hectoamperes"},
        {Decaampere, "daA", 1e1, Plain, "decaamperes", "decaampere;decaamperes;daA", "%1 decaamperes", "%1 decaampere", "%1 decaamperes"},
        {Ampere, "A", 1e0, Default, "amperes", "amp;amps;ampere;amperes;A", "%1 amperes", "%1 ampere", "%1 amperes"},
        {Deciampere, "dA", 1e-1, Plain, "deciamperes", "deciampere;deciamperes;dA", "%1 deciamperes", "%1 deciampere", "%1 deciamperes"},
        {Centiampere, "cA", 1e-2, Plain, "centiamperes", "centiampere;centiamperes;cA", "%1 centiamperes", "%1 centiampere", "%1 centiamperes"},
        {Milliampere, "mA", 1e-3, Plain, "milliamperes", "milliamp;milliamps;milliampere;milliamperes;mA", "%1 milliamperes", "%1 milliampere", "%1 milliamperes"},
        {Microampere, "µA", 1e-6, Plain, "microamperes", "microamp;microamps;microampere;microamperes;µA;uA", "%1 microamperes", "%1 microampere", "%1 microamperes"},
        {Nanoampere, "nA", 1e-9, Plain, "nanoamperes", "nanoamp;nanoamps;nanoampere;nanoamperes;nA", "%1 nanoamperes", "%1 nanoampere", "%1 nanoamperes"},
        {Picoampere, "pA", 1e-12, Plain, "picoamperes", "picoamp;picoamps;picoampere;picoamperes;pA", "%1 picoamperes", "%1 picoampere", "%1 picoamperes"},
        {Femtoampere, "fA", 1e-15, Plain, "femtoamperes", "femtoampere;femtoamperes;fA", "%1 femtoamperes", "%1 femtoampere", "%1 femtoamperes"},
        {Attoampere, "aA", 1e-18, Plain, "attoamperes", "attoampere;attoamperes;aA", "%1 attoamperes", "%1 attoampere", "%1 attoamperes"},
        {Zeptoampere, "zA", 1e-21, Plain, "zeptoamperes", "zeptoampere;zeptoamperes;zA", "%1 zeptoamperes", "%1 zeptoampere", "%1 zeptoamperes"},
        {Yoctoampere, "yA", 1e-24, Plain, "yoctoamperes", "yoctoampere;yoctoamperes;yA", "%1 yoctoamperes", "%1 yoctoampere", "%1 yoctoamperes"},
        });
    }

    // Each symbol ends in the Greek capital omega, so the keys contain it too. The micro row pairs
    // it with the micro sign and also with a plain u, which makes both "µΩ" and "uΩ" valid names.
    void resistanceCatalogue()
    {
        // In registration order; multipliers are ohms; the ohm sign is U+03A9.
        verifyCategory(ResistanceCategory, {
        {Yottaohm, "YΩ", 1e24, Plain, "yottaohms", "yottaohm;yottaohms;YΩ", "%1 yottaohms", "%1 yottaohm", "%1 yottaohms"},
        {Zettaohm, "ZΩ", 1e21, Plain, "zettaohms", "zettaohm;zettaohms;ZΩ", "%1 zettaohms", "%1 zettaohm", "%1 zettaohms"},
        {Exaohm, "EΩ", 1e18, Plain, "exaohms", "exaohm;exaohms;EΩ", "%1 exaohms", "%1 exaohm", "%1 exaohms"},
        {Petaohm, "PΩ", 1e15, Plain, "petaohms", "petaohm;petaohms;PΩ", "%1 petaohms", "%1 petaohm", "%1 petaohms"},
        {Teraohm, "TΩ", 1e12, Plain, "teraohms", "teraohm;teraohms;TΩ", "%1 teraohms", "%1 teraohm", "%1 teraohms"},
        {Gigaohm, "GΩ", 1e9, Common, "gigaohms", "gigaohm;gigaohms;GΩ", "%1 gigaohms", "%1 gigaohm", "%1 gigaohms"},
        {Megaohm, "MΩ", 1e6, Common, "megaohms", "megaohm;megaohms;MΩ", "%1 megaohms", "%1 megaohm", "%1 megaohms"},
        {Kiloohm, "kΩ", 1e3, Common, "kiloohms", "kiloohm;kiloohms;kΩ", "%1 kiloohms", "%1 kiloohm", "%1 kiloohms"},
        {Hectoohm, "hΩ", 1e2, Plain, "hectoohms", "hectoohm;hectoohms;hΩ", "%1 hectoohms", "%1 hectoohm", "%1 hectoohms"},
        {Decaohm, "daΩ", 1e1, Plain, "decaohms", "decaohm;decaohms;daΩ", "%1 decaohms", "%1 decaohm", "%1 decaohms"},
        {Ohm, "Ω", 1e0, Default, "ohms", "ohm;ohms;Ω", "%1 ohms", "%1 ohm", "%1 ohms"},
        {Deciohm, "dΩ", 1e-1, Plain, "deciohms", "deciohm;deciohms;dΩ", "%1 deciohms", "%1 deciohm", "%1 deciohms"},
        {Centiohm, "cΩ", 1e-2, Plain, "centiohms", "centiohm;centiohms;cΩ", "%1 centiohms", "%1 centiohm", "%1 centiohms"},
        {Milliohm, "mΩ", 1e-3, Plain, "milliohms", "milliohm;milliohms;mΩ", "%1 milliohms", "%1 milliohm", "%1 milliohms"},
        {Microohm, "µΩ", 1e-6, Plain, "microohms", "microohm;microohms;µΩ;uΩ", "%1 microohms", "%1 microohm", "%1 microohms"},
        {Nanoohm, "nΩ", 1e-9, Plain, "nanoohms", "nanoohm;nanoohms;nΩ", "%1 nanoohms", "%1 nanoohm", "%1 nanoohms"},
        {Picoohm, "pΩ", 1e-12, Plain, "picoohms", "picoohm;picoohms;pΩ", "%1 picoohms", "%1 picoohm", "%1 picoohms"},
        {Femtoohm, "fΩ", 1e-15, Plain, "femtoohms", "femtoohm;femtoohms;fΩ", "%1 femtoohms", "%1 femtoohm", "%1 femtoohms"},
        {Attoohm, "aΩ", 1e-18, Plain, "attoohms", "attoohm;attoohms;aΩ", "%1 attoohms", "%1 attoohm", "%1 attoohms"},
        {Zeptoohm, "zΩ", 1e-21, Plain, "zeptoohms", "zeptoohm;zeptoohms;zΩ", "%1 zeptoohms", "%1 zeptoohm", "%1 zeptoohms"},
        {Yoctoohm, "yΩ", 1e-24, Plain, "yoctoohms", "yoctoohm;yoctoohms;yΩ", "%1 yoctoohms", "%1 yoctoohm", "%1 yoctoohms"},
        });
    }

    void chargeCatalogue()
    {
        // In registration order; multipliers are coulombs. The ampere-hour is 3600 C.
        verifyCategory(ElectricChargeCategory, {
        {Kilocoulomb, "kC", 1000.0, Plain, "kilocoulombs", "kilocoulomb;kilocoulombs;kC", "%1 kilocoulombs", "%1 kilocoulomb", "%1 kilocoulombs"},
        {Coulomb, "C", 1.0, Default, "coulombs", "coulomb;coulombs;C", "%1 coulombs", "%1 coulomb", "%1 coulombs"},
        {Millicoulomb, "mC", 0.001, Plain, "millicoulombs", "millicoulomb;millicoulombs;mC", "%1 millicoulombs", "%1 millicoulomb", "%1 millicoulombs"},
        {Microcoulomb, "µC", 1e-06, Plain, "microcoulombs", "microcoulomb;microcoulombs;µC;uC", "%1 microcoulombs", "%1 microcoulomb", "%1 microcoulombs"},
        {Nanocoulomb, "nC", 1e-09, Plain, "nanocoulombs", "nanocoulomb;nanocoulombs;nC", "%1 nanocoulombs", "%1 nanocoulomb", "%1 nanocoulombs"},
        {KiloampereHour, "kAh", 3600000.0, Plain, "kiloampere-hours", "kiloampere-hour;kiloampere-hours;kAh;kA·h;kA h;kiloampere hour;kiloampere hours", "%1 kiloampere-hours", "%1 kiloampere-hour", "%1 kiloampere-hours"},
        {AmpereHour, "Ah", 3600.0, Common, "ampere-hours", "ampere-hour;ampere-hours;Ah;A·h;A h;ampere hour;ampere hours", "%1 ampere-hours", "%1 ampere-hour", "%1 ampere-hours"},
        {MilliampereHour, "mAh", 3.6, Common, "milliampere-hours", "milliampere-hour;milliampere-hours;mAh;mA·h;mA h;milliampere hour;milliampere hours", "%1 milliampere-hours", "%1 milliampere-hour", "%1 milliampere-hours"},
        });
    }

    void categories_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("defaultUnit");

        QTest::newRow("voltage") << int(VoltageCategory) << "Voltage" << int(Volt);
        QTest::newRow("current") << int(ElectricalCurrentCategory) << "Electrical Current"
                                 << int(Ampere);
        QTest::newRow("resistance") << int(ResistanceCategory) << "Resistance" << int(Ohm);
        QTest::newRow("charge") << int(ElectricChargeCategory) << "Electric Charge" << int(Coulomb);
    }

    void categories()
    {
        LookupTable::verifyCategoryName();
        QFETCH(int, id);
        QFETCH(int, defaultUnit);
        QCOMPARE(int(Converter().category(CategoryId(id)).defaultUnit().id()), defaultUnit);
    }

    void formerCategoryName()
    {
        // Its name was written as one word before; callers may have kept it.
        QCOMPARE(int(Converter().category(QStringLiteral("ElectricalCurrent")).id()),
                 int(ElectricalCurrentCategory));
    }

    // "C" is the degree Celsius for the converter, the coulomb in its own
    // category; the pair decides.
    void coulombOrCelsius()
    {
        const Converter converter;
        QCOMPARE(int(converter.unit(QStringLiteral("C")).id()), int(Celsius));
        QCOMPARE(int(converter.category(ElectricChargeCategory).unit(QStringLiteral("C")).id()),
                 int(Coulomb));
        const Value charge(3000, converter.unit(MilliampereHour));
        QCOMPARE(charge.convertTo(QStringLiteral("C")).number(), 10800.0);
        QCOMPARE(int(charge.convertTo(QStringLiteral("C")).unit().id()), int(Coulomb));
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("statvolt in volts") << 1.0 << "stV" << "V" << 299.792458;
        QTest::newRow("volt in statvolts") << 1.0 << "V" << "stV" << 0.0033356409519815205;
        QTest::newRow("ampere in milliamperes") << 1.0 << "A" << "mA" << 1000.0;
        QTest::newRow("milliampere in microamperes (0.001 / 1e-6)")
            << 1.0 << "mA" << "µA" << 1000.0000000000001;
        QTest::newRow("4700 ohms in kiloohms") << 4700.0 << "Ω" << "kΩ" << 4.7;
        QTest::newRow("megaohm in kiloohms") << 1.0 << "MΩ" << "kΩ" << 1000.0;
        QTest::newRow("kilovolts to the default") << 2.5 << "kV" << "" << 2500.0;
    }

    void conversions()
    {
        ConversionTable::verifyByName();
    }

    void lookups_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        // The column is declared as int, and Qt Test requires the streamed type to match the
        // column. Copying the enumerators into int variables does that conversion once and spares
        // a cast in each row.
        const int voltage = VoltageCategory, current = ElectricalCurrentCategory,
                  resistance = ResistanceCategory;
        QTest::newRow("amp") << current << "amp" << int(Ampere);
        QTest::newRow("amps") << current << "amps" << int(Ampere);
        QTest::newRow("milliamp") << current << "milliamp" << int(Milliampere);
        QTest::newRow("microamp") << current << "microamp" << int(Microampere);
        QTest::newRow("uA") << current << "uA" << int(Microampere);
        // Short forms exist only where the catalogue lists them; there is no rule that adds a
        // prefix to "amp". "kiloamp" therefore finds nothing, although "milliamp" does.
        QTest::newRow("no kiloamp") << current << "kiloamp" << int(InvalidUnit);
        QTest::newRow("no megaamp") << current << "megaamp" << int(InvalidUnit);
        QTest::newRow("no femtoamp") << current << "femtoamp" << int(InvalidUnit);
        // Case has to be kept in a lookup: PA is 1e15 amperes while pA is 1e-12, and MA and mA are
        // nine powers of ten apart.
        QTest::newRow("PA") << current << "PA" << int(Petaampere);
        QTest::newRow("MA") << current << "MA" << int(Megaampere);
        QTest::newRow("mA") << current << "mA" << int(Milliampere);
        QTest::newRow("daA") << current << "daA" << int(Decaampere);
        QTest::newRow("exaamperes") << current << "exaamperes" << int(Exaampere);
        QTest::newRow("MV") << voltage << "MV" << int(Megavolt);
        QTest::newRow("mV") << voltage << "mV" << int(Millivolt);
        QTest::newRow("uV") << voltage << "uV" << int(Microvolt);
        // The escapes show which character is meant, since the micro sign U+00B5 and the Greek mu
        // U+03BC look the same in most fonts. Only the first is in the catalogue, and a lookup
        // does not turn one into the other.
        QTest::newRow("µV (micro sign)") << voltage << "\u00b5V" << int(Microvolt);
        QTest::newRow("Greek mu is not the micro sign") << voltage << "\u03bcV" << int(InvalidUnit);
        QTest::newRow("statvolt") << voltage << "statvolt" << int(Statvolt);
        QTest::newRow("ohm") << resistance << "ohm" << int(Ohm);
        QTest::newRow("ohms") << resistance << "ohms" << int(Ohm);
        QTest::newRow("capital omega") << resistance << "\u03a9" << int(Ohm);
        QTest::newRow("small omega") << resistance << "\u03c9" << int(InvalidUnit);
        // Unicode treats U+2126 as equivalent to the capital omega U+03A9, and normalizing would
        // merge them. The lookup compares the characters as they are, so the ohm sign is unknown,
        // alone or after a prefix.
        QTest::newRow("OHM SIGN") << resistance << "\u2126" << int(InvalidUnit);
        QTest::newRow("kilo OHM SIGN") << resistance << "k\u2126" << int(InvalidUnit);
        QTest::newRow("uΩ") << resistance << "u\u03a9" << int(Microohm);
        QTest::newRow("kiloohms") << resistance << "kiloohms" << int(Kiloohm);
        // Full names are case-sensitive as well, not just the symbols.
        QTest::newRow("Ohm (case)") << resistance << "Ohm" << int(InvalidUnit);
    }

    void lookups() { LookupTable::verifyInRowCategory(); }

    // No other category lists any of these names, so a converter-wide
    // lookup finds each one here.
    void keysAreOwn_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("voltage") << int(VoltageCategory);
        QTest::newRow("current") << int(ElectricalCurrentCategory);
        QTest::newRow("resistance") << int(ResistanceCategory);
    }


    void keysAreOwn() { LookupTable::verifyKeysAreOwn(); }
};

// No window system is needed, since the macro creates a QCoreApplication.
QTEST_GUILESS_MAIN(TestElectrical)
#include "tst_electrical.moc"
