// The open-addressed tables behind every name and id look-up.

#include "support/flathash_p.h"

#include <QtTest>

#include <vector>

using namespace Tavrim;

class TestFlatHash : public QObject
{
    Q_OBJECT

private slots:
    void namesSurviveGrowth()
    {
        // Enough keys for several growths, of lengths that take every path
        // of the hash (whole words of four code units and tails of one to
        // three), with keys that differ only in case or in a last code unit.
        std::vector<QString> keys;
        for (int i = 0; i < 3000; ++i)
            keys.push_back(QString::number(i, 36) + QStringLiteral("-").repeated(i % 7));
        keys.push_back(QStringLiteral("Mm"));
        keys.push_back(QStringLiteral("mm"));
        keys.push_back(QStringLiteral("mm²"));
        FlatHash<QStringView, int> table;
        for (size_t i = 0; i < keys.size(); ++i)
            table[keys[i]] = int(i);
        QCOMPARE(table.size(), int(keys.size()));
        for (size_t i = 0; i < keys.size(); ++i) {
            const int *found = table.find(keys[i]);
            QVERIFY2(found && *found == int(i), qPrintable(keys[i]));
        }
        // Found by content, not by the string it was inserted from.
        QCOMPARE(*table.find(QString(QStringLiteral("Mm"))), int(keys.size()) - 3);
    }

    void missingAndEmptyKeys()
    {
        const FlatHash<QStringView, int> empty;
        QVERIFY(!empty.find(QStringLiteral("km")));
        FlatHash<QStringView, int> table;
        table[QStringLiteral("km")] = 1;
        for (const char *missing : {"", "k", "KM", "km ", "kmm", "m"})
            QVERIFY2(!table.find(QString::fromLatin1(missing)), missing);
    }

    void lastAssignmentWins()
    {
        FlatHash<int, int> table;
        table[7] = 1;
        table[7] = 2;
        table[-7] = 3;
        QCOMPARE(table.size(), 2);
        QCOMPARE(*table.find(7), 2);
        QCOMPARE(*table.find(-7), 3);
        QVERIFY(!table.find(0));
    }

    void visitsEveryEntryOnce()
    {
        FlatHash<int, int> table;
        table.reserve(100);
        for (int id = 0; id < 1000; id += 10)
            table[id] = id;
        QSet<int> seen;
        table.forEachHashed([&seen](int key, int value, uint hash) {
            QCOMPARE(value, key);
            QCOMPARE(hash, flatHash(key));
            seen.insert(key);
        });
        QCOMPARE(seen.size(), 100);
    }
};

QTEST_APPLESS_MAIN(TestFlatHash)
#include "tst_flathash.moc"
