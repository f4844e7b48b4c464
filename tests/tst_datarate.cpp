#include "cataloguecheck.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestDataRate : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are bits per second: a byte is 8 bits, the SI prefixes
        // decimal and the IEC ones binary.
        verifyCategory(DataRateCategory, {
        {BitPerSecond, "bit/s", 1.0, Default, "bits per second", "bit per second;bits per second;bit/s;bps;b/s", "%1 bits per second", "%1 bit per second", "%1 bits per second"},
        {KilobitPerSecond, "kbit/s", 1000.0, Common, "kilobits per second", "kilobit per second;kilobits per second;kbit/s;kbps;kb/s", "%1 kilobits per second", "%1 kilobit per second", "%1 kilobits per second"},
        {MegabitPerSecond, "Mbit/s", 1000000.0, Common, "megabits per second", "megabit per second;megabits per second;Mbit/s;Mbps;Mb/s", "%1 megabits per second", "%1 megabit per second", "%1 megabits per second"},
        {GigabitPerSecond, "Gbit/s", 1000000000.0, Common, "gigabits per second", "gigabit per second;gigabits per second;Gbit/s;Gbps;Gb/s", "%1 gigabits per second", "%1 gigabit per second", "%1 gigabits per second"},
        {TerabitPerSecond, "Tbit/s", 1000000000000.0, Plain, "terabits per second", "terabit per second;terabits per second;Tbit/s;Tbps;Tb/s", "%1 terabits per second", "%1 terabit per second", "%1 terabits per second"},
        {PetabitPerSecond, "Pbit/s", 1000000000000000.0, Plain, "petabits per second", "petabit per second;petabits per second;Pbit/s;Pbps;Pb/s", "%1 petabits per second", "%1 petabit per second", "%1 petabits per second"},
        {BytePerSecond, "B/s", 8.0, Plain, "bytes per second", "byte per second;bytes per second;B/s;Bps", "%1 bytes per second", "%1 byte per second", "%1 bytes per second"},
        {KilobytePerSecond, "kB/s", 8000.0, Plain, "kilobytes per second", "kilobyte per second;kilobytes per second;kB/s;kBps", "%1 kilobytes per second", "%1 kilobyte per second", "%1 kilobytes per second"},
        {MegabytePerSecond, "MB/s", 8000000.0, Common, "megabytes per second", "megabyte per second;megabytes per second;MB/s;MBps", "%1 megabytes per second", "%1 megabyte per second", "%1 megabytes per second"},
        {GigabytePerSecond, "GB/s", 8000000000.0, Plain, "gigabytes per second", "gigabyte per second;gigabytes per second;GB/s;GBps", "%1 gigabytes per second", "%1 gigabyte per second", "%1 gigabytes per second"},
        {TerabytePerSecond, "TB/s", 8000000000000.0, Plain, "terabytes per second", "terabyte per second;terabytes per second;TB/s;TBps", "%1 terabytes per second", "%1 terabyte per second", "%1 terabytes per second"},
        {KibibytePerSecond, "KiB/s", 8192.0, Plain, "kibibytes per second", "kibibyte per second;kibibytes per second;KiB/s", "%1 kibibytes per second", "%1 kibibyte per second", "%1 kibibytes per second"},
        {MebibytePerSecond, "MiB/s", 8388608.0, Common, "mebibytes per second", "mebibyte per second;mebibytes per second;MiB/s", "%1 mebibytes per second", "%1 mebibyte per second", "%1 mebibytes per second"},
        {GibibytePerSecond, "GiB/s", 8589934592.0, Plain, "gibibytes per second", "gibibyte per second;gibibytes per second;GiB/s", "%1 gibibytes per second", "%1 gibibyte per second", "%1 gibibytes per second"},
        {TebibytePerSecond, "TiB/s", 8796093022208.0, Plain, "tebibytes per second", "tebibyte per second;tebibytes per second;TiB/s", "%1 tebibytes per second", "%1 tebibyte per second", "%1 tebibytes per second"},
        });
    }

    void category()
    {
        const UnitCategory category = Converter().category(DataRateCategory);
        QCOMPARE(category.name(), QStringLiteral("Data Rate"));
        QCOMPARE(category.description(), QStringLiteral("Data Rate"));
        QCOMPARE(category.defaultUnit().id(), BitPerSecond);
        QCOMPARE(Converter().category(QStringLiteral("Data Rate")), category);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("bps") << "bps" << int(BitPerSecond);
        QTest::newRow("Mbps") << "Mbps" << int(MegabitPerSecond);
        QTest::newRow("Mb/s") << "Mb/s" << int(MegabitPerSecond);
        QTest::newRow("MBps") << "MBps" << int(MegabytePerSecond);
        QTest::newRow("MB/s") << "MB/s" << int(MegabytePerSecond);
        QTest::newRow("mb/s") << "mb/s" << int(InvalidUnit);
        QTest::newRow("kbit/s") << "kbit/s" << int(KilobitPerSecond);
        QTest::newRow("KiB/s") << "KiB/s" << int(KibibytePerSecond);
        QTest::newRow("kiB/s") << "kiB/s" << int(InvalidUnit);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(DataRateCategory, LookupTable::ConverterWide);
    }
};

QTEST_GUILESS_MAIN(TestDataRate)
#include "tst_datarate.moc"
