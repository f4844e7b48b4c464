#include "cataloguecheck.h"
#include "conversiontable.h"
#include "lookuptable.h"

#include <Tavrim/converter.h>

#include <QtTest>

#include <limits>

using namespace Tavrim;
using namespace CatalogueCheck;

class TestPower : public QObject
{
    Q_OBJECT

private slots:
    void catalogue()
    {
        // In registration order; multipliers are watts, for the decibel units
        // the reference power, checked apart.
        verifyCategory(PowerCategory, {
        {Yottawatt, "YW", 1e24, Plain, "yottawatts", "yottawatt;yottawatts;YW", "%1 yottawatts", "%1 yottawatt", "%1 yottawatts"},
        {Zettawatt, "ZW", 1e21, Plain, "zettawatts", "zettawatt;zettawatts;ZW", "%1 zettawatts", "%1 zettawatt", "%1 zettawatts"},
        {Exawatt, "EW", 1e18, Plain, "exawatts", "exawatt;exawatts;EW", "%1 exawatts", "%1 exawatt", "%1 exawatts"},
        {Petawatt, "PW", 1e15, Plain, "petawatts", "petawatt;petawatts;PW", "%1 petawatts", "%1 petawatt", "%1 petawatts"},
        {Terawatt, "TW", 1e12, Plain, "terawatts", "terawatt;terawatts;TW", "%1 terawatts", "%1 terawatt", "%1 terawatts"},
        {Gigawatt, "GW", 1e9, Plain, "gigawatts", "gigawatt;gigawatts;GW", "%1 gigawatts", "%1 gigawatt", "%1 gigawatts"},
        {Megawatt, "MW", 1e6, Plain, "megawatts", "megawatt;megawatts;MW", "%1 megawatts", "%1 megawatt", "%1 megawatts"},
        {Kilowatt, "kW", 1e3, Common, "kilowatts", "kilowatt;kilowatts;kW", "%1 kilowatts", "%1 kilowatt", "%1 kilowatts"},
        {Hectowatt, "hW", 1e2, Plain, "hectowatts", "hectowatt;hectowatts;hW", "%1 hectowatts", "%1 hectowatt", "%1 hectowatts"},
        {Decawatt, "daW", 1e1, Plain, "decawatts", "decawatt;decawatts;daW", "%1 decawatts", "%1 decawatt", "%1 decawatts"},
        {Watt, "W", 1e0, Default, "watts", "watt;watts;W", "%1 watts", "%1 watt", "%1 watts"},
        {Deciwatt, "dW", 1e-1, Plain, "deciwatts", "deciwatt;deciwatts;dW", "%1 deciwatts", "%1 deciwatt", "%1 deciwatts"},
        {Centiwatt, "cW", 1e-2, Plain, "centiwatts", "centiwatt;centiwatts;cW", "%1 centiwatts", "%1 centiwatt", "%1 centiwatts"},
        {Milliwatt, "mW", 1e-3, Plain, "milliwatts", "milliwatt;milliwatts;mW", "%1 milliwatts", "%1 milliwatt", "%1 milliwatts"},
        {Microwatt, "µW", 1e-6, Plain, "microwatts", "microwatt;microwatts;µW;uW", "%1 microwatts", "%1 microwatt", "%1 microwatts"},
        {Nanowatt, "nW", 1e-9, Plain, "nanowatts", "nanowatt;nanowatts;nW", "%1 nanowatts", "%1 nanowatt", "%1 nanowatts"},
        {Picowatt, "pW", 1e-12, Plain, "picowatts", "picowatt;picowatts;pW", "%1 picowatts", "%1 picowatt", "%1 picowatts"},
        {Femtowatt, "fW", 1e-15, Plain, "femtowatts", "femtowatt;femtowatts;fW", "%1 femtowatts", "%1 femtowatt", "%1 femtowatts"},
        {Attowatt, "aW", 1e-18, Plain, "attowatts", "attowatt;attowatts;aW", "%1 attowatts", "%1 attowatt", "%1 attowatts"},
        {Zeptowatt, "zW", 1e-21, Plain, "zeptowatts", "zeptowatt;zeptowatts;zW", "%1 zeptowatts", "%1 zeptowatt", "%1 zeptowatts"},
        {Yoctowatt, "yW", 1e-24, Plain, "yoctowatts", "yoctowatt;yoctowatts;yW", "%1 yoctowatts", "%1 yoctowatt", "%1 yoctowatts"},
        {Horsepower, "hp", 735.49875, Common, "horsepowers", "horsepower;horsepowers;hp", "%1 horsepowers", "%1 horsepower", "%1 horsepowers"},
        {DecibelKilowatt, "dBk", 1000, Plain, "decibel kilowatts", "dBk;dBkW;dB(kW)", "%1 decibel kilowatts", "%1 decibel kilowatt", "%1 decibel kilowatts", false},
        {DecibelWatt, "dBW", 1, Plain, "decibel watts", "dBW;dB(W)", "%1 decibel watts", "%1 decibel watt", "%1 decibel watts", false},
        {DecibelMilliwatt, "dBm", 0.001, Common, "decibel milliwatts", "dBm;dBmW;dB(mW)", "%1 decibel milliwatts", "%1 decibel milliwatt", "%1 decibel milliwatts", false},
        {DecibelMicrowatt, "dBµW", 1e-6, Plain, "decibel microwatts", "dBuW;dBµW;dB(uW);dB(µW)", "%1 decibel microwatts", "%1 decibel microwatt", "%1 decibel microwatts", false},
        {MechanicalHorsepower, "hp(I)", 745.6998715822702, Plain, "mechanical horsepower", "mechanical horsepower;hp(I);bhp;imperial horsepower", "%1 mechanical horsepower", "%1 mechanical horsepower", "%1 mechanical horsepower"},
        {ElectricHorsepower, "hp(E)", 746.0, Plain, "electric horsepower", "electric horsepower;hp(E)", "%1 electric horsepower", "%1 electric horsepower", "%1 electric horsepower"},
        {BtuPerHour, "Btu/h", 0.2930710701722222, Plain, "Btu per hour", "Btu per hour;Btus per hour;Btu/h;BTU/h;Btu/hr;BTU/hr", "%1 Btu per hour", "%1 Btu per hour", "%1 Btu per hour"},
        {TonOfRefrigeration, "TR", 3516.8528420666667, Plain, "tons of refrigeration", "ton of refrigeration;tons of refrigeration;TR;RT", "%1 tons of refrigeration", "%1 ton of refrigeration", "%1 tons of refrigeration"},
        });
    }

    void category()
    {
        const UnitCategory power = Converter().category(PowerCategory);
        QCOMPARE(power.name(), QStringLiteral("Power"));
        QCOMPARE(power.description(), QStringLiteral("Power"));
        QCOMPARE(power.defaultUnit().id(), Watt);
        QCOMPARE(power.units().size(), 30);
    }

    void decibels_data()
    {
        // The id is stored as int, and decibels() casts it back to UnitId, so the column and the
        // QFETCH there must keep the same type.
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("watts");

        // A level of 0 is the reference power.
        QTest::newRow("0 dBk") << int(DecibelKilowatt) << 0.0 << 1000.0;
        // The power is the reference times 10^(level / 10), so at level 0 the factor is 1 and the
        // catalogue multiplier itself comes out.
        QTest::newRow("0 dBW") << int(DecibelWatt) << 0.0 << 1.0;
        QTest::newRow("0 dBm") << int(DecibelMilliwatt) << 0.0 << 0.001;
        QTest::newRow("0 dBµW") << int(DecibelMicrowatt) << 0.0 << 1e-6;
        // 0.001 × 10^(30 / 10) = 1 W.
        QTest::newRow("30 dBm") << int(DecibelMilliwatt) << 30.0 << 1.0;
        // 1000 × 10^(20 / 10) = 100000 W. A factor of 20 in place of 10, as used for field
        // amplitudes, would give 10000.
        QTest::newRow("20 dBk") << int(DecibelKilowatt) << 20.0 << 100000.0;
        // Negative levels are ordinary values below the reference: 1 × 10^(-10 / 10) = 0.1 W.
        QTest::newRow("-10 dBW") << int(DecibelWatt) << -10.0 << 0.1;
        // 10 to the power of minus infinity is 0, so this level stands for no power at all. The 0
        // W rows in conversions_data() check the opposite direction.
        QTest::newRow("minus infinity") << int(DecibelWatt)
                                        << -std::numeric_limits<double>::infinity() << 0.0;
    }

    void decibels()
    {
        QFETCH(int, id);
        QFETCH(double, level);
        QFETCH(double, watts);
        // The Converter is a temporary that is gone after this statement, so the Unit it hands out
        // has to stay usable without it.
        const Unit unit = Converter().category(PowerCategory).unit(UnitId(id));
        TAVRIM_COMPARE_EXACT(unit.toDefault(level), watts);
    }

    void conversions_data()
    {
        ConversionTable::addColumns();

        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("30 dBm in W") << 30.0 << "dBm" << "W" << 1.0;
        QTest::newRow("20 dBk in W") << 20.0 << "dBk" << "W" << 100000.0;
        QTest::newRow("100 W in dBW") << 100.0 << "W" << "dBW" << 20.0;
        // By the natural logarithm, not exactly 30.
        QTest::newRow("1 W in dBm") << 1.0 << "W" << "dBm" << 29.999999999999996;
        QTest::newRow("1 mW in dBµW") << 1.0 << "mW" << "dBµW" << 29.999999999999996;
        QTest::newRow("0.5 W in dBm") << 0.5 << "W" << "dBm" << 26.989700043360184;
        QTest::newRow("0 dBW in dBm, through 1 W") << 0.0 << "dBW" << "dBm" << 29.999999999999996;
        QTest::newRow("1 hp in W") << 1.0 << "hp" << "W" << 735.49875;
        QTest::newRow("1 kW in hp") << 1.0 << "kW" << "hp" << 1.3596216173039044;
        QTest::newRow("0 W in dBk") << 0.0 << "W" << "dBk" << -infinity;
        QTest::newRow("0 W in dBW") << 0.0 << "W" << "dBW" << -infinity;
        QTest::newRow("0 W in dBm") << 0.0 << "W" << "dBm" << -infinity;
        QTest::newRow("0 W in dBµW") << 0.0 << "W" << "dBµW" << -infinity;
        QTest::newRow("negative power in dBm") << -1.0 << "W" << "dBm" << qQNaN();
        QTest::newRow("to the default") << 2.5 << "kW" << "" << 2500.0;
    }

    void conversions()
    {
        // A NaN level makes the value invalid; an infinite one does not.
        ConversionTable::verifyInCategory(PowerCategory, ConversionTable::ValidUnlessNaN);
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        // The symbol and the longer spellings of a decibel unit must lead to one id, so these rows
        // go through the synonyms of the catalogue.
        QTest::newRow("dBk") << "dBk" << int(DecibelKilowatt);
        QTest::newRow("dBkW") << "dBkW" << int(DecibelKilowatt);
        QTest::newRow("dB(kW)") << "dB(kW)" << int(DecibelKilowatt);
        QTest::newRow("dB(W)") << "dB(W)" << int(DecibelWatt);
        QTest::newRow("dBmW") << "dBmW" << int(DecibelMilliwatt);
        QTest::newRow("dB(mW)") << "dB(mW)" << int(DecibelMilliwatt);
        QTest::newRow("dBuW") << "dBuW" << int(DecibelMicrowatt);
        QTest::newRow("dB(uW)") << "dB(uW)" << int(DecibelMicrowatt);
        // The escape fixes the character as U+00B5, the micro sign, however an editor may show or
        // replace it.
        QTest::newRow("dBµW") << "dB\u00b5W" << int(DecibelMicrowatt);
        QTest::newRow("dB(µW)") << "dB(\u00b5W)" << int(DecibelMicrowatt);
        // Names are matched with their case, and there is no fallback to "dBm" for this spelling
        // or the next.
        QTest::newRow("DBM") << "DBM" << int(InvalidUnit);
        QTest::newRow("dbm") << "dbm" << int(InvalidUnit);
        // Case is what separates this from the next row: MW is 1e6 W and mW is 1e-3 W, so ignoring
        // it would be wrong by a factor of 1e9.
        QTest::newRow("MW") << "MW" << int(Megawatt);
        QTest::newRow("mW") << "mW" << int(Milliwatt);
        QTest::newRow("uW") << "uW" << int(Microwatt);
        QTest::newRow("Greek mu is not the micro sign") << "\u03bcW" << int(InvalidUnit);
        QTest::newRow("daW") << "daW" << int(Decawatt);
        QTest::newRow("hp") << "hp" << int(Horsepower);
        QTest::newRow("HP") << "HP" << int(InvalidUnit);
    }

    void lookups()
    {
        LookupTable::verifyInCategory(PowerCategory);
    }
};

QTEST_GUILESS_MAIN(TestPower)
#include "tst_power.moc"
