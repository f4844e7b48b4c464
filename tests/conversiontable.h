#ifndef TAVRIM_TESTS_CONVERSIONTABLE_H
#define TAVRIM_TESTS_CONVERSIONTABLE_H

// A category suite's table of conversions: its _data() slot declares the
// columns with addColumns() and adds rows (amount, from, to, expected),
// and the test slot checks every row with one of the verify functions,
// each result to the last bit.
//
//   void conversions_data()
//   {
//       ConversionTable::addColumns();
//       QTest::newRow("mile in feet") << 1.0 << "mi" << "ft" << 5280.0;
//   }
//   void conversions() { ConversionTable::verifyInCategory(LengthCategory); }

#include "exactcompare.h"

#include <Tavrim/converter.h>
#include <Tavrim/unitcategory.h>
#include <Tavrim/value.h>

#include <QtTest>

namespace ConversionTable
{

/// What a row's result is checked for beyond its number.
enum Check {
    NumberOnly = 0,
    /// The result is in the unit asked for, or the category's default unit
    /// for an empty target.
    TargetUnit = 1,
    /// The result is valid exactly when its number is not NaN.
    ValidUnlessNaN = 2,
};
using Checks = int;

/// The columns amount (double), from and to (unit names; an empty target
/// is the default unit), expected (double).
inline void addColumns()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("expected");
}

/// The same with units given by id.
inline void addIdColumns()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
}

/// The row's result against its expected number, and the checks asked for.
inline void verifyResult(const Tavrim::Value &result, const Tavrim::Unit &target, Checks checks)
{
    QFETCH(double, expected);
    TAVRIM_COMPARE_EXACT(result.number(), expected);
    if (checks & TargetUnit)
        QCOMPARE(result.unit(), target);
    if (checks & ValidUnlessNaN)
        QCOMPARE(result.isValid(), !qIsNaN(expected));
}

/// Each row converted converter-wide, by the units' names.
inline void verifyByName(Checks checks = NumberOnly)
{
    QFETCH(double, amount);
    QFETCH(QString, from);
    QFETCH(QString, to);
    const Tavrim::Value result = Tavrim::Value(amount, from).convertTo(to);
    verifyResult(result, Tavrim::Converter().unit(to), checks);
}

/// Each row converted converter-wide, by the units' ids.
inline void verifyById(Checks checks = NumberOnly)
{
    QFETCH(double, amount);
    QFETCH(int, from);
    QFETCH(int, to);
    const Tavrim::Value result =
        Tavrim::Value(amount, Tavrim::UnitId(from)).convertTo(Tavrim::UnitId(to));
    verifyResult(result, Tavrim::Converter().unit(Tavrim::UnitId(to)), checks);
}

/// Each row converted within one category, its names found among the
/// category's units only (converter-wide, some mean a unit of another).
inline void verifyInCategory(Tavrim::CategoryId id, Checks checks = NumberOnly)
{
    QFETCH(double, amount);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Tavrim::UnitCategory category = Tavrim::Converter().category(id);
    const Tavrim::Value result = category.convert(Tavrim::Value(amount, category.unit(from)), to);
    verifyResult(result, to.isEmpty() ? category.defaultUnit() : category.unit(to), checks);
}

} // namespace ConversionTable

#endif
