// Tavrim through its public API, and the floors its figures are read against.

#include "bench_cases.h"
#include "bench_env.h"
#include "bench_register.h"

#include <Tavrim/converter.h>
#include <Tavrim/query.h>

#include <benchmark/benchmark.h>

#include <QHash>

#include <cstring>
#include <vector>

namespace
{

using namespace Tavrim;

QString name(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The caller holds the names as strings, as an application holds its input.
void nameToName(benchmark::State &state, const ConversionCase &c)
{
    const QString from = name(c.from);
    const QString to = name(c.to);
    double number = caseNumber;
    for (auto _ : state) {
        benchmark::DoNotOptimize(number);
        double result = Value(number, from).convertTo(to).number();
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(QByteArray::number(Value(number, from).convertTo(to).number()).toStdString());
}

// What a user typed, read and converted: the text split, the names found,
// the value converted and checked.
void readQuery(benchmark::State &state, const char *typed)
{
    const QString text = name(typed);
    for (auto _ : state) {
        double result = Query::read(text).result().number();
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(QByteArray::number(Query::read(text).result().number()).toStdString());
}

void resolvedConvert(benchmark::State &state, const ConversionCase &c)
{
    const Converter converter;
    const Value value(caseNumber, converter.unit(name(c.from)));
    const Unit to = converter.unit(name(c.to));
    for (auto _ : state) {
        double result = converter.convert(value, to).number();
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(QByteArray::number(converter.convert(value, to).number()).toStdString());
}

void resolvedDefault(benchmark::State &state, const ConversionCase &c)
{
    const Converter converter;
    const Unit from = converter.unit(name(c.from));
    const Unit to = converter.unit(name(c.to));
    // The currency factors are read by the first conversion.
    converter.convert(Value(caseNumber, from), to);
    double number = caseNumber;
    for (auto _ : state) {
        benchmark::DoNotOptimize(number);
        double result = to.fromDefault(from.toDefault(number));
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(QByteArray::number(to.fromDefault(from.toDefault(number))).toStdString());
}

// A conversion resolved once, applied to one amount after another.
void conversionOfAmounts(benchmark::State &state, const ConversionCase &c)
{
    const Conversion conversion(name(c.from), name(c.to));
    double number = caseNumber;
    for (auto _ : state) {
        benchmark::DoNotOptimize(number);
        double result = conversion.convert(number);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(QByteArray::number(conversion.convert(number), 'g', 17).toStdString());
}

// A whole array, from one buffer into another; and the least that can do,
// copying the array.
void conversionOfArray(benchmark::State &state, const ConversionCase &c)
{
    const Conversion conversion(name(c.from), name(c.to));
    const std::vector<double> amounts = arrayAmounts();
    std::vector<double> results(amounts.size());
    for (auto _ : state) {
        conversion.convert(amounts.data(), results.data(), qsizetype(amounts.size()));
        benchmark::DoNotOptimize(results.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * qint64(amounts.size()));
    state.SetLabel(QByteArray::number(results.back(), 'g', 17).toStdString());
}

void memcpyFloor(benchmark::State &state)
{
    const std::vector<double> amounts = arrayAmounts();
    std::vector<double> results(amounts.size());
    for (auto _ : state) {
        std::memcpy(results.data(), amounts.data(), amounts.size() * sizeof(double));
        benchmark::DoNotOptimize(results.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * qint64(amounts.size()));
}

// Two hash look-ups of the same strings in tables as large as the
// catalogue's, and the arithmetic: the least a name-to-name conversion does.
void hashFloor(benchmark::State &state, const ConversionCase &c)
{
    QHash<QString, double> toDefault;
    QHash<QString, double> fromDefault;
    const Converter converter;
    for (const UnitCategory &category : converter.categories()) {
        for (const QString &key : category.allUnits()) {
            const Unit unit = category.unit(key);
            toDefault.insert(key, unit.toDefault(1));
            fromDefault.insert(key, unit.fromDefault(1));
        }
    }
    const QString from = name(c.from);
    const QString to = name(c.to);
    double number = caseNumber;
    for (auto _ : state) {
        benchmark::DoNotOptimize(number);
        double result = number * toDefault.value(from) * fromDefault.value(to);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(toDefault.size()) + " keys");
}

// Printing a converted amount: 12 km in miles for the real form, in meters
// for the integer form.
struct PrintCase {
    const char *key;
    const char *unit;
    const char *bare;       // the same text with QString::arg alone
    const char *bareSymbol; // likewise for the symbol form
};

constexpr PrintCase printCases[] = {
    {"real", "mi", "%1 miles", "%1 mi"},
    {"integer", "m", "%1 meters", "%1 m"},
};

Value printed(const PrintCase &p)
{
    return Value(caseNumber, QStringLiteral("km")).convertTo(name(p.unit));
}

// Value::toString or Value::toSymbolString.
using Printer = QString (Value::*)(int, char, int, const QChar &) const;

void print(benchmark::State &state, const PrintCase &p, const char *language, Printer printer)
{
    const Value value = printed(p);
    BenchEnv::setLanguage(language);
    for (auto _ : state) {
        QString text = (value.*printer)(0, 'g', -1, QLatin1Char(' '));
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel((value.*printer)(0, 'g', -1, QLatin1Char(' ')).toStdString());
    BenchEnv::setLanguage("");
}

// The number formatted as the integer form formats it, or as a double.
void bareArg(benchmark::State &state, const PrintCase &p, const char *pattern)
{
    const double number = printed(p).number();
    const QString text = name(pattern);
    const bool integral = QByteArray(p.key) == "integer";
    for (auto _ : state) {
        QString result = integral ? text.arg(int(number), 0, 10, QLatin1Char(' '))
                                  : text.arg(number, 0, 'g', -1, QLatin1Char(' '));
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel((integral ? text.arg(int(number)) : text.arg(number)).toStdString());
}

} // namespace

void registerTavrimBenchmarks()
{
    for (const ConversionCase &c : conversionCases) {
        const std::string key = c.key;
        benchmark::RegisterBenchmark(("tavrim/name/" + key).c_str(), nameToName, c);
        benchmark::RegisterBenchmark(("floor/name/" + key).c_str(), hashFloor, c);
        benchmark::RegisterBenchmark(("tavrim/convert/" + key).c_str(), resolvedConvert, c);
        benchmark::RegisterBenchmark(("tavrim/default/" + key).c_str(), resolvedDefault, c);
        benchmark::RegisterBenchmark(("tavrim/conversion/" + key).c_str(), conversionOfAmounts,
                                     c);
    }
    benchmark::RegisterBenchmark("tavrim/array/km_mi", conversionOfArray, conversionCases[0]);
    benchmark::RegisterBenchmark("floor/memcpy", memcpyFloor);
    benchmark::RegisterBenchmark("tavrim/query/km_mi", readQuery, "12 km in mi");
    for (const PrintCase &p : printCases) {
        const std::string key = p.key;
        for (const char *language : {"", "xb"}) {
            const std::string suffix = *language ? "/catalogue" : "";
            benchmark::RegisterBenchmark(("tavrim/toString/" + key + suffix).c_str(), print, p,
                                         language, &Value::toString);
            benchmark::RegisterBenchmark(("tavrim/toSymbolString/" + key + suffix).c_str(), print,
                                         p, language, &Value::toSymbolString);
        }
        benchmark::RegisterBenchmark(("floor/arg/" + key).c_str(), bareArg, p, p.bare);
        benchmark::RegisterBenchmark(("floor/symbolArg/" + key).c_str(), bareArg, p,
                                     p.bareSymbol);
    }
    // Lookups and conversions take no lock: N threads should do N times
    // the work of one.
    benchmark::RegisterBenchmark("tavrim/threads/km_mi", nameToName, conversionCases[0])
        ->Threads(1)
        ->Threads(2)
        ->Threads(8)
        ->UseRealTime();
}
