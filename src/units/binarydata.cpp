#include "units/builders_p.h"
#include "units/categorybuilder_p.h"

#include <cmath>

namespace Tavrim
{

namespace
{

/// A binary-prefixed unit whose multiplier is the exponent n of its size,
/// 2^n bits; exp2 of a whole n is exact, so nothing is lost either way.
class BinaryPowerOfTwoUnitPrivate : public UnitPrivate
{
public:
    using UnitPrivate::UnitPrivate;

    double toDefault(double value) const override { return std::exp2(unitMultiplier()) * value; }
    double fromDefault(double bits) const override { return bits / std::exp2(unitMultiplier()); }
};

// The synonyms of this category put the symbol first.
UnitRow dataRow(UnitId id, const QByteArray &symbol, const QByteArray &singular,
                double multiplier, Registration registration)
{
    const QByteArray plural = singular + 's';
    return {id, symbol, multiplier, registration, plural, symbol + ';' + singular + ';' + plural,
            "%1 " + plural, "%1 " + singular, "%1 " + plural};
}

struct DataUnit {
    UnitRow row;
    bool powerOfTwo; // the multiplier is an exponent of two
};

struct BinaryPrefix {
    QByteArray name;
    QByteArray letter;
};

} // namespace

UnitCategory buildBinaryDataCategory()
{
    CategoryBuilder data(BinaryDataCategory, "Binary Data", "Binary Data Size",
                         {"binary data unit symbol", "%1 value, %2 unit symbol (binary data)"});

    // Eight levels, the largest first. Level k pairs a binary prefix of 2^(80 - 10k)
    // with the SI prefix at position k of the SI series (yotta to kilo) and
    // holds, in this order, the binary-prefixed byte and bit and the SI-prefixed
    // byte and bit. Multipliers are bits per unit, or the exponent of two.
    static const std::array<BinaryPrefix, 8> binaryPrefixes = {{
        {"yobi", "Y"},
        {"zebi", "Z"},
        {"exbi", "E"},
        {"pebi", "P"},
        {"tebi", "T"},
        {"gibi", "G"},
        {"mebi", "M"},
        {"kibi", "K"},
    }};
    QVector<DataUnit> units;
    for (int k = 0; k < int(binaryPrefixes.size()); ++k) {
        const BinaryPrefix &bin = binaryPrefixes[size_t(k)];
        const SiPrefix &si = UnitSeries::prefixes()[size_t(k)];
        const UnitId first = UnitId(Yobibyte + 4 * k);
        const int e = 80 - 10 * k;
        // From tera and tebi down, all but the binary-prefixed bit are common.
        const Registration registration = k >= 4 ? Common : Plain;
        // Scaling by 8 is exact, so this is also the double nearest to 8 x 10^s.
        const double siBits = decimalPower(si.exponent);
        units.append({dataRow(first, bin.letter + "iB", bin.name + "byte", e + 3, registration),
                      true});
        units.append({dataRow(UnitId(first + 1), bin.letter + "ib", bin.name + "bit", e, Plain),
                      true});
        units.append({dataRow(UnitId(first + 2), si.symbol + 'B', si.name + "byte", 8 * siBits,
                              registration),
                      false});
        units.append({dataRow(UnitId(first + 3), si.symbol + 'b', si.name + "bit", siBits,
                              registration),
                      false});
    }
    auto unit = [&units](UnitId id) -> DataUnit & { return units[id - Yobibyte]; };
    // The kibi units are linear, with their factor in bits: 2^13 and 2^10.
    unit(Kibibyte).powerOfTwo = false;
    unit(Kibibyte).row.multiplier = 8192;
    unit(Kibibit).powerOfTwo = false;
    unit(Kibibit).row.multiplier = 1024;

    units.append({dataRow(Byte, "B", "byte", 8, Common), false});
    units.append({dataRow(Bit, "b", "bit", 1, Default), false});

    for (const DataUnit &u : units) {
        if (u.powerOfTwo)
            data.add<BinaryPowerOfTwoUnitPrivate>(u.row);
        else
            data.add(u.row);
    }
    return data.category();
}

} // namespace Tavrim
