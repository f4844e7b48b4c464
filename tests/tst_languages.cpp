// Runs the tavrim program in each language as a user would, from one table
// per language (data/languages/<language>.tsv): the arguments, LANGUAGE and
// the expected output. A language whose catalogue is not built is skipped;
// English, the source texts' language, needs none.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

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

        for (const QFileInfo &table : QDir(tableDir).entryInfoList({QStringLiteral("*.tsv")})) {
            QFile file(table.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            int row = 0;
            for (const QByteArray &raw : file.readAll().split('\n')) {
                const QString line = QString::fromUtf8(raw);
                // Counted before comments and blank lines are skipped, so the number in a row's
                // name is the line in the table.
                ++row;
                if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                    continue;
                // Empty columns are kept, so LANGUAGE may be empty. A raw tab in the output would
                // make a fourth column and fail the check below.
                const QStringList columns = line.split(QLatin1Char('\t'));
                QVERIFY2(columns.size() == 3,
                         qPrintable(table.fileName() + QLatin1Char(':') + QString::number(row)));
                // Arguments are cut at spaces with no quoting: "10 km mi" becomes three arguments,
                // and one argument cannot contain a space.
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
};

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
