// Arbitrary names, numbers and formatting arguments through Converter,
// UnitCategory and Value. A name is either a key the catalogue knows, picked
// by index (so that the fuzzer reaches every unit), or arbitrary UTF-8.
//
// Invariants: nothing crashes; a name that no category knows gives a null
// unit, a null category and an invalid value that prints as a null string;
// a target that the source's category does not know gives a null value;
// rounding changes no other handle and moves a finite number by at most
// half a unit of the last kept decimal; and for every linear unit a round
// trip from the source unit and back is exact to a relative 1e-12 whenever
// no step leaves the normal range of doubles.

#include "fuzzhome.h"
#include "fuzzinput.h"

#include "core/unit_p.h"

#include <Tavrim/converter.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QSet>
#include <QVariant>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>

#include <unistd.h>

using namespace Tavrim;

namespace
{

struct Fixture {
    QStringList keys; // every name that finds a unit, over all categories
    QSet<QString> keySet;
    QStringList categoryNames;
};

Fixture *fixture = nullptr;

QString name(FuzzInput &input, const QStringList &known)
{
    const uint8_t selector = input.byte();
    if (selector & 1) {
        const QString &key = known.at(int(input.raw<uint16_t>() % uint16_t(known.size())));
        // Now and then a known name with one thing changed about it.
        switch (selector >> 1 & 7) {
        case 1:
            return key.toUpper();
        case 2:
            return QLatin1Char(' ') + key;
        case 3:
            return key.left(key.size() - 1);
        default:
            return key;
        }
    }
    return QString::fromUtf8(input.bytes());
}

bool isLinear(const Unit &unit)
{
    const UnitPrivate &data = *UnitPrivate::get(unit);
    return typeid(data) == typeid(UnitPrivate);
}

bool isNormalOrZero(double x)
{
    return x == 0 || std::isnormal(x);
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Prints with every argument; checks only that an invalid value prints
// nothing and a valid one something.
void print(const Value &value, int fieldWidth, char format, int precision, QChar fill)
{
    const QString words = value.toString(fieldWidth, format, precision, fill);
    const QString symbol = value.toSymbolString(fieldWidth, format, precision, fill);
    FUZZ_CHECK(words.isNull() == !value.isValid(), "toString of a %s value is %snull",
               value.isValid() ? "valid" : "invalid", words.isNull() ? "" : "not ");
    FUZZ_CHECK(symbol.isNull() == !value.isValid(), "toSymbolString of a %s value is %snull",
               value.isValid() ? "valid" : "invalid", symbol.isNull() ? "" : "not ");
}

void checkRoundTrips(const Unit &source, double number)
{
    // Within half the range of doubles, so that the return trip cannot
    // overflow by a rounding of its last step.
    if (!isLinear(source) || !(std::fabs(number) <= DBL_MAX / 2)
        || !isNormalOrZero(source.toDefault(number))
        || !std::isfinite(source.toDefault(number)))
        return;
    const Value value(number, source);
    for (const Unit &unit : source.category().units()) {
        if (!isLinear(unit))
            continue;
        const Value there = value.convertTo(unit);
        FUZZ_CHECK(!there.isNull() && there.unit() == unit, "%s does not convert into %s",
                   qPrintable(source.symbol()), qPrintable(unit.symbol()));
        const double y = there.number();
        if (!std::isfinite(y) || !isNormalOrZero(y) || !isNormalOrZero(unit.toDefault(y))
            || (y == 0) != (number == 0))
            continue;
        const double back = there.convertTo(source).number();
        FUZZ_CHECK(std::fabs(back - number) <= 1e-12 * std::fabs(number),
                   "%.17g %s -> %.17g %s -> %.17g %s", number, qPrintable(source.symbol()), y,
                   qPrintable(unit.symbol()), back, qPrintable(source.symbol()));
    }
}

void checkRound(const Value &value, unsigned decimals)
{
    const double before = value.number();
    Value rounded = value;
    rounded.round(decimals);
    FUZZ_CHECK(sameBits(value.number(), before), "rounding a copy changed the original");
    FUZZ_CHECK(rounded.isValid() == value.isValid(), "rounding changed the validity");
    FUZZ_CHECK(rounded.unit() == value.unit(), "rounding changed the unit");
    if (!value.isValid() || !std::isfinite(before))
        return;
    const double after = rounded.number();
    FUZZ_CHECK(std::isfinite(after), "%.17g rounded to %u decimals is %.17g", before, decimals, after);
    const double step = std::pow(10.0, -double(decimals));
    const double epsilon = std::numeric_limits<double>::epsilon();
    FUZZ_CHECK(std::fabs(after - before) <= 0.5 * step + 4 * epsilon * (std::fabs(before) + step),
               "%.17g rounded to %u decimals is %.17g", before, decimals, after);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static int appArgc = 1;
    static char *appArgv[] = {(*argc > 0 ? (*argv)[0] : const_cast<char *>("fuzz_values")), nullptr};
    fixture = new Fixture;
    useFuzzHome();
    new QCoreApplication(appArgc, appArgv);
    QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim=false"));

    for (const UnitCategory &category : Converter().categories()) {
        fixture->keys += category.allUnits();
        fixture->categoryNames += category.name();
    }
    fixture->keySet = QSet<QString>(fixture->keys.cbegin(), fixture->keys.cend());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const double number = input.raw<double>();
    const QString unitName = name(input, fixture->keys);
    const QString target = name(input, fixture->keys);
    const QString categoryName = name(input, fixture->categoryNames);
    const auto unitId = UnitId(input.raw<int16_t>());
    // Widths and precisions are mostly small; one byte value in 256 takes
    // any int, whose extremes make a million characters each.
    const bool extremes = input.byte() == 0xff;
    const int fieldWidth = extremes ? input.raw<int32_t>() : input.raw<int16_t>() % 65;
    const char format = char(input.byte());
    const int precision = extremes ? input.raw<int32_t>() : input.raw<int16_t>() % 65;
    const QChar fill(input.raw<uint16_t>());
    const unsigned decimals = input.raw<uint32_t>();
    const QString variantText = QString::fromUtf8(input.bytes());

    const Converter converter;
    FUZZ_CHECK(converter == Converter(), "two converters differ");

    // Names.
    const Unit unit = converter.unit(unitName);
    const UnitCategory category = converter.categoryForUnit(unitName);
    FUZZ_CHECK(unit.isNull() == category.isNull(), "unit and category of a name disagree");
    FUZZ_CHECK(unit.isNull() || (unit.isValid() && unit.category() == category),
               "the unit of a name is not of the name's category");
    FUZZ_CHECK(!fixture->keySet.contains(unitName) == unit.isNull(), "a name finds %s",
               unit.isNull() ? "nothing though it is a key" : "a unit though it is no key");

    const UnitCategory named = converter.category(categoryName);
    FUZZ_CHECK(named.isNull() == !fixture->categoryNames.contains(categoryName),
               "a category name finds %s", named.isNull() ? "nothing" : "a category");
    FUZZ_CHECK(named.isNull() || named.name() == categoryName, "a category found by name has another");
    if (!named.isNull()) {
        FUZZ_CHECK(named.hasUnit(target) == !named.unit(target).isNull(), "hasUnit and unit disagree");
        FUZZ_CHECK(converter.category(named.id()) == named, "a category's id finds another");
    }

    // Values.
    const Value value(number, unitName);
    FUZZ_CHECK(!value.isNull() && sameBits(value.number(), number), "the value lost its number");
    FUZZ_CHECK(value.unit() == unit, "the value has another unit than its name");
    FUZZ_CHECK(value.isValid() == (unit.isValid() && !std::isnan(number)), "validity is wrong");
    FUZZ_CHECK(Value(number, unit) == value || std::isnan(number), "the same value compares unequal");
    FUZZ_CHECK((Value(value) == value) == !std::isnan(number), "a copy compares wrong");
    FUZZ_CHECK(Value() == Value() && Value() != value, "null values compare wrong");

    const Value byId(number, unitId);
    FUZZ_CHECK(byId.unit() == converter.unit(unitId), "a value by id has another unit");
    FUZZ_CHECK(!converter.unit(unitId).isNull() || !byId.isValid(), "an unknown id gives a valid value");
    const Value fromVariant(QVariant(variantText), unitName);
    FUZZ_CHECK(fromVariant.unit() == unit, "a value from a variant has another unit");

    // Conversions.
    const Value converted = value.convertTo(target);
    if (unit.isNull()) {
        FUZZ_CHECK(converted.isNull(), "a value without a unit converts");
    } else if (target.isEmpty()) {
        FUZZ_CHECK(converted.unit() == category.defaultUnit(), "no target is not the default unit");
    } else {
        const Unit targetUnit = category.unit(target);
        FUZZ_CHECK(converted.isNull() == targetUnit.isNull(), "a conversion into %s is %snull",
                   targetUnit.isNull() ? "an unknown target" : "a known target",
                   converted.isNull() ? "" : "not ");
        FUZZ_CHECK(converted.isNull() || converted.unit() == targetUnit, "converted into another unit");
    }
    FUZZ_CHECK(converter.convert(value, target) == converted || std::isnan(converted.number()),
               "Converter and Value convert differently");
    const Value intoId = value.convertTo(unitId);
    FUZZ_CHECK(intoId.isNull() || intoId.unit() == converter.unit(unitId), "converted into another id");
    if (!named.isNull()) {
        const Value there = UnitCategory(named).convert(value, target);
        const Unit expectedUnit = target.isEmpty() ? named.defaultUnit() : named.unit(target);
        FUZZ_CHECK(there.isNull() || (unit.category() == named && there.unit() == expectedUnit),
                   "a category converts a value of another category or into a unit it lacks");
    }
    if (!unit.isNull())
        checkRoundTrips(unit, number);

    // Rounding and printing.
    checkRound(value, decimals);
    checkRound(converted, decimals % 40);
    // An extreme width or precision makes each text a million characters
    // or more, which Qt formats in milliseconds: such an input prints one
    // of the values, chosen by its number, so that the target stays fast.
    if (extremes) {
        const Value *chosen[] = {&value, &converted, &byId};
        print(*chosen[std::abs(precision % 3)], fieldWidth, format, precision, fill);
        return 0;
    }
    print(value, fieldWidth, format, precision, fill);
    print(converted, fieldWidth, format, precision, fill);
    print(byId, fieldWidth, format, precision, fill);
    if (!unit.isNull()) {
        (void)unit.toString(number, fieldWidth, format, precision, fill);
        (void)unit.toSymbolString(number, fieldWidth, format, precision, fill);
    }
    return 0;
}
