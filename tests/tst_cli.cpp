// Runs the installed-to-be program as a person would, and reads what it
// prints and how it exits.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace
{

struct Run {
    int code;
    QString out;
    QString err;
};

Run tavrim(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(TAVRIM_CLI), arguments);
    if (!process.waitForFinished(30000))
        return {-1, QString(), QStringLiteral("did not finish")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

    // The program shares the rate cache of its application name, "tavrim".
    const QString cache =
        qEnvironmentVariable("XDG_DATA_HOME") + QLatin1String("/tavrim/libtavrim/currency.xml");

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
        QFile::remove(cache);
    }

    void cleanupTestCase() { QFile::remove(cache); }

    void conversions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        QTest::newRow("three words") << QStringList{"12", "km", "mi"} << "7.45645 miles\n";
        QTest::newRow("amount with unit") << QStringList{"12 km", "mi"} << "7.45645 miles\n";
        QTest::newRow("no blank") << QStringList{"12km", "mi"} << "7.45645 miles\n";
        QTest::newRow("to the default unit") << QStringList{"12", "km"} << "12000 meters\n";
        QTest::newRow("singular") << QStringList{"1000", "m", "km"} << "1 kilometer\n";
        QTest::newRow("negative") << QStringList{"-40", "km", "m"} << "-40000 meters\n";
        QTest::newRow("exponent") << QStringList{"1.5e3", "m", "km"} << "1.5 kilometers\n";
        QTest::newRow("symbol") << QStringList{"--symbol", "12", "km", "mi"} << "7.45645 mi\n";
        QTest::newRow("precision") << QStringList{"12", "km", "mi", "--precision", "2"}
                                   << "7.5 miles\n";
        QTest::newRow("format f") << QStringList{"--format=f", "--precision=3", "12", "km", "mi"}
                                  << "7.456 miles\n";
        QTest::newRow("format e") << QStringList{"--format", "e", "12", "km", "mi"}
                                  << "7.456454e+00 miles\n";
        QTest::newRow("unit with blanks") << QStringList{"2", "nautical miles", "km"}
                                          << "3.704 kilometers\n";
        QTest::newRow("after --") << QStringList{"--", "-1", "km", "m"} << "-1000 meters\n";
        QTest::newRow("fixed rate") << QStringList{"100", "DEM", "EUR"} << "51.1292 euros\n";
        QTest::newRow("into a legacy currency") << QStringList{"1", "EUR", "DEM"}
                                                << "1.95583 marks\n";
        QTest::newRow("kuna") << QStringList{"7.5345", "HRK", "EUR"} << "1 euro\n";
        QTest::newRow("currency code") << QStringList{"-s", "100 DEM", "EUR"}
                                       << "51.1292 EUR\n";
    }

    void conversions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Run run = tavrim(arguments);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, expected);
        QCOMPARE(run.code, 0);
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown unit with suggestions")
            << QStringList{"3", "MM"} << 1 << "unknown unit \"MM\"; did you mean \"Mm\" or \"mm\"?";
        QTest::newRow("blanks around a unit") << QStringList{"3", " km ", "m"} << 1
                                              << "did you mean \"km\"?";
        QTest::newRow("unknown unit") << QStringList{"3", "furlong"} << 1
                                      << "unknown unit \"furlong\"\n";
        QTest::newRow("unknown target") << QStringList{"3", "km", "furlong"} << 1
                                        << "unknown unit \"furlong\" (converting from \"km\", a unit of Length)";
        QTest::newRow("malformed number") << QStringList{"twelve", "km"} << 2
                                          << "\"twelve\" is not a number";
        QTest::newRow("number out of range") << QStringList{"1e999", "km"} << 2
                                             << "\"1e999\" is out of range";
        QTest::newRow("no unit") << QStringList{"12"} << 2 << "no unit given";
        QTest::newRow("no amount") << QStringList{} << 2 << "no amount given";
        QTest::newRow("too many") << QStringList{"1", "km", "m", "cm"} << 2 << "too many arguments";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2
                                        << "unknown option \"--frobnicate\"";
        QTest::newRow("bad precision") << QStringList{"--precision", "x", "1", "km"} << 2
                                       << "--precision takes";
        QTest::newRow("missing precision") << QStringList{"1", "km", "--precision"} << 2
                                           << "--precision takes";
        QTest::newRow("bad format") << QStringList{"--format", "q", "1", "km"} << 2
                                    << "--format takes f, g or e";
        QTest::newRow("no rate for the source")
            << QStringList{"10", "USD", "EUR"} << 1
            << "tavrim: no exchange rate is known yet for \"USD\" (United States Dollar)\n";
        QTest::newRow("no rate for the target") << QStringList{"10", "EUR", "JPY"} << 1
                                                << "no exchange rate is known yet for \"JPY\"";
        QTest::newRow("no rate, into the default") << QStringList{"10", "USD"} << 1
                                                   << "no exchange rate is known yet for \"USD\"";
        QTest::newRow("unknown category") << QStringList{"--list", "Lenght"} << 1
                                          << "no category \"Lenght\"";
    }

    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run run = tavrim(arguments);
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    void listCategories()
    {
        const Run run = tavrim({QStringLiteral("--list")});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("^ 0  Length +31 units$"),
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("^ 8  Currency +52 units$"),
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(run.out));

        const Run json = tavrim({QStringLiteral("--list"), QStringLiteral("--json")});
        QCOMPARE(json.code, 0);
        const QJsonArray categories =
            QJsonDocument::fromJson(json.out.toUtf8()).object().value(QLatin1String("categories")).toArray();
        QVERIFY(!categories.isEmpty());
        QCOMPARE(categories.at(0).toObject().value(QLatin1String("name")).toString(),
                 QStringLiteral("Length"));
        QCOMPARE(categories.at(0).toObject().value(QLatin1String("units")).toInt(), 31);
    }

    void listUnits()
    {
        for (const QString &category : {QStringLiteral("Length"), QStringLiteral("0")}) {
            const Run run = tavrim({QStringLiteral("--list"), category});
            QCOMPARE(run.code, 0);
            QVERIFY(run.out.startsWith(QLatin1String("Length (0): 31 units\n")));
            QVERIFY2(run.out.contains(QRegularExpression(
                         QStringLiteral("^\\* m +meters +m, meter, meters$"),
                         QRegularExpression::MultilineOption)),
                     qPrintable(run.out));
            QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("^\\+ km "),
                                                        QRegularExpression::MultilineOption)));
        }

        const Run json = tavrim({QStringLiteral("--json"), QStringLiteral("--list"),
                                 QStringLiteral("Length")});
        QCOMPARE(json.code, 0);
        const QJsonObject length = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(length.value(QLatin1String("default")).toString(), QStringLiteral("m"));
        const QJsonArray units = length.value(QLatin1String("units")).toArray();
        QCOMPARE(units.size(), 31);
        const QJsonObject inch = units.at(22).toObject();
        QCOMPARE(inch.value(QLatin1String("symbol")).toString(), QStringLiteral("in"));
        QCOMPARE(inch.value(QLatin1String("common")).toBool(), true);
        QCOMPARE(inch.value(QLatin1String("synonyms")).toArray().toVariantList(),
                 QVariantList({"\"", "in", "inch", "inches"}));
    }

    void jsonConversion()
    {
        const Run run = tavrim({QStringLiteral("--json"), QStringLiteral("10 km"), QStringLiteral("mi")});
        QCOMPARE(run.code, 0);
        const QJsonObject result = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(result.value(QLatin1String("number")).toDouble(), 6.2137119223733395);
        QCOMPARE(result.value(QLatin1String("unit")).toString(), QStringLiteral("mi"));
        QCOMPARE(result.value(QLatin1String("text")).toString(), QStringLiteral("6.21371 miles"));
    }

    void rates()
    {
        const Run none = tavrim({QStringLiteral("--rates")});
        QCOMPARE(none.code, 0);
        QVERIFY(none.out.startsWith(QLatin1String("No rates have been fetched yet")));
        QVERIFY(none.out.contains(QLatin1String("  DEM  1.95583       German Mark\n")));
        QVERIFY(none.out.contains(QRegularExpression(QStringLiteral("No rate known for: USD, JPY, .*ISK\n$"))));

        QVERIFY(QDir().mkpath(QFileInfo(cache).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(TAVRIM_TEST_DATA "/ecb-eurofxref-daily-2026-05-28.xml"), cache));
        QFile(cache).setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
        const Run cached = tavrim({QStringLiteral("--rates")});
        QCOMPARE(cached.code, 0);
        QVERIFY(cached.out.startsWith(QLatin1String("Rates fetched ")));
        QVERIFY(cached.out.contains(QLatin1String("  USD  1.1617        United States Dollar\n")));
        QVERIFY(cached.out.endsWith(QLatin1String("No rate known for: BGN, EEK, LTL, LVL, RUB\n")));
        QCOMPARE(tavrim({QStringLiteral("20"), QStringLiteral("USD"), QStringLiteral("EUR")}).out,
                 QStringLiteral("17.2161 euros\n"));

        const Run update = tavrim({QStringLiteral("--update")});
        QCOMPARE(update.code, 1);
        QVERIFY(update.err.contains(QLatin1String("switched off")));
    }

    void helpAndVersion()
    {
        const Run help = tavrim({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.startsWith(QLatin1String("Usage: tavrim")));
        const Run version = tavrim({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QVERIFY(version.out.startsWith(QLatin1String("tavrim ")));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
