#ifndef TAVRIM_UNIT_P_H
#define TAVRIM_UNIT_P_H

#include "support/permanentdata_p.h"
#include "translation/translatabletext_p.h"

#include <Tavrim/unit.h>

#include <atomic>

namespace Tavrim
{

class UnitCategoryPrivate;

/**
 * What toDefault() does to an amount, where it is linear: amount * scale +
 * offset, in real numbers. A conversion between two units composes their
 * maps into one multiplication (and an addition for an offset) and rounds
 * the composite once (conversion.cpp); the long doubles keep the parts
 * from being rounded before that. Where toDefault() is one rounded
 * operation, the amount times operand or, for a unit defined by a division,
 * divided by it, the map says so, and a conversion that is that operation
 * alone does it exactly as Value does.
 */
struct LinearMap {
    bool isLinear = false;
    long double scale = 1;
    long double offset = 0;
    bool isOneOperation = false;
    bool divides = false;
    double operand = 1;

    /// A kind whose formula is not linear.
    static LinearMap none() { return LinearMap(); }
    /// toDefault() is amount * factor.
    static LinearMap times(double factor) { return {true, factor, 0, true, false, factor}; }
    /// toDefault() is amount / divisor.
    static LinearMap dividedBy(double divisor)
    {
        return {true, 1 / static_cast<long double>(divisor), 0, true, true, divisor};
    }
    /// toDefault() is amount * scale + offset, computed otherwise than in
    /// one operation.
    static LinearMap affine(long double scale, long double offset)
    {
        return {true, scale, offset, false, false, 1};
    }
};

/**
 * A unit's shared data, and the base of the non-linear unit kinds, which
 * override toDefault() and fromDefault(). The base kind is linear: an
 * amount times the multiplier is the amount on the category's scale.
 */
class UnitPrivate : public PermanentSharedData
{
public:
    UnitPrivate(CategoryId categoryId, UnitId id, double multiplier, const QString &symbol,
                const QString &description, const QString &matchString,
                const TranslatableText &symbolString, const TranslatableText &realString,
                const TranslatableText &integerString);
    virtual ~UnitPrivate();

    /// A handle on the data (units are made only this way), and the data
    /// behind a handle, which may be null.
    static Unit handle(UnitPrivate *d) { return Unit(d); }
    static UnitPrivate *get(const Unit &unit) { return unit.d; }

    virtual double toDefault(double value) const;
    virtual double fromDefault(double value) const;
    /// toDefault() as a map, for the conversions made once and used many
    /// times (Conversion). The base kind is the multiplier; a kind that
    /// overrides toDefault() is not linear unless it overrides this too, so
    /// that a new formula is never taken for a factor.
    virtual LinearMap linearMap() const;

    // Acquire, and release in setUnitMultiplier(): a reader that sees a
    // factor of a rate table being written also sees the table's generation
    // that marks the writing (currency.cpp). Both are plain moves on x86.
    double unitMultiplier() const { return multiplier.load(std::memory_order_acquire); }
    /// Only the currency rate update rewrites a factor: in place, so every
    /// copy and the registry see it.
    void setUnitMultiplier(double factor) { multiplier.store(factor, std::memory_order_release); }

    const CategoryId categoryId;
    const UnitId id;
    // Atomic because the currency update rewrites it while other threads
    // convert: each reader sees the old or the new factor whole.
    std::atomic<double> multiplier;
    const QString symbol;
    const QString description;
    const QString matchString;
    const TranslatableText symbolString;
    const TranslatableText realString;
    const TranslatableText integerString;
    // Set by registration; not owned.
    UnitCategoryPrivate *category = nullptr;
};

} // namespace Tavrim

#endif
