// Conversion: resolved once, applied to amounts and arrays. Every kind is
// checked against hand-worked values and against Value, within the bounds
// the reference states; the currency cases serve their rates from a local
// feed server.

#include "exactcompare.h"
#include "feedserver.h"
#include "ratefixture.h"

#include "core/conversion_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <Tavrim/conversion.h>
#include <Tavrim/converter.h>

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using namespace Tavrim;

namespace
{

// The distance of two doubles in units in the last place of scale (which
// is at least as large as both): 0 for equal numbers, both NaN, or the same
// infinity.
double ulpsApart(double a, double b, double scale)
{
    if (a == b || (std::isnan(a) && std::isnan(b)))
        return 0;
    if (!std::isfinite(a) || !std::isfinite(b))
        return std::numeric_limits<double>::infinity();
    scale = std::fabs(scale);
    const double ulp = std::nextafter(scale, std::numeric_limits<double>::infinity()) - scale;
    return std::fabs(a - b) / ulp;
}

// Whether long double arithmetic has more digits than double at run time.
// valgrind computes it in 64 bits, as the double of a platform whose long
// double is one: the temperatures' composite offsets are then within the
// bound the reference states, not the decimals themselves.
bool longDoubleIsExtended()
{
    volatile long double one = 1;
    volatile long double tiny = 1e-17L;
    return one + tiny != one;
}

double valueResult(double amount, const Unit &from, const Unit &to)
{
    return Value(amount, from).convertTo(to).number();
}

QByteArray rateFeed(const char *usd, const char *jpy)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                      "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                      "<Cube><Cube time='2026-05-28'>\n<Cube currency='USD' rate='")
        + usd + "'/><Cube currency='JPY' rate='" + jpy
        + "'/>\n</Cube></Cube>\n</gesmes:Envelope>\n";
}

// A unit defined by a division, as a currency whose legal rate is given per
// euro: 1 EUR = 1.95583 DEM, an amount in it is amount / 1.95583 euros.
class PerEuroUnitPrivate final : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;
    double toDefault(double value) const override { return value / unitMultiplier(); }
    double fromDefault(double value) const override { return value * unitMultiplier(); }
    LinearMap linearMap() const override { return LinearMap::dividedBy(unitMultiplier()); }
};

// The amounts every pair is converted with: signs, zero, fractions that no
// double holds exactly, and magnitudes from 1e-9 to 1e12.
const double amounts[] = {0, -0.0, 1, -1, 12, 0.1, -3.75, 2.5e-9, 123456.789, -98765.4321,
                          1e12, 7.0 / 3, 299792458, 0.015625};

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

    FeedServer server;
    QTemporaryDir dataHome;
    CatalogueRates catalogue;

    void makeCacheOlder()
    {
        // A refresh that allows no age is due once the file is a second old.
        QFile file(RateFeed::cacheFilePath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-10),
                                 QFileDevice::FileModificationTime));
    }

    void serveRates(const char *usd, const char *jpy)
    {
        server.setResponse({"200 OK", rateFeed(usd, jpy)});
        if (QFile::exists(RateFeed::cacheFilePath()))
            makeCacheOlder();
        Converter().category(CurrencyCategory).syncConversionTable(std::chrono::seconds(0));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dataHome.isValid());
        useLocalFeed(dataHome, server.url(), std::chrono::seconds(5));
        catalogue = CatalogueRates::record();
        // Without downloads and a cache, each currency conversion says so.
        QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim.info=false"));
        // Downloads only in the currency cases, which allow them.
        qputenv("QUOR5ZELMAR_NO_DOWNLOAD", "1");
    }

    void cleanup()
    {
        qputenv("QUOR5ZELMAR_NO_DOWNLOAD", "1");
    }

    // Hand-worked results of every kind; maxUlps is how far the result may
    // be from the decimal worked out by hand, as a double.
    void handWorked_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("maxUlps");

        // The international mile is 1.609344 km, the inch 2.54 cm, the pound
        // 0.45359237 kg (NIST SP 811, B.8).
        QTest::newRow("km mi") << "km" << "mi" << 12.0 << 7.456454306848007 << 1.0;
        QTest::newRow("mi km") << "mi" << "km" << 26.2 << 42.1648128 << 1.0;
        QTest::newRow("in cm") << "in" << "cm" << 12.0 << 30.48 << 1.0;
        QTest::newRow("lb kg") << "lb" << "kg" << 100.0 << 45.359237 << 1.0;
        QTest::newRow("km m") << "km" << "m" << 1.5 << 1500.0 << 0.0;
        QTest::newRow("m km") << "m" << "km" << 1500.0 << 1.5 << 0.0;
        QTest::newRow("m km, a tenth") << "m" << "km" << 100.0 << 0.1 << 0.0;
        QTest::newRow("MiB kB") << "MiB" << "kB" << 12.0 << 12582.912 << 1.0;
        QTest::newRow("rad deg") << "rad" << "°" << 3.141592653589793 << 180.0 << 1.0;
        // Temperatures: °F = °C × 9/5 + 32, K = °C + 273.15 (SI Brochure,
        // NIST SP 811 B.8).
        QTest::newRow("°C °F, boiling") << "°C" << "°F" << 100.0 << 212.0 << 0.0;
        QTest::newRow("°C °F, 12") << "°C" << "°F" << 12.0 << 53.6 << 1.0;
        QTest::newRow("°C °F, -40") << "°C" << "°F" << -40.0 << -40.0 << 0.0;
        QTest::newRow("°C °F, freezing") << "°C" << "°F" << 0.0 << 32.0 << 0.0;
        QTest::newRow("°F °C, body") << "°F" << "°C" << 98.6 << 37.0 << 2.0;
        QTest::newRow("K °C") << "K" << "°C" << 0.0 << -273.15 << 0.0;
        QTest::newRow("°C K") << "°C" << "K" << 25.0 << 298.15 << 1.0;
        QTest::newRow("°Ré °C") << "°Ré" << "°C" << 80.0 << 100.0 << 1.0;
        QTest::newRow("°De °C") << "°De" << "°C" << 150.0 << 0.0 << 0.0;
        // Formulas: 10 l/100 km is 100 / 10 km per liter, and 100 km per
        // 10 l in miles per U.S. gallon, 100 × 3.785411784 / 1.609344 / 10;
        // 30 dBm is 10^3 mW.
        QTest::newRow("l/100 km kmpl") << "l/100 km" << "kmpl" << 10.0 << 10.0 << 0.0;
        QTest::newRow("l/100 km mpg") << "l/100 km" << "mpg" << 10.0 << 23.521458333333333 << 1.0;
        QTest::newRow("mpg kmpl") << "mpg" << "kmpl" << 23.521458333333333 << 10.0 << 2.0;
        QTest::newRow("dBm W") << "dBm" << "W" << 30.0 << 1.0 << 1.0;
        // The kuna's conversion rate: 1 EUR = 7.5345 HRK (Council
        // Regulation (EU) 2022/1208).
        QTest::newRow("HRK EUR") << "HRK" << "EUR" << 7.5345 << 1.0 << 1.0;
        QTest::newRow("EUR HRK") << "EUR" << "HRK" << 100.0 << 753.45 << 2.0;
        // The Belgian franc's: 1 EUR = 40.3399 BEF, and 1 EUR = 1.95583 DEM
        // (Council Regulation (EC) No 2866/98); between two of them through
        // the euro, 40.3399 / 1.95583 BEF a mark.
        QTest::newRow("BEF EUR") << "BEF" << "EUR" << 1e6 << 24789.352477323942 << 1.0;
        QTest::newRow("EUR BEF") << "EUR" << "BEF" << 1.0 << 40.3399 << 0.0;
        QTest::newRow("DEM BEF") << "DEM" << "BEF" << 1.0 << 20.625463358267336 << 2.0;
    }

    void handWorked()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, amount);
        QFETCH(double, expected);
        QFETCH(double, maxUlps);
        const Conversion conversion(from, to);
        QVERIFY(conversion.isValid());
        QCOMPARE(conversion.sourceUnit(), Converter().unit(from));
        QCOMPARE(conversion.targetUnit(), Converter().unit(to));
        const double result = conversion.convert(amount);
        double scale = expected == 0 ? 1 : expected;
        if (!longDoubleIsExtended() && conversion.sourceUnit().categoryId() == TemperatureCategory) {
            // The bound of the reference: 4 ulps of the largest of the
            // amount, the result and the amount in kelvins.
            scale = std::max({std::fabs(amount), std::fabs(expected), 500.0});
            maxUlps = std::max(maxUlps, 4.0);
        }
        QVERIFY2(ulpsApart(result, expected, scale) <= maxUlps,
                 qPrintable(QStringLiteral("%1, expected %2").arg(result, 0, 'g', 17)
                                .arg(expected, 0, 'g', 17)));
        TAVRIM_COMPARE_EXACT(conversion(amount), result);
    }

    // Where Value's conversion is one rounded operation, or a formula, the
    // results are Value's to the last bit.
    void equalToValue_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("into the default unit, a factor") << "mi" << "m";
        QTest::newRow("out of the default unit, a division") << "m" << "mi";
        QTest::newRow("out of the default unit, a power of two") << "bit" << "MiB";
        QTest::newRow("kelvins into Celsius") << "K" << "°C";
        QTest::newRow("Celsius into kelvins") << "°C" << "K";
        QTest::newRow("reciprocal") << "mpg" << "l/100 km";
        QTest::newRow("two reciprocals") << "mpg" << "mpg (imperial)";
        QTest::newRow("decibels") << "dBm" << "dBW";
        QTest::newRow("Beaufort") << "Bft" << "km/h";
        QTest::newRow("photon") << "nm" << "eV";
        QTest::newRow("euros into a fixed rate") << "EUR" << "DEM";
        QTest::newRow("a fixed rate into euros") << "DEM" << "EUR";
    }

    void equalToValue()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        const Conversion conversion(from, to);
        QVERIFY(conversion.isValid());
        const Unit source = conversion.sourceUnit();
        const Unit target = conversion.targetUnit();
        for (double amount : amounts) {
            const double expected = valueResult(amount, source, target);
            const double result = conversion.convert(amount);
            QVERIFY2(result == expected || (std::isnan(result) && std::isnan(expected)),
                     qPrintable(QStringLiteral("%1: %2, Value gives %3")
                                    .arg(amount)
                                    .arg(result, 0, 'g', 17)
                                    .arg(expected, 0, 'g', 17)));
            QCOMPARE(std::signbit(result), std::signbit(expected));
        }
    }

    // Every pair of units of every category, within the stated bounds: 4
    // ulps of the result, and for the temperatures of the largest of the
    // amount, the result and the amount in kelvins.
    void everyPairWithinBound()
    {
        const Converter converter;
        const Unit kelvin = converter.unit(Kelvin);
        int pairs = 0;
        int apartAtAll = 0;
        int checked = 0;
        double worst = 0;
        double worstTemperature = 0;
        for (const UnitCategory &category : converter.categories()) {
            const bool temperature = category.id() == TemperatureCategory;
            const QList<Unit> units = category.units();
            for (const Unit &from : units) {
                for (const Unit &to : units) {
                    const Conversion conversion(from, to);
                    QVERIFY(conversion.isValid());
                    ++pairs;
                    for (double amount : amounts) {
                        const double expected = valueResult(amount, from, to);
                        const double result = conversion.convert(amount);
                        double scale = expected;
                        if (temperature) {
                            scale = std::max({std::fabs(amount), std::fabs(expected),
                                              std::fabs(from.toDefault(amount)),
                                              kelvin.fromDefault(0) + 1});
                        }
                        const double apart = ulpsApart(result, expected, scale);
                        double &kept = temperature ? worstTemperature : worst;
                        kept = std::max(kept, apart);
                        ++checked;
                        if (apart > 0)
                            ++apartAtAll;
                        QVERIFY2(apart <= 4,
                                 qPrintable(QStringLiteral("%1 %2 in %3: %4, Value gives %5")
                                                .arg(amount)
                                                .arg(from.symbol(), to.symbol())
                                                .arg(result, 0, 'g', 17)
                                                .arg(expected, 0, 'g', 17)));
                    }
                }
            }
        }
        QVERIFY(pairs > 5000);
        qInfo("%d pairs, %d of %d results not Value's; at most %g ulps from Value, %g for the "
              "temperatures",
              pairs, apartAtAll, checked, worst, worstTemperature);
    }

    void nullAndInvalid()
    {
        const Conversion null;
        QVERIFY(!null.isValid());
        QVERIFY(null.sourceUnit().isNull());
        QVERIFY(std::isnan(null.convert(1)));
        double buffer[3] = {1, 2, 3};
        null.convert(buffer, buffer, 3);
        QVERIFY(std::isnan(buffer[0]) && std::isnan(buffer[2]));

        QVERIFY(!Conversion(QStringLiteral("km"), QStringLiteral("kg")).isValid());
        QVERIFY(!Conversion(QStringLiteral("parsec-ish"), QStringLiteral("km")).isValid());
        QVERIFY(!Conversion(QStringLiteral("km"), QStringLiteral("parsec-ish")).isValid());
        QVERIFY(!Conversion(Unit(), Converter().unit(Meter)).isValid());
        QVERIFY(!Conversion(Kilometer, Kilogram).isValid());
        QVERIFY(Conversion(Kilometer, Mile).isValid());
        TAVRIM_COMPARE_EXACT(Conversion(Kilometer, Mile).convert(12),
                             Conversion(QStringLiteral("km"), QStringLiteral("mi")).convert(12));
    }

    // The pair decides the category, as Converter::units() lists a name's
    // units: "N" is the degree Newton and the newton.
    void namesPair()
    {
        const Conversion temperature(QStringLiteral("N"), QStringLiteral("°C"));
        QCOMPARE(temperature.sourceUnit().categoryId(), TemperatureCategory);
        // 33 °N is the boiling point of water.
        QVERIFY(ulpsApart(temperature.convert(33), 100, 100) <= 1);
        // Mass knows "N" too (a weight), but not the dyne, 1e-5 N.
        const Conversion force(QStringLiteral("N"), QStringLiteral("dyn"));
        QCOMPARE(force.sourceUnit().categoryId(), ForceCategory);
        QVERIFY(ulpsApart(force.convert(3), 300000, 300000) <= 1);
        // No target: the default unit of the first category.
        const Conversion toDefault(QStringLiteral("km"), QString());
        QCOMPARE(toDefault.targetUnit(), Converter().unit(Meter));
    }

    // The arrays give convert() of each amount, for every operation, in
    // place and from one buffer into another, and write nothing beyond.
    void arrays_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("count");
        const struct {
            const char *from;
            const char *to;
            const char *kind;
        } pairs[] = {
            {"km", "mi", "factor"},
            {"°C", "°F", "offset"},
            {"m", "km", "division"},
            {"mpg", "l/100 km", "formula"},
        };
        for (const auto &pair : pairs) {
            for (int count : {0, 1, 2, 7, 1000001}) {
                QTest::addRow("%s, %d", pair.kind, count)
                    << QString::fromUtf8(pair.from) << QString::fromUtf8(pair.to) << count;
            }
        }
    }

    void arrays()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, count);
        const Conversion conversion(from, to);
        std::vector<double> input(size_t(count) + 1);
        for (int i = 0; i < count; ++i)
            input[size_t(i)] = (i % 2 ? -1 : 1) * (i * 0.37 + 1.0 / 3);
        const double guard = 424242;
        input[size_t(count)] = guard;

        std::vector<double> output(size_t(count) + 1, guard);
        conversion.convert(input.data(), output.data(), count);
        std::vector<double> inPlace = input;
        conversion.convert(inPlace.data(), inPlace.data(), count);
        for (int i = 0; i < count; ++i) {
            const double expected = conversion.convert(input[size_t(i)]);
            if (output[size_t(i)] != expected || inPlace[size_t(i)] != expected)
                QFAIL(qPrintable(QStringLiteral("amount %1 of %2").arg(i).arg(count)));
        }
        TAVRIM_COMPARE_EXACT(output[size_t(count)], guard);
        TAVRIM_COMPARE_EXACT(inPlace[size_t(count)], guard);
    }

    // Qt's container: one that is not shared is converted in place, a
    // shared one is left as it was.
    void container()
    {
        const Conversion conversion(QStringLiteral("km"), QStringLiteral("m"));
        QVector<double> amounts{1, 2.5, -3, 0.125, 7};
        const QVector<double> kept = amounts;
        const QVector<double> converted = conversion.convert(amounts);
        QCOMPARE(converted, (QVector<double>{1000, 2500, -3000, 125, 7000}));
        QCOMPARE(amounts, kept);

        QVector<double> owned = amounts;
        owned.detach();
        const double *data = owned.constData();
        const QVector<double> moved = conversion.convert(std::move(owned));
        QCOMPARE(moved.constData(), data);
        QCOMPARE(moved, converted);
        QVERIFY(conversion.convert(QVector<double>()).isEmpty());
    }

    // A copy converts as the conversion it copies (the values themselves
    // are handWorked's).
    void copies()
    {
        const Conversion original(QStringLiteral("°C"), QStringLiteral("°F"));
        Conversion a(QStringLiteral("°C"), QStringLiteral("°F"));
        const Conversion b = a;
        Conversion c;
        c = b;
        TAVRIM_COMPARE_EXACT(c.convert(100), original.convert(100));
        Conversion d(std::move(a));
        TAVRIM_COMPARE_EXACT(d.convert(100), original.convert(100));
        QVERIFY(!a.isValid());
        c.swap(a);
        QVERIFY(!c.isValid());
        TAVRIM_COMPARE_EXACT(a.convert(-40), original.convert(-40));
        QCOMPARE(a.targetUnit(), Converter().unit(Fahrenheit));
    }

    // Eight threads convert with one conversion and with their own copies
    // and resolutions, single amounts and arrays, and get what one thread
    // gets.
    void threads()
    {
        const Conversion shared(QStringLiteral("°C"), QStringLiteral("°F"));
        std::vector<double> input(4099);
        for (size_t i = 0; i < input.size(); ++i)
            input[i] = double(i) * 0.25 - 300;
        std::vector<double> expected(input.size());
        shared.convert(input.data(), expected.data(), qsizetype(input.size()));

        std::atomic<int> wrong{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < 8; ++t) {
            workers.emplace_back([&, t] {
                const Conversion own = t % 2 ? shared
                                             : Conversion(QStringLiteral("°C"), QStringLiteral("°F"));
                std::vector<double> output(input.size());
                for (int round = 0; round < 200; ++round) {
                    own.convert(input.data(), output.data(), qsizetype(output.size()));
                    if (output != expected)
                        wrong.fetch_add(1);
                    for (size_t i = size_t(round); i < input.size(); i += 97) {
                        if (shared.convert(input[i]) != expected[i] || own(input[i]) != expected[i])
                            wrong.fetch_add(1);
                    }
                }
            });
        }
        for (auto &worker : workers)
            worker.join();
        QCOMPARE(wrong.load(), 0);
    }

    // A unit defined by a division converts by that division into its
    // category's default unit, as Value does, and by multiplying out of it.
    void definedByDivision()
    {
        UnitCategory category = UnitCategoryPrivate::handle(new UnitCategoryPrivate(
            CategoryId(9001), QStringLiteral("Money"), QStringLiteral("Money")));
        const TranslatableText none;
        const Unit euro = UnitPrivate::handle(new UnitPrivate(
            CategoryId(9001), UnitId(90001), 1, QStringLiteral("EUR"), QStringLiteral("euro"),
            QStringLiteral("EUR"), none, none, none));
        const Unit mark = UnitPrivate::handle(new PerEuroUnitPrivate(
            CategoryId(9001), UnitId(90002), 1.95583, QStringLiteral("DEM"),
            QStringLiteral("mark"), QStringLiteral("DEM"), none, none, none));
        const Unit franc = UnitPrivate::handle(new PerEuroUnitPrivate(
            CategoryId(9001), UnitId(90003), 6.55957, QStringLiteral("FRF"),
            QStringLiteral("franc"), QStringLiteral("FRF"), none, none, none));
        category.addDefaultUnit(euro);
        category.addUnit(mark);
        category.addUnit(franc);

        // 1,000,000 DEM are 1,000,000 / 1.95583 EUR, to the last bit.
        const Conversion intoEuros(mark, euro);
        TAVRIM_COMPARE_EXACT(intoEuros.convert(1000000), 1000000 / 1.95583);
        TAVRIM_COMPARE_EXACT(intoEuros.convert(1.95583), 1);
        const Conversion fromEuros(euro, mark);
        TAVRIM_COMPARE_EXACT(fromEuros.convert(100), 195.583);
        // Between two of them, through the euro: 1 DEM is 6.55957 / 1.95583 FRF.
        const Conversion crossed(mark, franc);
        QVERIFY(ulpsApart(crossed.convert(1), 6.55957 / 1.95583, 6.55957 / 1.95583) <= 1);
        for (double amount : amounts) {
            TAVRIM_COMPARE_EXACT(intoEuros.convert(amount), valueResult(amount, mark, euro));
            TAVRIM_COMPARE_EXACT(fromEuros.convert(amount), valueResult(amount, euro, mark));
            QVERIFY(ulpsApart(crossed.convert(amount), valueResult(amount, mark, franc),
                              valueResult(amount, mark, franc))
                    <= 4);
        }
        double buffer[] = {1.95583, 3.91166, 0};
        intoEuros.convert(buffer, buffer, 3);
        TAVRIM_COMPARE_EXACT(buffer[0], 1);
        TAVRIM_COMPARE_EXACT(buffer[1], 2);
        TAVRIM_COMPARE_EXACT(buffer[2], 0);
    }

    // A currency conversion keeps the rates it was made with; resolving
    // again takes the new ones.
    void currencySnapshot()
    {
        QFile::remove(RateFeed::cacheFilePath());
        catalogue.restore();
        // No rate yet, downloads off: NaN, as Value gives.
        QVERIFY(std::isnan(Conversion(QStringLiteral("EUR"), QStringLiteral("USD")).convert(10)));
        qunsetenv("QUOR5ZELMAR_NO_DOWNLOAD");

        // 1 EUR = 1.25 USD = 100 JPY: 10 EUR are 12.5 USD, 1 USD 80 JPY.
        server.setResponse({"200 OK", rateFeed("1.25", "100")});
        const Conversion eurUsd(QStringLiteral("EUR"), QStringLiteral("USD"));
        const Conversion usdJpy(QStringLiteral("USD"), QStringLiteral("JPY"));
        TAVRIM_COMPARE_EXACT(eurUsd.convert(10), 12.5);
        QVERIFY(ulpsApart(usdJpy.convert(1), 80, 80) <= 1);

        // 1 EUR = 2 USD = 300 JPY now: 1 USD is 150 JPY.
        serveRates("2", "300");
        TAVRIM_COMPARE_EXACT(Value(10, QStringLiteral("EUR")).convertTo(QStringLiteral("USD")).number(),
                             20);
        TAVRIM_COMPARE_EXACT(eurUsd.convert(10), 12.5);
        QVERIFY(ulpsApart(usdJpy.convert(1), 80, 80) <= 1);
        double column[] = {10, 20};
        eurUsd.convert(column, column, 2);
        TAVRIM_COMPARE_EXACT(column[1], 25);

        TAVRIM_COMPARE_EXACT(Conversion(QStringLiteral("EUR"), QStringLiteral("USD")).convert(10),
                             20);
        QVERIFY(ulpsApart(Conversion(QStringLiteral("USD"), QStringLiteral("JPY")).convert(1), 150,
                          150)
                <= 1);
    }

    // Conversions resolved while the table is replaced again and again take
    // both rates from one table: 1 USD is 80 or 150 JPY, never 240 (the
    // first table's dollar with the second's yen) or 50.
    void currencySnapshotNeverTorn()
    {
        catalogue.restore();
        qunsetenv("QUOR5ZELMAR_NO_DOWNLOAD");
        serveRates("1.25", "100");
        std::atomic<bool> done{false};
        std::atomic<int> wrong{0};
        std::atomic<long> resolved{0};
        std::vector<std::thread> workers;
        for (int i = 0; i < 4; ++i) {
            workers.emplace_back([&] {
                while (!done.load()) {
                    const double yen = Conversion(Usd, Jpy).convert(1);
                    if (ulpsApart(yen, 80, 80) > 1 && ulpsApart(yen, 150, 150) > 1)
                        wrong.fetch_add(1);
                    resolved.fetch_add(1);
                }
            });
        }
        for (int i = 0; i < 20; ++i)
            serveRates(i % 2 ? "1.25" : "2", i % 2 ? "100" : "300");
        done = true;
        for (auto &worker : workers)
            worker.join();
        QCOMPARE(wrong.load(), 0);
        QVERIFY(resolved.load() > 0);
    }
};

QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
