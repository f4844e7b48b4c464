#ifndef TAVRIM_CONVERTER_P_H
#define TAVRIM_CONVERTER_P_H

#include "support/flathash_p.h"
#include "support/permanentdata_p.h"
#include "support/textarena_p.h"

#include <Tavrim/converter.h>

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

    /// What Converter::unit() gives, as data.
    UnitPrivate *unit(QStringView name) const
    {
        const NameEntry *entry = names.find(name);
        return entry ? entry->unit : nullptr;
    }
    UnitPrivate *unit(UnitId id) const
    {
        UnitPrivate *const *found = ids.find(id);
        return found ? *found : nullptr;
    }

    // First, so that it goes last: the categories' texts live in it.
    TextArena texts;
    QMap<CategoryId, UnitCategory> categories;

    /// For a name, what the categories give in ascending id order: the first
    /// category that knows the name, and the first valid unit under it.
    struct NameEntry {
        UnitCategoryPrivate *category = nullptr;
        UnitPrivate *unit = nullptr;
        /// Whether a later category knows the name too.
        bool shared = false;
    };
    /// Its keys view the units' match strings, as the categories' do.
    FlatHash<QStringView, NameEntry> names;
    /// For an id, the first valid unit under it, likewise.
    FlatHash<int, UnitPrivate *> ids;
};

/// A registry of its own, with every category; the process-wide one is
/// made by the first Converter.
ConverterPrivate *buildRegistry();
/// The process-wide registry, built by the first caller.
ConverterPrivate *processRegistry();

/// Converter::convert, which needs no converter: a conversion goes to the
/// category of the value's unit. Values convert through these directly.
Value convertValue(const Value &value, const QString &toUnit);
Value convertValue(const Value &value, UnitId toUnit);
Value convertValue(const Value &value, const Unit &toUnit);

} // namespace Tavrim

#endif
