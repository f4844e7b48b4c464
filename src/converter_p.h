#ifndef TAVRIM_CONVERTER_P_H
#define TAVRIM_CONVERTER_P_H

#include <Tavrim/converter.h>

#include <QMap>
#include <QSharedData>

namespace Tavrim
{

/// The process-wide registry: every category, by ascending id.
class ConverterPrivate : public QSharedData
{
public:
    QMap<CategoryId, UnitCategory> categories;
};

/// A registry of its own, with every category; the process-wide one is
/// made by the first Converter.
ConverterPrivate *buildRegistry();

} // namespace Tavrim

#endif
