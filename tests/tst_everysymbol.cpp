// Every symbol and synonym that "tavrim --list" prints is accepted as input:
// the real program lists each category, then converts 1 of every name it
// printed, as a user would type it (each name an argument of its own, so
// that it is read exactly). A name that several categories know counts when
// the pair resolves it: it is converted into a name of its own category that
// no other category knows, and back.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QtTest>

#include <memory>
#include <vector>

namespace
{

struct Listed {
    int category;
    int unit;
    QString name;
    bool symbol; // the unit's symbol, else one of its synonyms
};

QByteArray run(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAVRIM_CLI), arguments);
    if (!process.waitForFinished(60000))
        return QByteArray();
    return process.readAllStandardOutput();
}

QJsonObject runJson(const QStringList &arguments)
{
    return QJsonDocument::fromJson(run(QStringList{QStringLiteral("--json")} + arguments)).object();
}

// One conversion to run and what it must give.
struct Check {
    const Listed *listed;
    QString target;
    bool intoItself; // the result must be the listed unit (else: its category)
    QStringList arguments() const
    {
        return {QStringLiteral("--json"), QStringLiteral("--"), QStringLiteral("1"),
                intoItself ? target : listed->name, intoItself ? listed->name : target};
    }
};

} // namespace

class TestEverySymbol : public QObject
{
    Q_OBJECT

    std::vector<Listed> listed;
    QHash<QString, QSet<int>> categoriesOfName;
    QHash<int, QString> ownName; // per category: a name only it knows

private slots:
    void initTestCase()
    {
        // The rates of a day, so that currencies convert too; the program
        // shares the cache of its application name, "tavrim".
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
        const QString cache =
            qEnvironmentVariable("XDG_DATA_HOME") + QLatin1String("/tavrim/libtavrim/currency.xml");
        QVERIFY(QDir().mkpath(QFileInfo(cache).absolutePath()));
        QFile::remove(cache);
        QVERIFY(QFile::copy(QStringLiteral(TAVRIM_TEST_DATA "/ecb-eurofxref-daily-2026-05-28.xml"),
                            cache));
        QFile(cache).setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);

        const QJsonArray categories = runJson({QStringLiteral("--list")})
                                          .value(QLatin1String("categories"))
                                          .toArray();
        QVERIFY(categories.size() >= 30);
        for (const QJsonValue &c : categories) {
            const int category = c.toObject().value(QLatin1String("id")).toInt();
            const QJsonObject list =
                runJson({QStringLiteral("--list"), QString::number(category)});
            const QJsonArray units = list.value(QLatin1String("units")).toArray();
            QVERIFY2(!units.isEmpty(), qPrintable(QString::number(category)));
            for (const QJsonValue &u : units) {
                const QJsonObject unit = u.toObject();
                const int id = unit.value(QLatin1String("id")).toInt();
                listed.push_back({category, id, unit.value(QLatin1String("symbol")).toString(), true});
                for (const QJsonValue &synonym : unit.value(QLatin1String("synonyms")).toArray())
                    listed.push_back({category, id, synonym.toString(), false});
            }
        }
        for (const Listed &l : listed)
            categoriesOfName[l.name].insert(l.category);
        // The default unit's symbol where no other category knows it, else
        // the first name that is the category's own.
        for (const QJsonValue &c : categories) {
            const int category = c.toObject().value(QLatin1String("id")).toInt();
            for (const Listed &l : listed) {
                if (l.category == category && categoriesOfName.value(l.name).size() == 1
                    && !ownName.contains(category))
                    ownName.insert(category, l.name);
            }
            QVERIFY2(ownName.contains(category), qPrintable(QString::number(category)));
        }
        qInfo("%d names of %d categories", int(listed.size()), int(categories.size()));
    }

    void everyNameConverts()
    {
        // A name that only its category knows converts into itself and gives
        // its unit; another first into the category's own name, which tells
        // the category, then back, which tells the unit.
        std::vector<Check> checks;
        for (const Listed &l : listed) {
            if (categoriesOfName.value(l.name).size() == 1) {
                checks.push_back({&l, l.name, true});
            } else {
                checks.push_back({&l, ownName.value(l.category), false});
                checks.push_back({&l, ownName.value(l.category), true});
            }
        }

        // Several programs at a time; each answers one conversion.
        constexpr int parallel = 4;
        QStringList failures;
        size_t next = 0;
        std::vector<std::pair<std::unique_ptr<QProcess>, const Check *>> running;
        auto start = [&] {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral(TAVRIM_CLI), checks[next].arguments());
            running.emplace_back(std::move(process), &checks[next]);
            ++next;
        };
        while (next < checks.size() || !running.empty()) {
            while (next < checks.size() && running.size() < parallel)
                start();
            auto &[process, check] = running.front();
            QVERIFY(process->waitForFinished(60000));
            const QJsonObject result =
                QJsonDocument::fromJson(process->readAllStandardOutput()).object();
            const Listed &l = *check->listed;
            const QString what = QStringLiteral("%1 \"%2\" (unit %3, category %4) with \"%5\": %6")
                                     .arg(l.symbol ? QStringLiteral("symbol") : QStringLiteral("synonym"),
                                          l.name)
                                     .arg(l.unit)
                                     .arg(l.category)
                                     .arg(check->target,
                                          QString::fromUtf8(QJsonDocument(result).toJson(
                                              QJsonDocument::Compact)));
            // A currency that the day's rates lack is known all the same.
            constexpr int currency = 8;
            const QString error = result.value(QLatin1String("error")).toString();
            const bool rateless = l.category == currency
                && (error.startsWith(QLatin1String("no exchange rate is known yet"))
                    || error.startsWith(QLatin1String("the bank's feed of")));
            const bool converted = rateless
                || (process->exitCode() == 0 && result.contains(QLatin1String("number")));
            const bool right = rateless
                || (check->intoItself
                        ? result.value(QLatin1String("unitId")).toInt() == l.unit
                        : result.value(QLatin1String("categoryId")).toInt() == l.category);
            if (!converted || !right)
                failures.append(what);
            running.erase(running.begin());
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestEverySymbol)
#include "tst_everysymbol.moc"
