#ifndef TAVRIM_TESTS_LOOKUPTABLE_H
#define TAVRIM_TESTS_LOOKUPTABLE_H

// A category suite's tables of names: each row a name and the unit it
// finds (columns name, QString, and id, int; InvalidUnit for none), and of
// categories (columns id, int, and name, QString, the category's name and
// description).
//
//   void lookups() { LookupTable::verifyInCategory(LengthCategory, LookupTable::ConverterWide); }

#include <Tavrim/converter.h>
#include <Tavrim/unitcategory.h>

#include <QtTest>

namespace LookupTable
{

/// Where else a row's name must find its unit, beyond its category.
enum Scope {
    CategoryOnly,
    /// Converter-wide too: no category searched before it knows the name.
    ConverterWide,
    /// Converter-wide too, for the names the category knows; a name it
    /// does not know may be another category's.
    ConverterWideWhenFound,
};

/// Each row's name looked up in the category.
inline void verifyInCategory(Tavrim::CategoryId category, Scope scope = CategoryOnly)
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(int(Tavrim::Converter().category(category).unit(name).id()), id);
    if (scope == ConverterWide || (scope == ConverterWideWhenFound && id != Tavrim::InvalidUnit))
        QCOMPARE(int(Tavrim::Converter().unit(name).id()), id);
}

/// The same, the category given by each row (column category, int).
inline void verifyInRowCategory()
{
    QFETCH(int, category);
    verifyInCategory(Tavrim::CategoryId(category));
}

/// Each row's category (column category, int): every key of its units
/// finds the category converter-wide, as no category before it knows it.
inline void verifyKeysAreOwn()
{
    QFETCH(int, category);
    const Tavrim::Converter converter;
    for (const QString &key : converter.category(Tavrim::CategoryId(category)).allUnits())
        QVERIFY2(converter.categoryForUnit(key).id() == category, qPrintable(key));
}

/// Each row's category: its name and description, and found by its name.
inline void verifyCategoryName()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    const Tavrim::Converter converter;
    const Tavrim::UnitCategory category = converter.category(Tavrim::CategoryId(id));
    QCOMPARE(category.name(), name);
    QCOMPARE(category.description(), name);
    QCOMPARE(converter.category(name), category);
}

} // namespace LookupTable

#endif
