#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestFrequency : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are hertz.
        verifyCategory(FrequencyCategory, {
        {Yottahertz, "YHz", 1e24, Plain, "yottahertz", "yottahertz;yottahertzs;YHz", "%1 yottahertz", "%1 yottahertz", "%1 yottahertz"},
        {Zettahertz, "ZHz", 1e21, Plain, "zettahertz", "zettahertz;zettahertzs;ZHz", "%1 zettahertz", "%1 zettahertz", "%1 zettahertz"},
        {Exahertz, "EHz", 1e18, Plain, "exahertz", "exahertz;exahertzs;EHz", "%1 exahertz", "%1 exahertz", "%1 exahertz"},
        {Petahertz, "PHz", 1e15, Plain, "petahertz", "petahertz;petahertzs;PHz", "%1 petahertz", "%1 petahertz", "%1 petahertz"},
        {Terahertz, "THz", 1e12, Plain, "terahertz", "terahertz;terahertzs;THz", "%1 terahertz", "%1 terahertz", "%1 terahertz"},
        {Gigahertz, "GHz", 1e9, Common, "gigahertz", "gigahertz;gigahertzs;GHz", "%1 gigahertz", "%1 gigahertz", "%1 gigahertz"},
        {Megahertz, "MHz", 1e6, Common, "megahertz", "megahertz;megahertzs;MHz", "%1 megahertz", "%1 megahertz", "%1 megahertz"},
        {Kilohertz, "kHz", 1e3, Common, "kilohertz", "kilohertz;kilohertzs;kHz", "%1 kilohertz", "%1 kilohertz", "%1 kilohertz"},
        {Hectohertz, "hHz", 1e2, Plain, "hectohertz", "hectohertz;hectohertzs;hHz", "%1 hectohertz", "%1 hectohertz", "%1 hectohertz"},
        {Decahertz, "daHz", 1e1, Plain, "decahertz", "decahertz;decahertzs;daHz", "%1 decahertz", "%1 decahertz", "%1 decahertz"},
        {Hertz, "Hz", 1e0, Default, "hertz", "hertz;hertzs;Hz", "%1 hertz", "%1 hertz", "%1 hertz"},
        {Decihertz, "dHz", 1e-1, Plain, "decihertz", "decihertz;decihertzs;dHz", "%1 decihertz", "%1 decihertz", "%1 decihertz"},
        {Centihertz, "cHz", 1e-2, Plain, "centihertz", "centihertz;centihertzs;cHz", "%1 centihertz", "%1 centihertz", "%1 centihertz"},
        {Millihertz, "mHz", 1e-3, Plain, "millihertz", "millihertz;millihertzs;mHz", "%1 millihertz", "%1 millihertz", "%1 millihertz"},
        {Microhertz, "µHz", 1e-6, Plain, "microhertz", "microhertz;microhertzs;µHz;uHz", "%1 microhertz", "%1 microhertz", "%1 microhertz"},
        {Nanohertz, "nHz", 1e-9, Plain, "nanohertz", "nanohertz;nanohertzs;nHz", "%1 nanohertz", "%1 nanohertz", "%1 nanohertz"},
        {Picohertz, "pHz", 1e-12, Plain, "picohertz", "picohertz;picohertzs;pHz", "%1 picohertz", "%1 picohertz", "%1 picohertz"},
        {Femtohertz, "fHz", 1e-15, Plain, "femtohertz", "femtohertz;femtohertzs;fHz", "%1 femtohertz", "%1 femtohertz", "%1 femtohertz"},
        {Attohertz, "aHz", 1e-18, Plain, "attohertz", "attohertz;attohertzs;aHz", "%1 attohertz", "%1 attohertz", "%1 attohertz"},
        {Zeptohertz, "zHz", 1e-21, Plain, "zeptohertz", "zeptohertz;zeptohertzs;zHz", "%1 zeptohertz", "%1 zeptohertz", "%1 zeptohertz"},
        {Yoctohertz, "yHz", 1e-24, Plain, "yoctohertz", "yoctohertz;yoctohertzs;yHz", "%1 yoctohertz", "%1 yoctohertz", "%1 yoctohertz"},
        {RevolutionPerMinute, "RPM", 0.016666666666666666, Common, "revolutions per minute", "revolutions per minute;revolution per minute;RPM;rpm", "%1 revolutions per minute", "%1 revolution per minute", "%1 revolutions per minute"},
        });
    }

    // The expected texts are the English ones, so a translated name would fail the comparison.
    void category()
    {
        // The Converter is a temporary that is gone after this statement, so the category has to
        // stay usable without it.
        const UnitCategory frequency = Converter().category(FrequencyCategory);
        QCOMPARE(frequency.name(), QStringLiteral("Frequency"));
        QCOMPARE(frequency.description(), QStringLiteral("Frequency"));
        QCOMPARE(frequency.defaultUnit().id(), Hertz);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        QTest::newRow("60 RPM in Hz") << 60.0 << "RPM" << "Hz" << 1.0;
        QTest::newRow("1 Hz in RPM") << 1.0 << "Hz" << "RPM" << 60.0;
        QTest::newRow("3000 RPM in Hz") << 3000.0 << "RPM" << "Hz" << 50.0;
        QTest::newRow("GHz in MHz") << 1.0 << "GHz" << "MHz" << 1000.0;
        QTest::newRow("mHz in MHz") << 1.0 << "mHz" << "MHz" << 1e-9;
        QTest::newRow("to the default") << 2.5 << "kHz" << "" << 2500.0;
    }

    void conversions()
    {
        ConversionTable::verifyInCategory(FrequencyCategory, ConversionTable::TargetUnit);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("MHz") << "MHz" << int(Megahertz);
        QTest::newRow("mHz") << "mHz" << int(Millihertz);
        QTest::newRow("MHZ") << "MHZ" << int(InvalidUnit);
        QTest::newRow("hz") << "hz" << int(InvalidUnit);
        QTest::newRow("RPM") << "RPM" << int(RevolutionPerMinute);
        QTest::newRow("rpm") << "rpm" << int(RevolutionPerMinute);
        QTest::newRow("the former plural") << "kilohertzs" << int(Kilohertz);
        QTest::newRow("singular name") << "revolution per minute" << int(RevolutionPerMinute);
        QTest::newRow("micro sign") << "\u00b5Hz" << int(Microhertz);
        QTest::newRow("uHz") << "uHz" << int(Microhertz);
        QTest::newRow("Greek mu is not the micro sign") << "\u03bcHz" << int(InvalidUnit);
        QTest::newRow("daHz") << "daHz" << int(Decahertz);
        QTest::newRow("hertzes") << "hertzes" << int(InvalidUnit);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(FrequencyCategory);
    }
};

QTEST_GUILESS_MAIN(TestFrequency)
#include "tst_frequency.moc"
