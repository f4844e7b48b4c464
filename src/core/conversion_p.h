#ifndef TAVRIM_CONVERSION_P_H
#define TAVRIM_CONVERSION_P_H

#include <Tavrim/conversion.h>

namespace Tavrim
{

class UnitPrivate;

/// What makes a Conversion: the composition of two units' linear maps.
class ConversionPrivate
{
public:
    /// The conversion from into to, which must be units of one category:
    /// from their linear maps, read now, or through their formulas.
    static Conversion compose(UnitPrivate *from, UnitPrivate *to);
};

} // namespace Tavrim

#endif
