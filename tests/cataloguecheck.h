#ifndef TAVRIM_TESTS_CATALOGUECHECK_H
#define TAVRIM_TESTS_CATALOGUECHECK_H

// Checks a whole category against its table as the catalogue states it:
// order, texts, every synonym as a key, amount forms, factor, registration.

#include "exactcompare.h"

#include <Tavrim/converter.h>

#include <QSet>
#include <QtTest>

namespace CatalogueCheck
{

enum Registration { Plain, Common, Default };

struct ExpectedUnit {
    Tavrim::UnitId id;
    const char *symbol;
    double multiplier; // amount on the category's scale of one unit (linear units)
    Registration registration;
    const char *description;
    const char *synonyms;
    const char *real;
    const char *singular;
    const char *plural;
    bool linear = true; // false: a kind with a formula of its own, checked apart
};

inline QString amount(const char *form, const char *number)
{
    return QString::fromUtf8(form).replace(QLatin1String("%1"), QLatin1String(number));
}

// Fails the calling test function on the first difference.
inline void verifyCategory(Tavrim::CategoryId id, const QVector<ExpectedUnit> &expected)
{
    using namespace Tavrim;
    const UnitCategory category = Converter().category(id);
    QVERIFY(!category.isNull());
    const QList<Unit> units = category.units();
    QCOMPARE(units.size(), expected.size());

    QList<UnitId> common;
    QSet<QString> keys;
    for (int i = 0; i < expected.size(); ++i) {
        const ExpectedUnit &e = expected.at(i);
        const Unit unit = units.at(i);
        const QByteArray where = QByteArray::number(int(e.id)) + ' ' + e.symbol;
        QVERIFY2(unit.id() == e.id, where.constData());
        QCOMPARE(unit.categoryId(), id);
        QCOMPARE(unit.symbol(), QString::fromUtf8(e.symbol));
        QCOMPARE(unit.description(), QString::fromUtf8(e.description));
        QCOMPARE(category.unit(e.id), unit);

        const QStringList synonyms =
            QString::fromUtf8(e.synonyms).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &synonym : synonyms) {
            keys.insert(synonym);
            // A synonym that a later unit lists too finds the later unit.
            const Unit found = category.unit(synonym);
            bool later = false;
            for (int j = i + 1; j < expected.size() && !later; ++j)
                later = QString::fromUtf8(expected.at(j).synonyms)
                            .split(QLatin1Char(';'))
                            .contains(synonym);
            QVERIFY2(later ? found != unit : found == unit,
                     qPrintable(QString::fromUtf8(where) + QLatin1String(": ") + synonym));
        }

        QCOMPARE(unit.toString(1), amount(e.singular, "1"));
        QCOMPARE(unit.toString(3), amount(e.plural, "3"));
        QCOMPARE(unit.toString(2.5), amount(e.real, "2.5"));
        QCOMPARE(unit.toSymbolString(2.5), QStringLiteral("2.5 ") + QString::fromUtf8(e.symbol));
        if (e.linear) {
            TAVRIM_COMPARE_EXACT(unit.toDefault(1), e.multiplier);
            TAVRIM_COMPARE_EXACT(unit.fromDefault(e.multiplier), 1.0);
        }

        if (e.registration != Plain)
            common.append(e.id);
        if (e.registration == Default)
            QCOMPARE(category.defaultUnit(), unit);
    }

    QList<UnitId> mostCommon;
    for (const Unit &unit : category.mostCommonUnits())
        mostCommon.append(unit.id());
    QCOMPARE(mostCommon, common);

    QStringList sortedKeys = keys.values();
    std::sort(sortedKeys.begin(), sortedKeys.end());
    QCOMPARE(category.allUnits(), sortedKeys);
}

} // namespace CatalogueCheck

#endif
