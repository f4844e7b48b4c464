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
    LinearMap linearMap() const override { return LinearMap::times(std::exp2(unitMultiplier())); }
};

constexpr UnitKind PowerOfTwo = makeUnit<BinaryPowerOfTwoUnitPrivate>;

// The synonyms of this category put the symbol first.
UnitRow dataRow(UnitId id, UnitKind kind, const QByteArray &symbol, const QByteArray &singular,
                double multiplier, Registration registration)
{
    const QByteArray plural = singular + 's';
    return {id, kind, symbol, multiplier, registration, plural,
            symbol + ';' + singular + ';' + plural, "%1 " + singular, "%1 " + plural};
}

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
    QVector<UnitRow> units;
    for (int k = 0; k < int(binaryPrefixes.size()); ++k) {
        const BinaryPrefix &bin = binaryPrefixes[size_t(k)];
        const SiPrefix &si = UnitSeries::prefixes()[size_t(k)];
        const UnitId first = UnitId(Yobibyte + 4 * k);
        const int e = 80 - 10 * k;
        // From tera and tebi down, all but the binary-prefixed bit are common.
        const Registration registration = k >= 4 ? Common : Plain;
        // Scaling by 8 is exact, so this is also the double nearest to 8 x 10^s.
        const double siBits = decimalPower(si.exponent);
        const QByteArray siSymbol(si.symbol), siName(si.name);
        units.append(dataRow(first, PowerOfTwo, bin.letter + "iB", bin.name + "byte", e + 3,
                             registration));
        units.append(dataRow(UnitId(first + 1), PowerOfTwo, bin.letter + "ib", bin.name + "bit",
                             e, Plain));
        units.append(dataRow(UnitId(first + 2), Linear, siSymbol + 'B', siName + "byte",
                             8 * siBits, registration));
        units.append(dataRow(UnitId(first + 3), Linear, siSymbol + 'b', siName + "bit", siBits,
                             registration));
    }
    auto unit = [&units](UnitId id) -> UnitRow & { return units[id - Yobibyte]; };
    // The kibi units are linear, with their factor in bits: 2^13 and 2^10.
    unit(Kibibyte).kind = Linear;
    unit(Kibibyte).multiplier = 8192;
    unit(Kibibit).kind = Linear;
    unit(Kibibit).multiplier = 1024;

    units.append(dataRow(Byte, Linear, "B", "byte", 8, Common));
    units.append(dataRow(Bit, Linear, "b", "bit", 1, Default));

    data.add(units);
    return data.category();
}

} // namespace Tavrim
