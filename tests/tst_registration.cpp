// Registration and conversion rules, on small categories made here with the
// same builder the catalogue uses.

#include "exactcompare.h"

#include "units/categorybuilder_p.h"

#include <Tavrim/converter.h>

#include <QtTest>

using namespace Tavrim;

namespace
{

// Every builder in this file uses these contexts. No expectation here reads a translated text, so
// the wording is free to change.
const CategoryContexts testContexts = {"test unit symbol", "%1 value, %2 unit symbol (test)"};

// Rows differ only in the five arguments; the scale is always Linear and the texts are the same.
// The symbol is not added to the synonyms, so a test that looks a unit up by its symbol must list
// it in both places.
UnitRow row(UnitId id, const char *symbol, double multiplier, Registration registration,
            const char *synonyms)
{
    return {id, Linear, symbol, multiplier, registration, "units", synonyms, "%1 unit",
            "%1 units"};
}

} // namespace

class TestRegistration : public QObject
{
    Q_OBJECT

private slots:
    // One row per way of registering, plus a second Common one to show the order. units() holds
    // all four in registration order, while mostCommonUnits() leaves out only the Plain one:
    // Default counts as common too.
    void registrationKinds()
    {
        CategoryBuilder builder(LengthCategory, "Test", "Test", testContexts);
        builder.add({
            row(UnitId(1), "a", 1, Plain, "a;alpha"),
            row(UnitId(2), "b", 2, Common, "b"),
            row(UnitId(3), "c", 3, Default, "c"),
            row(UnitId(4), "d", 4, Common, "d"),
        });
        const UnitCategory category = builder.category();

        QCOMPARE(category.units().size(), 4);
        QCOMPARE(category.units().at(0).id(), UnitId(1));
        QCOMPARE(category.defaultUnit().id(), UnitId(3));
        const QList<Unit> common = category.mostCommonUnits();
        QCOMPARE(common.size(), 3);
        QCOMPARE(common.at(0).id(), UnitId(2));
        QCOMPARE(common.at(1).id(), UnitId(3)); // the default, at its registration place
        QCOMPARE(common.at(2).id(), UnitId(4));
        // Categories compare by id alone, so this shows that registering gave the unit a category
        // with the right id, not that it is the same object.
        QCOMPARE(category.units().at(0).category(), category);
    }

    void synonyms()
    {
        CategoryBuilder builder(LengthCategory, "Test", "Test", testContexts);
        // The first string splits into six parts, three of them empty, which leaves the keys
        // "shared", " padded " and "first". The second names "second" twice, which must not
        // produce two entries.
        builder.add({
            // Empty parts are skipped, other parts are kept exactly as written.
            row(UnitId(1), "first", 1, Default, ";shared; padded ;first;;"),
            row(UnitId(2), "second", 2, Plain, "second;shared;second"),
            row(UnitId(3), "symbolonly", 3, Plain, "not the symbol"),
        });
        const UnitCategory category = builder.category();

        // The names come back sorted and without duplicates, whatever the order of registration. A
        // blank sorts before the letters, so " padded " leads the list.
        QCOMPARE(category.allUnits(),
                 QStringList({QStringLiteral(" padded "), QStringLiteral("first"),
                              QStringLiteral("not the symbol"), QStringLiteral("second"),
                              QStringLiteral("shared")}));
        // The unit registered later wins a shared synonym.
        QCOMPARE(category.unit(QStringLiteral("shared")).id(), UnitId(2));
        QVERIFY(category.hasUnit(QStringLiteral(" padded ")));
        QVERIFY(!category.hasUnit(QStringLiteral("padded")));
        QVERIFY(!category.hasUnit(QString()));
        // A symbol is a key only when the synonyms list it.
        QVERIFY(!category.hasUnit(QStringLiteral("symbolonly")));
        QCOMPARE(category.unit(UnitId(3)).symbol(), QStringLiteral("symbolonly"));
        // An id that is not registered gives a null unit. The same id is registered further down,
        // so this has to come first.
        QVERIFY(category.unit(UnitId(4)).isNull());

        // A unit registered after the names were listed adds its own; one
        // that only takes over a name leaves the list as it was.
        builder.add({row(UnitId(4), "fourth", 4, Plain, "shared;a fourth")});
        QCOMPARE(category.allUnits(),
                 QStringList({QStringLiteral(" padded "), QStringLiteral("a fourth"),
                              QStringLiteral("first"), QStringLiteral("not the symbol"),
                              QStringLiteral("second"), QStringLiteral("shared")}));
        builder.add({row(UnitId(5), "fifth", 5, Plain, "shared")});
        // Still six names: "shared" was already listed and has merely moved from the fourth unit
        // to the fifth.
        QCOMPARE(category.allUnits().size(), 6);
        QCOMPARE(category.unit(QStringLiteral("shared")).id(), UnitId(5));
    }

    void registrationThroughHandles()
    {
        CategoryBuilder builder(LengthCategory, "Test", "Test", testContexts);
        UnitCategory category = builder.category();
        // Copied while the category is still empty. Category handles share their data, so what is
        // registered later through the builder or through another handle shows up in this copy as
        // well.
        const UnitCategory copy = category;
        const Unit unit = builder.add(row(UnitId(7), "u", 1, Plain, "u"));
        QCOMPARE(copy.units().size(), 1);
        // addCommonUnit() registers the unit and also marks it as common. It does not look for an
        // earlier registration, so the same unit now stands twice in units(): once from the
        // builder, once from here.
        category.addCommonUnit(unit);
        QCOMPARE(copy.mostCommonUnits().size(), 1);
        QCOMPARE(copy.units().size(), 2);

        // A null category has nowhere to keep a unit, so both calls pass without effect.
        UnitCategory none;
        none.addUnit(unit);
        none.addDefaultUnit(unit);
        QVERIFY(none.units().isEmpty());
        QVERIFY(none.defaultUnit().isNull());
    }

    void registryIsCompleteOnceBuilt()
    {
        // Static because the handler below is a lambda turned into a plain function pointer, which
        // cannot capture a local variable. The handler keeps only warnings of the library's own
        // logging category.
        static QStringList warnings;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (type == QtWarningMsg && qstrcmp(context.category, "quor.tavrim") == 0)
                    warnings.append(message);
            });
        const Converter converter;
        UnitCategory length = converter.category(LengthCategory);
        UnitCategory mass = converter.category(MassCategory);
        const Unit kilogram = converter.unit(Kilogram);
        const int lengthUnits = length.units().size();
        const int massUnits = mass.units().size();

        length.addUnit(kilogram);
        length.addCommonUnit(kilogram);
        length.addDefaultUnit(kilogram);
        // Even the category that already owns the kilogram takes it no second time, unlike the
        // category built by hand in registrationThroughHandles(), where a repeated registration
        // raised the count to 2.
        mass.addUnit(kilogram);
        mass.addCommonUnit(converter.unit(Gram));

        // A kilogram is still 1000 grams, never meters, and every index agrees.
        QCOMPARE(length.units().size(), lengthUnits);
        QCOMPARE(mass.units().size(), massUnits);
        QCOMPARE(length.defaultUnit().id(), Meter);
        QVERIFY(!length.hasUnit(QStringLiteral("kg")));
        QCOMPARE(converter.categoryForUnit(QStringLiteral("kg")).id(), MassCategory);
        QCOMPARE(kilogram.category().id(), MassCategory);
        TAVRIM_COMPARE_EXACT(Value(1, QStringLiteral("kg")).convertTo(QStringLiteral("g")).number(),
                             1000.0);
        QVERIFY(Value(1, QStringLiteral("kg")).convertTo(QStringLiteral("m")).isNull());

        // Nor does a category made later take a unit of the registry.
        CategoryBuilder builder(LengthCategory, "Test", "Test", testContexts);
        // This category is still open to units made here, so the refusal comes from the kilogram
        // belonging to the registry, not from the state of the category.
        UnitCategory own = builder.category();
        own.addUnit(kilogram);
        QVERIFY(own.units().isEmpty());
        QCOMPARE(kilogram.category().id(), MassCategory);

        qInstallMessageHandler(previous);
        // Six registrations were refused above but one warning arrived, about the unit of the
        // first refusal. A test that provokes this warning earlier in the same process would leave
        // none to count here.
        QCOMPARE(warnings.size(), 1); // once per process
        QVERIFY2(warnings.first().contains(QLatin1String("\"kg\"")), qPrintable(warnings.first()));
    }

    void categoryEqualityByIdOnly()
    {
        // The first two share an id under different names, the third shares the first one's names
        // under another id. Only the id decides.
        CategoryBuilder a(LengthCategory, "A", "A", testContexts);
        CategoryBuilder b(LengthCategory, "B", "B", testContexts);
        CategoryBuilder c(AreaCategory, "A", "A", testContexts);
        QVERIFY(a.category() == b.category());
        QVERIFY(a.category() != c.category());
        QVERIFY(UnitCategory() == UnitCategory());
        QVERIFY(UnitCategory() != a.category());
    }

    // A unit of another category, or a category that is not the value's own,
    // never yields a number: that number would mean nothing.
    void conversionStaysInOneCategory()
    {
        CategoryBuilder firstBuilder(LengthCategory, "First", "First", testContexts);
        CategoryBuilder otherBuilder(AreaCategory, "Other", "Other", testContexts);
        const Unit one = firstBuilder.add(row(UnitId(1), "one", 1, Default, "one"));
        const Unit ten = firstBuilder.add(row(UnitId(2), "ten", 10, Plain, "ten"));
        // Lists "ten" as well, so the other category can resolve that name as a target. The
        // conversion by name below must still fail, because the value's own unit belongs to the
        // first category.
        const Unit foreign = otherBuilder.add(row(UnitId(3), "foreign", 1, Default, "foreign;ten"));
        UnitCategory first = firstBuilder.category();
        UnitCategory other = otherBuilder.category();

        TAVRIM_COMPARE_EXACT(first.convert(Value(5, ten), one).number(), 50.0);
        // An empty target name means the default unit, here "one", so 5 times 10 gives 50 again.
        TAVRIM_COMPARE_EXACT(first.convert(Value(5, ten), QString()).number(), 50.0);
        QVERIFY(first.convert(Value(5, ten), foreign).isNull());
        QVERIFY(other.convert(Value(5, ten), foreign).isNull());
        QVERIFY(other.convert(Value(5, ten), QStringLiteral("ten")).isNull());
        QVERIFY(other.convert(Value(5, ten), UnitId(3)).isNull());
        QVERIFY(Converter().convert(Value(5, ten), foreign).isNull());
        QVERIFY(Value(5, ten).convertTo(foreign).isNull());
        TAVRIM_COMPARE_EXACT(Value(5, ten).convertTo(one).number(), 50.0);
    }

    void unregisteredUnitConvertsNothing()
    {
        // The constructor receives the id LengthCategory, but only registration links a unit to a
        // category. The unit is therefore valid yet has no category, and converts neither to nor
        // from meters.
        const Unit loose = UnitPrivate::handle(
            new UnitPrivate(LengthCategory, UnitId(9), 1, QStringLiteral("x"), QString(),
                            QStringLiteral("x"), TranslatableText(), TranslatableText(),
                            TranslatableText()));
        QVERIFY(loose.isValid());
        QVERIFY(loose.category().isNull());
        QVERIFY(Value(1, loose).convertTo(QStringLiteral("m")).isNull());
        QVERIFY(Value(1, QStringLiteral("m")).convertTo(loose).isNull());
    }

    void multiplierIsSeenByEveryCopy()
    {
        const Converter converter;
        Unit mile = converter.unit(Mile);
        const Unit copy = converter.unit(QStringLiteral("mi"));
        // For a linear unit the amount 1 converts to the multiplier itself, which makes this the
        // value to put back later.
        const double original = mile.toDefault(1);
        UnitPrivate::get(mile)->setUnitMultiplier(1609.347);
        TAVRIM_COMPARE_EXACT(copy.toDefault(1), 1609.347);
        TAVRIM_COMPARE_EXACT(Value(1, QStringLiteral("mi")).convertTo(Meter).number(), 1609.347);
        // The registry is shared by the whole process, so the changed multiplier would reach later
        // tests if it were not restored.
        UnitPrivate::get(mile)->setUnitMultiplier(original);
        TAVRIM_COMPARE_EXACT(Value(1, QStringLiteral("mi")).convertTo(Meter).number(), 1609.344);
    }
};

QTEST_GUILESS_MAIN(TestRegistration)
#include "tst_registration.moc"
