// Runs the tavrim program in each language as a user would, from one table
// per language (data/languages/<language>.tsv): the arguments, LANGUAGE and
// the expected output. A language whose catalogue is not built is skipped;
// English, the source texts' language, needs none.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <wchar.h>

namespace
{

// The macro must expand to a string literal, since it is joined to the next literal at compile
// time.
const QString tableDir = QStringLiteral(TAVRIM_TEST_DATA "/languages");

// The language is a table's base name, so a table must be named like its locale directory.
bool catalogueBuilt(const QString &language)
{
    return language == QLatin1String("en")
        || QFile::exists(QStringLiteral(TAVRIM_STAGE_LOCALEDIR "/%1/LC_MESSAGES/tavrim5.mo")
                             .arg(language));
}

// Tables keep one case per line with tabs between columns, so line breaks and tabs inside the
// expected output are written as \n and \t. The replacements work on a copy.
QString unescape(const QString &text)
{
    return QString(text).replace(QLatin1String("\\n"), QLatin1String("\n"))
        .replace(QLatin1String("\\t"), QLatin1String("\t"));
}

// What the program prints in a language, on stdout.
QString runIn(const QString &language, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TAVRIM_CLI), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The columns a terminal gives text, as glibc's wcswidth() counts them in
// the tests' UTF-8 locale: apart from the program's own count.
int columns(const QString &text)
{
    const std::wstring wide = text.toStdWString();
    return wcswidth(wide.c_str(), wide.size());
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other tests. Without it a wrong or empty directory would merely add no rows.
    void initTestCase()
    {
        QVERIFY(!QDir(tableDir).entryList({QStringLiteral("*.tsv")}).isEmpty());
    }

    void program_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("languageVariable");
        QTest::addColumn<QString>("expected");

        // TAVRIM_LANGUAGE_TABLES="en ru ja" runs those tables only: under
        // valgrind, which takes a second or two for each run of the
        // program, a few languages stand for all (./build.sh memcheck).
        const QStringList only = qEnvironmentVariable("TAVRIM_LANGUAGE_TABLES")
                                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QFileInfo &table : QDir(tableDir).entryInfoList({QStringLiteral("*.tsv")})) {
            if (!only.isEmpty() && !only.contains(table.baseName()))
                continue;
            QFile file(table.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            int row = 0;
            for (const QByteArray &raw : file.readAll().split('\n')) {
                const QString line = QString::fromUtf8(raw);
                ++row;
                if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                    continue;
                const QStringList columns = line.split(QLatin1Char('\t'));
                QVERIFY2(columns.size() == 3,
                         qPrintable(table.fileName() + QLatin1Char(':') + QString::number(row)));
                QTest::addRow("%s:%d %s", qPrintable(table.baseName()), row,
                              qPrintable(columns.at(0)))
                    << table.baseName()
                    << columns.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts) << columns.at(1)
                    << columns.at(2);
            }
        }
    }

    void program()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, languageVariable);
        QFETCH(QString, expected);
        if (!catalogueBuilt(language))
            QSKIP("the language's catalogue is not built");

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only LANGUAGE is replaced; the other variables, locale settings included, come from the
        // caller's environment.
        environment.insert(QStringLiteral("LANGUAGE"), languageVariable);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAVRIM_CLI), arguments);
        // Also false when the program could not be started.
        QVERIFY(process.waitForFinished(30000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
        QCOMPARE(process.exitCode(), 0);
        // A leading ~ makes the rest a pattern searched for anywhere in the output, with ^ and $
        // matching at each line. Otherwise the whole output must be equal, final line break
        // included.
        if (expected.startsWith(QLatin1Char('~'))) {
            const QRegularExpression pattern(unescape(expected.mid(1)),
                                             QRegularExpression::MultilineOption);
            // An invalid pattern never matches, which would look like wrong output if it were not
            // caught first.
            QVERIFY(pattern.isValid());
            QVERIFY2(pattern.match(out).hasMatch(), qPrintable(out));
        } else {
            QCOMPARE(out, unescape(expected));
        }
    }

    // The language that LC_ALL, LC_MESSAGES or LANG names is spoken even
    // where its locale is not installed, as on a fresh Debian, which
    // generates none but C.UTF-8; a LANGUAGE of the user's comes first.
    // Either way the result is the same where the locale is installed.
    void languageOfTheLocaleVariables_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("expected");
        const QString comma = QStringLiteral("1,5 km m");

        QTest::newRow("LANG") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << comma
                              << QStringLiteral("1500 Meter\n");
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_MESSAGES=fr_FR.UTF-8")}
            << comma << QStringLiteral("1500 mètres\n");
        QTest::newRow("LC_ALL over both")
            << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_MESSAGES=fr_FR.UTF-8"),
                           QStringLiteral("LC_ALL=pl_PL.UTF-8")}
            << comma << QStringLiteral("1500 metrów\n");
        QTest::newRow("LANGUAGE first")
            << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=ru")}
            << comma << QStringLiteral("1500 метров\n");
        QTest::newRow("a modifier") << QStringList{QStringLiteral("LANG=de_DE.UTF-8@euro")}
                                    << comma << QStringLiteral("1500 Meter\n");
        QTest::newRow("C.UTF-8 messages")
            << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_MESSAGES=C.UTF-8")}
            << QStringLiteral("1.5 km m") << QStringLiteral("1500 meters\n");
    }

    void languageOfTheLocaleVariables()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, arguments);
        QFETCH(QString, expected);
        if (!catalogueBuilt(QStringLiteral("de")))
            QSKIP("the catalogues are not built");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC", "LANG"})
            environment.remove(QString::fromLatin1(name));
        for (const QString &variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAVRIM_CLI), arguments.split(QLatin1Char(' ')));
        QVERIFY(process.waitForFinished(30000));
        // No word of the fallback outside the debug log.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), expected);
        QCOMPARE(process.exitCode(), 0);
    }

    void fallbackIsInTheDebugLog()
    {
        if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("locale -a | grep -qix 'de_DE.utf-\\?8'")}) == 0)
            QSKIP("de_DE.UTF-8 is installed here: there is no fallback");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quor.tavrim.debug=true"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAVRIM_CLI), {QStringLiteral("1"), QStringLiteral("km"), QStringLiteral("m")});
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(QLatin1String("de_DE.UTF-8 is not installed")), qPrintable(err));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("1000 Meter\n"));
    }

    // In a unit list the descriptions start in one column, and so do the
    // synonyms, in display columns: a Japanese character takes two.
    void unitColumnsLineUp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("category");

        for (const char *language : {"ja", "ru", "de", "fr"}) {
            for (const char *category : {"0", "2", "8"})
                QTest::addRow("%s %s", language, category) << language << category;
        }
    }

    void unitColumnsLineUp()
    {
        QFETCH(QString, language);
        QFETCH(QString, category);
        if (!catalogueBuilt(language))
            QSKIP("the language's catalogue is not built");
        QVERIFY(columns(QStringLiteral("長さ")) == 4); // a UTF-8 locale
        const QJsonArray units =
            QJsonDocument::fromJson(runIn(language, {QStringLiteral("--json"), QStringLiteral("--list"), category}).toUtf8())
                .object()
                .value(QLatin1String("units"))
                .toArray();
        const QStringList lines =
            runIn(language, {QStringLiteral("--list"), category}).split(QLatin1Char('\n'));
        QVERIFY(units.size() > 5);
        QCOMPARE(lines.size(), units.size() + 3); // the header, the legend, the last newline
        int descriptionColumn = -1;
        int synonymColumn = -1;
        for (int i = 0; i < units.size(); ++i) {
            const QString line = lines.at(i + 1);
            const QString symbol = units.at(i).toObject().value(QLatin1String("symbol")).toString();
            const QString description = units.at(i).toObject().value(QLatin1String("description")).toString();
            QVERIFY2(line.mid(2).startsWith(symbol), qPrintable(line));
            const int at = line.indexOf(QLatin1String("  ") + description, 2 + symbol.size()) + 2;
            QVERIFY2(at >= 2, qPrintable(line));
            int synonyms = at + description.size();
            while (synonyms < line.size() && line.at(synonyms) == QLatin1Char(' '))
                ++synonyms;
            if (i == 0) {
                descriptionColumn = columns(line.left(at));
                synonymColumn = columns(line.left(synonyms));
            }
            QVERIFY2(columns(line.left(at)) == descriptionColumn, qPrintable(line));
            QVERIFY2(columns(line.left(synonyms)) == synonymColumn, qPrintable(line));
        }
    }

    // The age of the rates takes the language's plural forms, and agrees
    // with "the rates" in every one of them: Czech "kurzy" is plural, so
    // "staré 1 den", never "starý".
    void ratesAge_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("age");

        QTest::newRow("cs 1") << QStringLiteral("cs") << 1 << QStringLiteral("(staré 1 den)");
        QTest::newRow("cs 3") << QStringLiteral("cs") << 3 << QStringLiteral("(staré 3 dny)");
        QTest::newRow("cs 5") << QStringLiteral("cs") << 5 << QStringLiteral("(staré 5 dnů)");
        QTest::newRow("nl 1") << QStringLiteral("nl") << 1 << QStringLiteral("(1 dag oud)");
        QTest::newRow("nl 2") << QStringLiteral("nl") << 2 << QStringLiteral("(2 dagen oud)");
    }

    void ratesAge()
    {
        QFETCH(QString, language);
        QFETCH(int, days);
        QFETCH(QString, age);
        if (!catalogueBuilt(language))
            QSKIP("the language's catalogue is not built");

        // The real feed of 2026-05-28, published the given number of days ago.
        QFile feed(QStringLiteral(TAVRIM_TEST_DATA "/ecb-eurofxref-daily-2026-05-28.xml"));
        QVERIFY(feed.open(QIODevice::ReadOnly));
        const QDate published = QDate::currentDate().addDays(-days);
        const QByteArray body =
            feed.readAll().replace("2026-05-28", published.toString(Qt::ISODate).toLatin1());
        QTemporaryDir dataHome;
        QVERIFY(dataHome.isValid());
        QVERIFY(QDir().mkpath(dataHome.path() + QLatin1String("/tavrim/libtavrim")));
        QFile cache(dataHome.path() + QLatin1String("/tavrim/libtavrim/currency.xml"));
        QVERIFY(cache.open(QIODevice::WriteOnly));
        QCOMPARE(cache.write(body), qint64(body.size()));
        cache.close();

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TAVRIM_CLI), {QStringLiteral("--rates")});
        QVERIFY(process.waitForFinished(30000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString date = published.toString(Qt::ISODate);
        QVERIFY2(out.contains(QLatin1Char(' ') + date + QLatin1Char(' ') + age + QLatin1String(".\n")),
                 qPrintable(out));
        QCOMPARE(process.exitCode(), 0);
    }

    // Japanese has one form for every count, so each line of the category
    // list is as wide as the others.
    void categoryColumnsLineUp()
    {
        if (!catalogueBuilt(QStringLiteral("ja")))
            QSKIP("the catalogue is not built");
        QStringList lines = runIn(QStringLiteral("ja"), {QStringLiteral("--list")}).split(QLatin1Char('\n'));
        QCOMPARE(lines.takeLast(), QString());
        QVERIFY(lines.size() > 10);
        for (const QString &line : lines)
            QVERIFY2(columns(line) == columns(lines.first()), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
