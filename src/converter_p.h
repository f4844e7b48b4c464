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

} // namespace Tavrim

#endif
