#ifndef TAVRIM_VALUE_P_H
#define TAVRIM_VALUE_P_H

#include <Tavrim/converter.h>
#include <Tavrim/unit.h>

#include <QSharedData>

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
    // A detached copy takes the number and unit and makes its own converter.
    ValuePrivate(const ValuePrivate &other)
        : QSharedData()
        , number(other.number)
        , unit(other.unit)
    {
    }
    virtual ~ValuePrivate();

    double number;
    Unit unit;
    Converter converter;
};

} // namespace Tavrim

#endif
