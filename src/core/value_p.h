#ifndef TAVRIM_VALUE_P_H
#define TAVRIM_VALUE_P_H

#include "core/unit_p.h"

#include <Tavrim/value.h>

#include <QSharedData>

#include <cstddef>

namespace Tavrim
{

class ValuePrivate : public QSharedData
{
public:
    ValuePrivate(double number, const Unit &unit)
        : number(number)
        , unit(unit)
    {
    }
    ValuePrivate(double number, UnitPrivate *unit)
        : number(number)
        , unit(UnitPrivate::handle(unit))
    {
    }
    ValuePrivate(const ValuePrivate &other)
        : QSharedData()
        , number(other.number)
        , unit(other.unit)
    {
    }
    virtual ~ValuePrivate();

    /// The data of the value's unit, read in place; null for a null value.
    static UnitPrivate *unitData(const Value &value);

    // Every conversion makes a value and usually frees one: the blocks of
    // freed values are kept, a few per thread, for the next values.
    static void *operator new(std::size_t size);
    static void operator delete(void *block, std::size_t size);

    double number;
    Unit unit;
};

} // namespace Tavrim

#endif
