/*
 * Holds the frequency units to a written-out table, then converts amounts and looks up names
 * through the category object. Qt Test calls the private slots itself: a slot ending in _data
 * fills a table, and the slot of the same name without the suffix runs once per row, reading the
 * columns with QFETCH. The slots share no state. Unit names are resolved inside the frequency
 * category, so a clash with another category's names would not show here.
 */
#include "cataloguecheck.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestFrequency : public QObject
{
    Q_OBJECT

private slots:
    // The last row's multiplier is 1/60, because one revolution per minute is a sixtieth of a
    // hertz. The microhertz row alone lists a fourth name, uHz, for keyboards without the micro
    // sign. The listed plural is hertzs, and the look-ups below depend on that spelling.
    void catalogue()
    {
        // In registration order; multipliers are hertz.
        verifyCategory(FrequencyCategory, {
        {Yottahertz, "YHz", 1e24, Plain, "yottahertzs", "yottahertz;yottahertzs;YHz", "%1 yottahertzs", "%1 yottahertz", "%1 yottahertzs"},
        {Zettahertz, "ZHz", 1e21, Plain, "zettahertzs", "zettahertz;zettahertzs;ZHz", "%1 zettahertzs", "%1 zettahertz", "%1 zettahertzs"},
        {Exahertz, "EHz", 1e18, Plain, "exahertzs", "exahertz;exahertzs;EHz", "%1 exahertzs", "%1 exahertz", "%1 exahertzs"},
        {Petahertz, "PHz", 1e15, Plain, "petahertzs", "petahertz;petahertzs;PHz", "%1 petahertzs", "%1 petahertz", "%1 petahertzs"},
        {Terahertz, "THz", 1e12, Plain, "terahertzs", "terahertz;terahertzs;THz", "%1 terahertzs", "%1 terahertz", "%1 terahertzs"},
        {Gigahertz, "GHz", 1e9, Common, "gigahertzs", "gigahertz;gigahertzs;GHz", "%1 gigahertzs", "%1 gigahertz", "%1 gigahertzs"},
        {Megahertz, "MHz", 1e6, Common, "megahertzs", "megahertz;megahertzs;MHz", "%1 megahertzs", "%1 megahertz", "%1 megahertzs"},
        {Kilohertz, "kHz", 1e3, Common, "kilohertzs", "kilohertz;kilohertzs;kHz", "%1 kilohertzs", "%1 kilohertz", "%1 kilohertzs"},
        {Hectohertz, "hHz", 1e2, Plain, "hectohertzs", "hectohertz;hectohertzs;hHz", "%1 hectohertzs", "%1 hectohertz", "%1 hectohertzs"},
        {Decahertz, "daHz", 1e1, Plain, "decahertzs", "decahertz;decahertzs;daHz", "%1 decahertzs", "%1 decahertz", "%1 decahertzs"},
        {Hertz, "Hz", 1e0, Default, "hertzs", "hertz;hertzs;Hz", "%1 hertzs", "%1 hertz", "%1 hertzs"},
        {Decihertz, "dHz", 1e-1, Plain, "decihertzs", "decihertz;decihertzs;dHz", "%1 decihertzs", "%1 decihertz", "%1 decihertzs"},
        {Centihertz, "cHz", 1e-2, Plain, "centihertzs", "centihertz;centihertzs;cHz", "%1 centihertzs", "%1 centihertz", "%1 centihertzs"},
        {Millihertz, "mHz", 1e-3, Plain, "millihertzs", "millihertz;millihertzs;mHz", "%1 millihertzs", "%1 millihertz", "%1 millihertzs"},
        {Microhertz, "µHz", 1e-6, Plain, "microhertzs", "microhertz;microhertzs;µHz;uHz", "%1 microhertzs", "%1 microhertz", "%1 microhertzs"},
        {Nanohertz, "nHz", 1e-9, Plain, "nanohertzs", "nanohertz;nanohertzs;nHz", "%1 nanohertzs", "%1 nanohertz", "%1 nanohertzs"},
        {Picohertz, "pHz", 1e-12, Plain, "picohertzs", "picohertz;picohertzs;pHz", "%1 picohertzs", "%1 picohertz", "%1 picohertzs"},
        {Femtohertz, "fHz", 1e-15, Plain, "femtohertzs", "femtohertz;femtohertzs;fHz", "%1 femtohertzs", "%1 femtohertz", "%1 femtohertzs"},
        {Attohertz, "aHz", 1e-18, Plain, "attohertzs", "attohertz;attohertzs;aHz", "%1 attohertzs", "%1 attohertz", "%1 attohertzs"},
        {Zeptohertz, "zHz", 1e-21, Plain, "zeptohertzs", "zeptohertz;zeptohertzs;zHz", "%1 zeptohertzs", "%1 zeptohertz", "%1 zeptohertzs"},
        {Yoctohertz, "yHz", 1e-24, Plain, "yoctohertzs", "yoctohertz;yoctohertzs;yHz", "%1 yoctohertzs", "%1 yoctohertz", "%1 yoctohertzs"},
        {RevolutionPerMinute, "RPM", 0.016666666666666666, Common, "revolutions per minute", "revolutions per minute;revolution per minute;RPM", "%1 revolutions per minute", "%1 revolution per minute", "%1 revolutions per minute"},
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

    // Values are streamed in the order of the columns, and each must have its column's type:
    // amounts are written 60.0 because a plain 60 would be an int. String literals are stored as
    // QString, decoded from UTF-8.
    void conversions_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("expected");

        QTest::newRow("60 RPM in Hz") << 60.0 << "RPM" << "Hz" << 1.0;
        QTest::newRow("1 Hz in RPM") << 1.0 << "Hz" << "RPM" << 60.0;
        QTest::newRow("3000 RPM in Hz") << 3000.0 << "RPM" << "Hz" << 50.0;
        QTest::newRow("GHz in MHz") << 1.0 << "GHz" << "MHz" << 1000.0;
        // The two symbols differ only in case: 1e-3 / 1e6 = 1e-9. A look-up that ignored case
        // would mix up units a factor of 1e9 apart.
        QTest::newRow("mHz in MHz") << 1.0 << "mHz" << "MHz" << 1e-9;
        // An empty target name asks for the category's default unit: 2.5 * 1e3 = 2500 Hz.
        QTest::newRow("to the default") << 2.5 << "kHz" << "" << 2500.0;
    }

    void conversions()
    {
        QFETCH(double, amount);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, expected);
        UnitCategory frequency = Converter().category(FrequencyCategory);
        const Value result = frequency.convert(Value(amount, frequency.unit(from)), to);
        // The result must also carry the target unit; a right number labelled with the source unit
        // fails here.
        QCOMPARE(result.unit(), to.isEmpty() ? frequency.defaultUnit() : frequency.unit(to));
        // QCOMPARE accepts doubles that differ by about one part in 1e12, too loose for expected
        // values written to the last digit.
        TAVRIM_COMPARE_EXACT(result.number(), expected);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        QTest::newRow("MHz") << "MHz" << int(Megahertz);
        QTest::newRow("mHz") << "mHz" << int(Millihertz);
        // Matches no listed spelling. With MHz and mHz both in use there is no sound guess, so the
        // answer is InvalidUnit.
        QTest::newRow("MHZ") << "MHZ" << int(InvalidUnit);
        QTest::newRow("hz") << "hz" << int(InvalidUnit);
        QTest::newRow("RPM") << "RPM" << int(RevolutionPerMinute);
        QTest::newRow("rpm") << "rpm" << int(InvalidUnit);
        QTest::newRow("singular name") << "revolution per minute" << int(RevolutionPerMinute);
        QTest::newRow("micro sign") << "\u00b5Hz" << int(Microhertz);
        QTest::newRow("uHz") << "uHz" << int(Microhertz);
        // U+03BC looks like U+00B5 in most fonts but is another code point, and names are not
        // normalized before the look-up.
        QTest::newRow("Greek mu is not the micro sign") << "\u03bcHz" << int(InvalidUnit);
        QTest::newRow("daHz") << "daHz" << int(Decahertz);
        QTest::newRow("hertzes") << "hertzes" << int(InvalidUnit);
    }

    void lookups()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        // An unknown name still yields a Unit whose id can be read, so no check is needed before
        // id(). The casts match the int column.
        QCOMPARE(int(Converter().category(FrequencyCategory).unit(name).id()), id);
    }
};

QTEST_GUILESS_MAIN(TestFrequency)
#include "tst_frequency.moc"
