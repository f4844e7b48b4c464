#include "core/conversion_p.h"

#include "core/converter_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include <utility>

namespace Tavrim
{

namespace
{

// The loop of every array conversion: two amounts a step, both read before
// either result is written. GCC at -O2 (the flags of RelWithDebInfo and of
// the Debian build) vectorises a counted loop only where no scalar
// remainder is needed, so the loop pairs the amounts itself, and the SLP
// vectoriser makes each step one packed operation; reading both first makes
// the pair independent of whether the buffers are the same. What the
// compiler made of it is seen with
//   objdump -d --no-show-raw-insn -C libtavrim5.so |
//     sed -n '/<Tavrim::Conversion::convert(double const\*/,/^$/p'
// movupd, mulpd (addpd for an offset, divpd for a division) and movups in
// the loop, one mulsd for an odd count. The bench/compare row of 1,000,000
// amounts measures it.
template <typename Operation>
void eachAmount(const double *amounts, double *results, qsizetype count, Operation operation)
{
    qsizetype i = 0;
    for (; i + 2 <= count; i += 2) {
        const double first = amounts[i];
        const double second = amounts[i + 1];
        results[i] = operation(first);
        results[i + 1] = operation(second);
    }
    if (i < count)
        results[i] = operation(amounts[i]);
}

} // namespace

// The composite of from's map and the inverse of to's, in real numbers:
//   to.fromDefault(from.toDefault(x)) = x * (a / b) + (p - q) / b
// for from's scale a and offset p and to's b and q, rounded once to double.
// Where Value's conversion is a single rounded operation (one of the maps
// is the default unit's, one operation with operand 1), the conversion is
// that same operation.
Conversion ConversionPrivate::compose(UnitPrivate *from, UnitPrivate *to)
{
    Conversion conversion;
    conversion.m_source = UnitPrivate::handle(from);
    conversion.m_target = UnitPrivate::handle(to);
    const LinearMap source = from->linearMap();
    const LinearMap target = to->linearMap();
    if (!source.isLinear || !target.isLinear) {
        conversion.m_operation = Conversion::Formula;
        return conversion;
    }
    if (source.isOneOperation && target.isOneOperation
        && (source.operand == 1 || target.operand == 1)) {
        if (target.operand == 1) {
            conversion.m_factor = source.operand;
            conversion.m_operation = source.divides ? Conversion::Divide : Conversion::Multiply;
        } else {
            // Out of the default unit: the inverse of to's operation.
            conversion.m_factor = target.operand;
            conversion.m_operation = target.divides ? Conversion::Multiply : Conversion::Divide;
        }
        return conversion;
    }
    conversion.m_factor = double(source.scale / target.scale);
    if (source.offset != target.offset) {
        conversion.m_offset = double((source.offset - target.offset) / target.scale);
        conversion.m_operation = Conversion::MultiplyAdd;
    }
    return conversion;
}

Conversion::Conversion() = default;

Conversion::Conversion(const Unit &from, const Unit &to)
{
    UnitPrivate *source = UnitPrivate::get(from);
    UnitPrivate *target = UnitPrivate::get(to);
    if (source && target && !source->symbol.isEmpty() && !target->symbol.isEmpty()
        && source->category && source->category == target->category)
        *this = source->category->resolve(source, target);
}

Conversion::Conversion(UnitId from, UnitId to)
    : Conversion(UnitPrivate::handle(processRegistry()->unit(from)),
                 UnitPrivate::handle(processRegistry()->unit(to)))
{
}

Conversion::Conversion(const QString &from, const QString &to)
{
    const Converter converter;
    const QList<Unit> sources = converter.units(from);
    if (sources.isEmpty())
        return;
    if (to.isEmpty()) {
        *this = Conversion(sources.first(), sources.first().category().defaultUnit());
        return;
    }
    const QList<Unit> targets = converter.units(to);
    for (const Unit &source : sources) {
        for (const Unit &target : targets) {
            if (source.categoryId() == target.categoryId()) {
                *this = Conversion(source, target);
                return;
            }
        }
    }
}

Conversion::Conversion(const Conversion &other) = default;

Conversion::Conversion(Conversion &&other) noexcept
{
    swap(other);
}

Conversion::~Conversion() = default;

Conversion &Conversion::operator=(const Conversion &other) = default;

Conversion &Conversion::operator=(Conversion &&other) noexcept
{
    swap(other);
    return *this;
}

void Conversion::swap(Conversion &other) noexcept
{
    std::swap(m_factor, other.m_factor);
    std::swap(m_offset, other.m_offset);
    std::swap(m_operation, other.m_operation);
    m_source.swap(other.m_source);
    m_target.swap(other.m_target);
}

bool Conversion::isValid() const
{
    return !m_source.isNull();
}

Unit Conversion::sourceUnit() const
{
    return m_source;
}

Unit Conversion::targetUnit() const
{
    return m_target;
}

double Conversion::convertByFormula(double amount) const
{
    return UnitPrivate::get(m_target)->fromDefault(UnitPrivate::get(m_source)->toDefault(amount));
}

void Conversion::convert(const double *amounts, double *results, qsizetype count) const
{
    const double factor = m_factor;
    const double offset = m_offset;
    switch (m_operation) {
    case Multiply:
        eachAmount(amounts, results, count, [factor](double x) { return x * factor; });
        return;
    case MultiplyAdd:
        eachAmount(amounts, results, count,
                   [factor, offset](double x) { return x * factor + offset; });
        return;
    case Divide:
        eachAmount(amounts, results, count, [factor](double x) { return x / factor; });
        return;
    case Formula:
        break;
    }
    const UnitPrivate *source = UnitPrivate::get(m_source);
    const UnitPrivate *target = UnitPrivate::get(m_target);
    for (qsizetype i = 0; i < count; ++i)
        results[i] = target->fromDefault(source->toDefault(amounts[i]));
}

QVector<double> Conversion::convert(QVector<double> amounts) const
{
    double *data = amounts.data();
    convert(data, data, amounts.size());
    return amounts;
}

} // namespace Tavrim
