#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

#include <cmath>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestBinaryData : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are bits: a power of two for
        // the binary-prefixed units.
        verifyCategory(BinaryDataCategory, {
        {Yobibyte, "YiB", 0x1p83, Plain, "yobibytes", "YiB;yobibyte;yobibytes", "%1 yobibytes", "%1 yobibyte", "%1 yobibytes"},
        {Yobibit, "Yib", 0x1p80, Plain, "yobibits", "Yib;yobibit;yobibits", "%1 yobibits", "%1 yobibit", "%1 yobibits"},
        {Yottabyte, "YB", 8e24, Plain, "yottabytes", "YB;yottabyte;yottabytes", "%1 yottabytes", "%1 yottabyte", "%1 yottabytes"},
        {Yottabit, "Yb", 1e24, Plain, "yottabits", "Yb;yottabit;yottabits", "%1 yottabits", "%1 yottabit", "%1 yottabits"},
        {Zebibyte, "ZiB", 0x1p73, Plain, "zebibytes", "ZiB;zebibyte;zebibytes", "%1 zebibytes", "%1 zebibyte", "%1 zebibytes"},
        {Zebibit, "Zib", 0x1p70, Plain, "zebibits", "Zib;zebibit;zebibits", "%1 zebibits", "%1 zebibit", "%1 zebibits"},
        {Zettabyte, "ZB", 8e21, Plain, "zettabytes", "ZB;zettabyte;zettabytes", "%1 zettabytes", "%1 zettabyte", "%1 zettabytes"},
        {Zettabit, "Zb", 1e21, Plain, "zettabits", "Zb;zettabit;zettabits", "%1 zettabits", "%1 zettabit", "%1 zettabits"},
        {Exbibyte, "EiB", 0x1p63, Plain, "exbibytes", "EiB;exbibyte;exbibytes", "%1 exbibytes", "%1 exbibyte", "%1 exbibytes"},
        {Exbibit, "Eib", 0x1p60, Plain, "exbibits", "Eib;exbibit;exbibits", "%1 exbibits", "%1 exbibit", "%1 exbibits"},
        {Exabyte, "EB", 8e18, Plain, "exabytes", "EB;exabyte;exabytes", "%1 exabytes", "%1 exabyte", "%1 exabytes"},
        {Exabit, "Eb", 1e18, Plain, "exabits", "Eb;exabit;exabits", "%1 exabits", "%1 exabit", "%1 exabits"},
        {Pebibyte, "PiB", 0x1p53, Plain, "pebibytes", "PiB;pebibyte;pebibytes", "%1 pebibytes", "%1 pebibyte", "%1 pebibytes"},
        {Pebibit, "Pib", 0x1p50, Plain, "pebibits", "Pib;pebibit;pebibits", "%1 pebibits", "%1 pebibit", "%1 pebibits"},
        {Petabyte, "PB", 8e15, Plain, "petabytes", "PB;petabyte;petabytes", "%1 petabytes", "%1 petabyte", "%1 petabytes"},
        {Petabit, "Pb", 1e15, Plain, "petabits", "Pb;petabit;petabits", "%1 petabits", "%1 petabit", "%1 petabits"},
        {Tebibyte, "TiB", 0x1p43, Common, "tebibytes", "TiB;tebibyte;tebibytes", "%1 tebibytes", "%1 tebibyte", "%1 tebibytes"},
        {Tebibit, "Tib", 0x1p40, Plain, "tebibits", "Tib;tebibit;tebibits", "%1 tebibits", "%1 tebibit", "%1 tebibits"},
        {Terabyte, "TB", 8e12, Common, "terabytes", "TB;terabyte;terabytes", "%1 terabytes", "%1 terabyte", "%1 terabytes"},
        {Terabit, "Tb", 1e12, Common, "terabits", "Tb;terabit;terabits", "%1 terabits", "%1 terabit", "%1 terabits"},
        {Gibibyte, "GiB", 0x1p33, Common, "gibibytes", "GiB;gibibyte;gibibytes", "%1 gibibytes", "%1 gibibyte", "%1 gibibytes"},
        {Gibibit, "Gib", 0x1p30, Plain, "gibibits", "Gib;gibibit;gibibits", "%1 gibibits", "%1 gibibit", "%1 gibibits"},
        {Gigabyte, "GB", 8e9, Common, "gigabytes", "GB;gigabyte;gigabytes", "%1 gigabytes", "%1 gigabyte", "%1 gigabytes"},
        {Gigabit, "Gb", 1e9, Common, "gigabits", "Gb;gigabit;gigabits", "%1 gigabits", "%1 gigabit", "%1 gigabits"},
        {Mebibyte, "MiB", 0x1p23, Common, "mebibytes", "MiB;mebibyte;mebibytes", "%1 mebibytes", "%1 mebibyte", "%1 mebibytes"},
        {Mebibit, "Mib", 0x1p20, Plain, "mebibits", "Mib;mebibit;mebibits", "%1 mebibits", "%1 mebibit", "%1 mebibits"},
        {Megabyte, "MB", 8e6, Common, "megabytes", "MB;megabyte;megabytes", "%1 megabytes", "%1 megabyte", "%1 megabytes"},
        {Megabit, "Mb", 1e6, Common, "megabits", "Mb;megabit;megabits", "%1 megabits", "%1 megabit", "%1 megabits"},
        {Kibibyte, "KiB", 8192, Common, "kibibytes", "KiB;kibibyte;kibibytes", "%1 kibibytes", "%1 kibibyte", "%1 kibibytes"},
        {Kibibit, "Kib", 1024, Plain, "kibibits", "Kib;kibibit;kibibits", "%1 kibibits", "%1 kibibit", "%1 kibibits"},
        {Kilobyte, "kB", 8e3, Common, "kilobytes", "kB;kilobyte;kilobytes", "%1 kilobytes", "%1 kilobyte", "%1 kilobytes"},
        {Kilobit, "kb", 1e3, Common, "kilobits", "kb;kilobit;kilobits", "%1 kilobits", "%1 kilobit", "%1 kilobits"},
        {Byte, "B", 8, Common, "bytes", "B;byte;bytes", "%1 bytes", "%1 byte", "%1 bytes"},
        {Bit, "b", 1, Default, "bits", "b;bit;bits", "%1 bits", "%1 bit", "%1 bits"},
        });
    }

    // Here the description differs from the name, unlike in categories that use one word for both.
    void category()
    {
        const UnitCategory data = Converter().category(BinaryDataCategory);
        QCOMPARE(data.name(), QStringLiteral("Binary Data"));
        QCOMPARE(data.description(), QStringLiteral("Binary Data Size"));
        QCOMPARE(data.defaultUnit().id(), Bit);
        // The default unit is also the one registered last, which ties this line to the order of
        // the table.
        QCOMPARE(data.units().last().id(), Bit);
        // The table marks 13 units as Common, and the default unit counts as well, which makes 14.
        QCOMPARE(data.mostCommonUnits().size(), 14);
    }

    // Lists the units marked false in the table. The kibi units are left out because their
    // multipliers are linear and powerOfTwo() would fail on them. Identifiers travel as int, so
    // the enum needs no metatype of its own.
    void powerOfTwo_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("exponent");

        QTest::newRow("YiB") << int(Yobibyte) << 83;
        QTest::newRow("Yib") << int(Yobibit) << 80;
        QTest::newRow("ZiB") << int(Zebibyte) << 73;
        QTest::newRow("Zib") << int(Zebibit) << 70;
        QTest::newRow("EiB") << int(Exbibyte) << 63;
        QTest::newRow("Eib") << int(Exbibit) << 60;
        QTest::newRow("PiB") << int(Pebibyte) << 53;
        QTest::newRow("Pib") << int(Pebibit) << 50;
        QTest::newRow("TiB") << int(Tebibyte) << 43;
        QTest::newRow("Tib") << int(Tebibit) << 40;
        QTest::newRow("GiB") << int(Gibibyte) << 33;
        QTest::newRow("Gib") << int(Gibibit) << 30;
        QTest::newRow("MiB") << int(Mebibyte) << 23;
        QTest::newRow("Mib") << int(Mebibit) << 20;
    }

    void powerOfTwo()
    {
        QFETCH(int, id);
        QFETCH(int, exponent);
        const Unit unit = Converter().category(BinaryDataCategory).unit(UnitId(id));
        const double bits = std::ldexp(1.0, exponent);
        // Exactly 2^exponent bits, converted both ways, at any amount, and
        // through a value as a caller converts.
        TAVRIM_COMPARE_EXACT(Value(1, unit).convertTo(Bit).number(), bits);
        TAVRIM_COMPARE_EXACT(Value(bits, Bit).convertTo(unit).number(), 1.0);
        TAVRIM_COMPARE_EXACT(unit.toDefault(1), bits);
        TAVRIM_COMPARE_EXACT(unit.toDefault(0.1), 0.1 * bits);
        TAVRIM_COMPARE_EXACT(unit.fromDefault(bits), 1.0);
        TAVRIM_COMPARE_EXACT(unit.fromDefault(3), 3 / bits);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("GiB in b") << 1.0 << "GiB" << "b" << 8589934592.0;
        QTest::newRow("GiB in GB") << 1.0 << "GiB" << "GB" << 1.073741824;
        QTest::newRow("GiB in MiB") << 1.0 << "GiB" << "MiB" << 1024.0;
        QTest::newRow("TB in TiB") << 1.0 << "TB" << "TiB" << 0.9094947017729282;
        QTest::newRow("kB in KiB") << 1.0 << "kB" << "KiB" << 0.9765625;
        QTest::newRow("KiB in B") << 1.0 << "KiB" << "B" << 1024.0;
        QTest::newRow("MiB in KiB, power of two to linear") << 1.0 << "MiB" << "KiB" << 1024.0;
        QTest::newRow("Kib in b") << 1.0 << "Kib" << "b" << 1024.0;
        QTest::newRow("YiB in b") << 1.0 << "YiB" << "b" << std::ldexp(1.0, 83);
        QTest::newRow("YB in b") << 1.0 << "YB" << "b" << 8e24;
        QTest::newRow("B in b") << 1.0 << "B" << "b" << 8.0;
        QTest::newRow("to the default") << 2.0 << "kB" << "" << 16000.0;
    }

    void conversions()
    {
        ConversionTable::verifyInCategory(BinaryDataCategory);
    }

    // Names that fail expect InvalidUnit, and they are near misses of real ones, so a lookup that
    // ignored case would be noticed.
    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        // Letter case tells units apart; the kilo level alone uses "k" for SI
        // and "K" for binary.
        QTest::newRow("kB") << "kB" << int(Kilobyte);
        QTest::newRow("kb") << "kb" << int(Kilobit);
        QTest::newRow("KB") << "KB" << int(InvalidUnit);
        QTest::newRow("Kb") << "Kb" << int(InvalidUnit);
        QTest::newRow("KiB") << "KiB" << int(Kibibyte);
        QTest::newRow("Kib") << "Kib" << int(Kibibit);
        // The binary prefix needs its capital letter, the reverse of "kB" above.
        QTest::newRow("kiB") << "kiB" << int(InvalidUnit);
        QTest::newRow("MB") << "MB" << int(Megabyte);
        QTest::newRow("Mb") << "Mb" << int(Megabit);
        // A lower-case "m" must not pass for mega.
        QTest::newRow("mB") << "mB" << int(InvalidUnit);
        QTest::newRow("GiB") << "GiB" << int(Gibibyte);
        QTest::newRow("gibibyte") << "gibibyte" << int(Gibibyte);
        // Full names are as strict about case as symbols.
        QTest::newRow("Gibibyte") << "Gibibyte" << int(InvalidUnit);
        QTest::newRow("B") << "B" << int(Byte);
        QTest::newRow("b") << "b" << int(Bit);
        QTest::newRow("bytes") << "bytes" << int(Byte);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(BinaryDataCategory);
    }
};

QTEST_GUILESS_MAIN(TestBinaryData)
#include "tst_binarydata.moc"
