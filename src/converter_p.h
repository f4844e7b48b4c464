#ifndef TAVRIM_CONVERTER_P_H
#define TAVRIM_CONVERTER_P_H

#include "permanentdata_p.h"

#include <Tavrim/converter.h>

#include <QHash>
#include <QMap>

namespace Tavrim
{

class UnitCategoryPrivate;
class UnitPrivate;

/**
 * The process-wide registry: every category, by ascending id, and the
 * indexes that answer the converter-wide lookups with one hash look-up
 * instead of one look-up per category.
 */
class ConverterPrivate : public PermanentSharedData
{
public:
    /// Fills the indexes from the categories, once they are all in.
    void buildIndexes();
    /// Makes the registry, its categories and their units permanent.
    void makePermanent();

    QMap<CategoryId, UnitCategory> categories;

    /// For a name, what the categories give in ascending id order: the first
    /// category that knows the name, and the first valid unit under it.
    struct NameEntry {
        UnitCategoryPrivate *category = nullptr;
        UnitPrivate *unit = nullptr;
    };
    QHash<QString, NameEntry> names;
    /// For an id, the first valid unit under it, likewise.
    QHash<int, UnitPrivate *> ids;
};

/// A registry of its own, with every category; the process-wide one is
/// made by the first Converter.
ConverterPrivate *buildRegistry();

} // namespace Tavrim

#endif
