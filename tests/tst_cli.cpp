// Runs the installed-to-be program as a person would, and reads what it
// prints and how it exits.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace
{

// The code is the exit status, -1 if the program did not start or finish, or -2 if it crashed; the
// negative ones match no status that a test expects.
struct Run {
    int code;
    QString out;
    QString err;
};

// The program with its arguments, the input on a pipe (closed once
// written) and the environment of the test with the variables given.
Run tavrim(const QStringList &arguments, const QByteArray &input = QByteArray(),
           const QStringList &environment = QStringList())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The name ends at the first "=" and the rest is the value, so a value may hold "=" itself, as
    // a logging rule does. "LANGUAGE=" sets an empty value.
    for (const QString &variable : environment)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TAVRIM_CLI), arguments);
    if (!process.waitForStarted(30000))
        return {-1, QString(), QStringLiteral("did not start")};
    process.write(input);
    // Closing sends the end of input once the text is written. A program that reads queries from
    // the pipe would otherwise wait until the time runs out.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-1, QString(), QStringLiteral("did not finish")};
    // A crash has no exit status of its own, hence the separate code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Text that is not valid JSON, or whose top level is no object, gives an empty object. Callers
// that need an object check for that or compare a value in it.
QJsonObject jsonObject(const QString &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// The lines of a section of the help: from its heading to the next blank line.
QStringList helpSection(const QString &help, const QString &heading)
{
    const QStringList lines = help.split(QLatin1Char('\n'));
    // The heading must be a whole line. If it is missing, start is -1 and the loop does not run,
    // so the section comes out empty.
    const int start = lines.indexOf(heading);
    QStringList section;
    for (int i = start + 1; start >= 0 && i < lines.size() && !lines.at(i).isEmpty(); ++i)
        section.append(lines.at(i));
    return section;
}

// The lines that follow each ".TP" of a section of the man page.
QStringList manTags(const QString &page, const QString &section)
{
    const QStringList lines = page.split(QLatin1Char('\n'));
    QStringList tags;
    bool inside = false;
    // Stops one line early because a tag is read from the line after its ".TP".
    for (int i = 0; i + 1 < lines.size(); ++i) {
        // Each heading decides anew whether the lines after it count, so a section ends where the
        // next one begins. Sub-headings do not matter.
        if (lines.at(i).startsWith(QLatin1String(".SH ")))
            inside = lines.at(i) == QLatin1String(".SH ") + section;
        else if (inside && lines.at(i) == QLatin1String(".TP"))
            tags.append(QString(lines.at(i + 1)).replace(QLatin1String("\\-"), QLatin1String("-")));
    }
    return tags;
}

// Collects the first group of each match. As a set it drops repeats and order, so the help and the
// man page may list the same names in different ways.
QSet<QString> matches(const QStringList &lines, const QRegularExpression &pattern)
{
    QSet<QString> found;
    for (const QString &line : lines) {
        QRegularExpressionMatchIterator it = pattern.globalMatch(line);
        while (it.hasNext())
            found.insert(it.next().captured(1));
    }
    return found;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

    // The program shares the rate cache of its application name, "tavrim".
    const QString cache =
        qEnvironmentVariable("XDG_DATA_HOME") + QLatin1String("/tavrim/libtavrim/currency.xml");

    // A QVERIFY that fails in here returns from this helper only; the calling test goes on, though
    // it is marked as failed.
    void useCachedRates()
    {
        QVERIFY(QDir().mkpath(QFileInfo(cache).absolutePath()));
        // QFile::copy does not overwrite, so an older cache has to go first.
        QFile::remove(cache);
        QVERIFY(QFile::copy(QStringLiteral(TAVRIM_TEST_DATA "/ecb-eurofxref-daily-2026-05-28.xml"), cache));
        QFile(cache).setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    }

private slots:
    void initTestCase()
    {
        // Without the variable the cache path would start at the root of the file system, so this
        // is checked before anything is removed there.
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
        QFile::remove(cache);
    }

    // Leaves no rates behind for a later run that uses the same data directory.
    void cleanupTestCase() { QFile::remove(cache); }

    void conversions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");

        QTest::newRow("three words") << QStringList{"12", "km", "mi"} << "7.45645 miles\n";
        QTest::newRow("amount with unit") << QStringList{"12 km", "mi"} << "7.45645 miles\n";
        QTest::newRow("no blank") << QStringList{"12km", "mi"} << "7.45645 miles\n";
        // Without a target: the unit people expect (12 km are 7.456454 mi),
        // or for a unit outside that table the category's default unit.
        QTest::newRow("to the expected unit") << QStringList{"12", "km"} << "7.45645 miles\n";
        QTest::newRow("72 °F in °C") << QStringList{"-s", "72 °F"} << "22.2222 °C\n";
        QTest::newRow("to the default unit") << QStringList{"2", "hm"} << "200 meters\n";
        // What people type reaches the unit: letter case where one unit
        // answers, British spellings, abbreviations, "degrees".
        QTest::newRow("letter case") << QStringList{"12", "KM", "m"} << "12000 meters\n";
        QTest::newRow("metre") << QStringList{"1", "metre", "cm"} << "100 centimeters\n";
        QTest::newRow("kilometres") << QStringList{"2", "kilometres", "m"} << "2000 meters\n";
        QTest::newRow("litre") << QStringList{"1", "litre", "ml"} << "1000 milliliters\n";
        QTest::newRow("sec") << QStringList{"90", "sec", "min"} << "1.5 minutes\n";
        QTest::newRow("ha: the hectare, not the hectoampere") << QStringList{"1", "ha", "m²"}
                                                             << "10000 square meters\n";
        // (212 - 32) × 5/9 = 100
        QTest::newRow("degrees F to C") << QStringList{"212 degrees F to C"} << "100 degrees Celsius\n";
        QTest::newRow("singular") << QStringList{"1000", "m", "km"} << "1 kilometer\n";
        QTest::newRow("negative") << QStringList{"-40", "km", "m"} << "-40000 meters\n";
        QTest::newRow("exponent") << QStringList{"1.5e3", "m", "km"} << "1.5 kilometers\n";
        QTest::newRow("plus sign") << QStringList{"+5", "km", "m"} << "5000 meters\n";
        // -40 °C is -40 °F; U+2212 is the minus sign of typeset text.
        QTest::newRow("minus sign") << QStringList{"-s", "\u2212" "40 °C", "°F"} << "-40 °F\n";
        QTest::newRow("leading point") << QStringList{"-.5", "km", "m"} << "-500 meters\n";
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

        // A name that several categories know, in the category of the target.
        // 1 lbf = 4.4482216152605 N (NIST SP 811).
        QTest::newRow("newtons into lbf") << QStringList{"10", "newtons", "lbf"}
                                          << "2.24809 pound-force\n";
        QTest::newRow("N into lbf") << QStringList{"-s", "10", "N", "lbf"} << "2.24809 lbf\n";
        QTest::newRow("kN into N") << QStringList{"-s", "2", "kN", "N"} << "2000 N\n";
        QTest::newRow("ms into s") << QStringList{"500", "ms", "s"} << "0.5 seconds\n";
        // Standard gravity, 9.80665 m/s² (CGPM 1901).
        QTest::newRow("g into m/s²") << QStringList{"-s", "1", "g", "m/s²"} << "9.80665 m/s²\n";
        // E = hc/λ, hc = 1239.84198 eV·nm.
        QTest::newRow("nm into eV") << QStringList{"-s", "500", "nm", "eV"} << "2.47968 eV\n";
        // 1 lb = 0.45359237 kg exactly.
        QTest::newRow("pound into kg") << QStringList{"-s", "10", "pound", "kg"} << "4.53592 kg\n";
        QTest::newRow("minute into s") << QStringList{"-s", "2", "minute", "s"} << "120 s\n";
        QTest::newRow("minute into second: angle") << QStringList{"-s", "1", "minute", "\""}
                                                   << "60 \"\n";

        // The forms people type, in one argument or several.
        QTest::newRow("in, one argument") << QStringList{"12 km in mi"} << "7.45645 miles\n";
        QTest::newRow("in, four arguments") << QStringList{"12", "km", "in", "mi"} << "7.45645 miles\n";
        QTest::newRow("to") << QStringList{"12 km to mi"} << "7.45645 miles\n";
        QTest::newRow("to, arguments") << QStringList{"12 km", "to", "mi"} << "7.45645 miles\n";
        QTest::newRow("=") << QStringList{"12 km = mi"} << "7.45645 miles\n";
        QTest::newRow("->") << QStringList{"12km->mi"} << "7.45645 miles\n";
        QTest::newRow("-> with blanks") << QStringList{"12 km -> mi"} << "7.45645 miles\n";
        QTest::newRow("three words in one") << QStringList{"12 km mi"} << "7.45645 miles\n";
        QTest::newRow("in as the inch") << QStringList{"12 in cm"} << "30.48 centimeters\n";
        QTest::newRow("into the inch") << QStringList{"5", "ft", "in"} << "60 inches\n";
        QTest::newRow("the inch in the inch") << QStringList{"1 in in in"} << "1 inch\n";
        QTest::newRow("a name with blanks in one text")
            << QStringList{"2 nautical miles km"} << "3.704 kilometers\n";
        QTest::newRow("a name with blanks over arguments")
            << QStringList{"2", "nautical", "miles", "km"} << "3.704 kilometers\n";
        QTest::newRow("a target with blanks") << QStringList{"-s", "2 km to nautical miles"}
                                              << "1.07991 nmi\n";

        // Fractions: 3/4 km = 750 m; 1.5 in = 3.81 cm; 1/8 in = 3.175 mm.
        QTest::newRow("fraction") << QStringList{"3/4", "km", "m"} << "750 meters\n";
        QTest::newRow("mixed number") << QStringList{"1 1/2 in", "cm"} << "3.81 centimeters\n";
        QTest::newRow("mixed number over arguments") << QStringList{"1", "1/2", "in", "cm"}
                                                     << "3.81 centimeters\n";
        QTest::newRow("negative mixed number") << QStringList{"-1 1/2", "km", "m"} << "-1500 meters\n";
        QTest::newRow("eighth") << QStringList{"1/8 in mm"} << "3.175 millimeters\n";
        QTest::newRow("½") << QStringList{"½", "ft", "in"} << "6 inches\n";
        QTest::newRow("2¾") << QStringList{"2¾ ft", "in"} << "33 inches\n";
        QTest::newRow("1 ½") << QStringList{"1 ½ ft in"} << "18 inches\n";
        QTest::newRow("⅓") << QStringList{"⅓", "h", "min"} << "20 minutes\n";

        // Digits: 1 TiB = 2^40 bytes.
        QTest::newRow("integral result in full") << QStringList{"1", "TiB", "B"}
                                                 << "1099511627776 bytes\n";
        QTest::newRow("integral amount in full") << QStringList{"2147483648", "m", "m"}
                                                 << "2147483648 meters\n";
        QTest::newRow("fifteen digits") << QStringList{"999999999999999", "m", "m"}
                                        << "999999999999999 meters\n";
        QTest::newRow("sixteen digits") << QStringList{"1e15", "m", "m"} << "1e+15 meters\n";
        QTest::newRow("not integral") << QStringList{"2147483648.5", "m", "m"} << "2.14748e+09 meters\n";
        QTest::newRow("precision keeps the integer digits") << QStringList{"--precision", "1", "12", "km", "m"}
                                                            << "12000 meters\n";
        QTest::newRow("precision rounds the rest") << QStringList{"--precision", "2", "123.456", "m", "m"}
                                                   << "123 meters\n";
        QTest::newRow("precision 3 of a whole number") << QStringList{"--precision", "3", "1", "TiB", "B"}
                                                       << "1099511627776 bytes\n";
        QTest::newRow("exponent when asked") << QStringList{"--format", "g", "--precision", "1", "12", "km", "m"}
                                             << "1e+04 meters\n";
        QTest::newRow("no minus zero") << QStringList{"-0", "km", "m"} << "0 meters\n";

        // Absolute zero itself is a temperature.
        QTest::newRow("absolute zero in °F") << QStringList{"-459.67 °F", "K"} << "0 kelvins\n";
        QTest::newRow("absolute zero in °C") << QStringList{"-273.15", "°C", "K"} << "0 kelvins\n";
    }

    void conversions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Run run = tavrim(arguments);
        // Compared first, so that a failing row shows the program's message. It also proves that a
        // shared name with a target brings no note.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, expected);
        QCOMPARE(run.code, 0);
    }

    // Without a target the first category stands, and stderr says so.
    void sharedNameWithoutTarget_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("note");

        // The note is given in full here, from the program's name on; the rows below give just its
        // end.
        QTest::newRow("ms") << QStringList{"1", "ms"} << "1 meter per second\n"
                            << "tavrim: note: \"ms\" is taken as meters per second (Speed); it also "
                               "names milliseconds (Time)\n";
        // 1 °N = 273.15 + 100/33 K.
        QTest::newRow("N") << QStringList{"-s", "1 N"} << "276.18 K\n"
                           << "it also names newtons (Mass), newtons (Force)\n";
        QTest::newRow("pound") << QStringList{"-s", "1", "pound"} << "0.453592 kg\n"
                               << "it also names British Pound (Currency)\n";
    }

    void sharedNameWithoutTarget()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QFETCH(QString, note);
        const Run run = tavrim(arguments);
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, expected);
        // Only the end is compared, which fits both full and partial notes. The count of newlines
        // then makes sure that nothing else is on stderr.
        QVERIFY2(run.err.endsWith(note), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        QTest::newRow("unknown unit with suggestions")
            << QStringList{"3", "MM"} << 1
            << "unknown unit \"MM\"; did you mean \"Mm\" (megameters, Length) or \"mm\" (millimeters, Length)?\n";
        QTest::newRow("blanks around a unit") << QStringList{"3", " km ", "m"} << 1
                                              << "did you mean \"km\" (kilometers, Length)?";
        QTest::newRow("unknown unit") << QStringList{"3", "parsnip"} << 1
                                      << "unknown unit \"parsnip\"\n";
        QTest::newRow("unknown target") << QStringList{"3", "km", "parsnip"} << 1
                                        << "unknown unit \"parsnip\" (converting from \"km\", a unit of Length)";
        QTest::newRow("malformed number") << QStringList{"twelve", "km"} << 2
                                          << "\"twelve\" is not a number";
        QTest::newRow("number out of range") << QStringList{"1e999", "km"} << 2
                                             << "\"1e999\" is out of range";
        QTest::newRow("no unit") << QStringList{"12"} << 2 << "no unit given";
        QTest::newRow("too many") << QStringList{"1", "km", "m", "cm"} << 2 << "too many arguments";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2
                                        << "unknown option \"--frobnicate\"";
        QTest::newRow("a control character stays on the line")
            << QStringList{"-x\ny\x01"} << 2 << "tavrim: unknown option \"-x\\ny\\x01\"\nTry";
        // A value given to a flag is a mistake, not something to ignore.
        QTest::newRow("a flag with a value") << QStringList{"--json=0", "12", "km"} << 2
                                             << "--json takes no value";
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
        QTest::newRow("pound into euros is the currency") << QStringList{"10", "pound", "EUR"} << 1
                                                          << "no exchange rate is known yet for \"GBP\"";
        QTest::newRow("unknown category") << QStringList{"--list", "Lenght"} << 1
                                          << "no category \"Lenght\"; did you mean \"Length\"?";

        // The word that is wrong.
        QTest::newRow("decimal comma") << QStringList{"1,5", "m", "cm"} << 2
                                       << "tavrim: \"1,5\" is not a number: use a dot as the decimal separator\n";
        QTest::newRow("decimal comma in one argument") << QStringList{"1,5 m"} << 2
                                                       << "\"1,5\" is not a number: use a dot";
        QTest::newRow("two points") << QStringList{"1.2.3", "m"} << 2 << "tavrim: \"1.2.3\" is not a number\n";
        QTest::newRow("hexadecimal") << QStringList{"0x10", "m"} << 2 << "tavrim: \"0x10\" is not a number\n";
        QTest::newRow("division by zero") << QStringList{"3/0", "m"} << 2 << "\"3/0\" is not a number";
        QTest::newRow("underflow") << QStringList{"1e-400", "m"} << 2
                                   << "\"1e-400\" is too small to tell from zero";
        QTest::newRow("nothing after ->") << QStringList{"12 km ->"} << 2 << "no unit given after \"->\"";
        QTest::newRow("nothing before to") << QStringList{"12", "to", "mi"} << 1 << "unknown unit \"to\"";
        QTest::newRow("an overlong name is cut short")
            << QStringList{"1", QString(200, QLatin1Char('x'))} << 1
            << QStringLiteral("unknown unit \"%1…\"\n").arg(QString(39, QLatin1Char('x')));

        // Of another category: each side's categories named.
        QTest::newRow("another category") << QStringList{"3", "km", "kg"} << 1
                                          << "\"kg\" is not a unit of Length (the category of \"km\") but of Mass\n";
        QTest::newRow("another category of a shared name")
            << QStringList{"10", "newtons", "mi"} << 1
            << "\"mi\" is not a unit of Mass or Force (the categories of \"newtons\") but of Length\n";

        // Results that are no number: 1e308 km is 1e314 mm; 0 mpg is no
        // consumption per distance; 0 W is minus infinitely many dBm.
        QTest::newRow("overflow") << QStringList{"1e308", "km", "mm"} << 1
                                  << "converting 1e308 \"km\" into \"mm\" gives no finite number\n";
        QTest::newRow("zero mpg") << QStringList{"0", "mpg", "l/100 km"} << 1
                                  << "converting 0 \"mpg\" into \"l/100 km\" gives no finite number\n";
        QTest::newRow("zero watts in dBm") << QStringList{"0 W", "dBm"} << 1 << "gives no finite number";

        // Below absolute zero, with the limit in the amount's unit.
        QTest::newRow("-300 °C") << QStringList{"-300", "°C", "K"} << 1
                                 << "tavrim: \"-300 °C\" is below absolute zero (-273.15 °C)\n";
        QTest::newRow("-500 °F") << QStringList{"-500 °F"} << 1 << "below absolute zero (-459.67 °F)";
        QTest::newRow("-1 K") << QStringList{"-1", "K", "°C"} << 1 << "below absolute zero (0 K)";

        // Suggestions: letter case, British spellings, abbreviations.
        QTest::newRow("MG") << QStringList{"3", "MG"} << 1
                            << "unknown unit \"MG\"; did you mean \"Mg\" (megagrams, Mass) or "
                               "\"mg\" (milligrams, Mass)?\n";
        QTest::newRow("gramme") << QStringList{"1", "gramme"} << 1
                                << "unknown unit \"gramme\"; did you mean \"gram\" (grams, Mass)";
        QTest::newRow("kilometrs") << QStringList{"1", "kilometrs", "m"} << 1
                                   << "did you mean \"kilometre\" (kilometers, Length)";
        QTest::newRow("grammes") << QStringList{"1", "grammes"} << 1 << "did you mean \"grams\" (grams, Mass)";
        QTest::newRow("HA: the hectare and the hectoampere") << QStringList{"1", "HA"} << 1
                                                             << "did you mean \"hA\" (hectoamperes, Electrical Current) "
                                                                "or \"ha\" (square hectometers, Area)?\n";
        QTest::newRow("MM: letter case that two units answer") << QStringList{"1", "MM", "m"} << 1
                                                               << "unknown unit \"MM\"; did you mean \"Mm\" "
                                                                  "(megameters, Length) or \"mm\" (millimeters, Length)?\n";
        QTest::newRow("a misspelling") << QStringList{"1", "kilomter"} << 1
                                       << "did you mean \"kilometer\" (kilometers, Length)";
        QTest::newRow("a misspelled target") << QStringList{"1", "km", "mlie"} << 1
                                             << "\"mile\" (miles, Length)";
    }

    void errors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run run = tavrim(arguments);
        QCOMPARE(run.code, code);
        // Nothing may reach stdout, so that a script reading the result gets no text that it could
        // take for one.
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }

    // At most five suggestions, the closest first.
    void suggestionsAreFew()
    {
        const Run run = tavrim({QStringLiteral("--json"), QStringLiteral("1"), QStringLiteral("mX")});
        QCOMPARE(run.code, 1);
        const QJsonArray suggestions = jsonObject(run.out).value(QLatin1String("suggestions")).toArray();
        // Many names are one letter from "mx" ("m", "mm", "mi", "Mx", …).
        QCOMPARE(suggestions.size(), 5);
        // One letter removed from, changed in or added to a name of two letters leaves one to
        // three. A longer name would mean that farther ones had pushed out the closest.
        for (const QJsonValue &s : suggestions) {
            const QString name = s.toObject().value(QLatin1String("name")).toString();
            QVERIFY2(name.size() >= 1 && name.size() <= 3, qPrintable(name));
        }
    }

    // With --json, every error is an object on stdout as well as a message.
    void jsonErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("firstSuggestion");

        QTest::newRow("unknown unit") << QStringList{"--json", "3", "MG"} << 1 << "Mg";
        QTest::newRow("infinite result") << QStringList{"--json", "1e308", "km", "mm"} << 1 << "";
        QTest::newRow("zero mpg") << QStringList{"--json", "0 mpg", "l/100 km"} << 1 << "";
        QTest::newRow("below absolute zero") << QStringList{"-300 °C", "K", "--json"} << 1 << "";
        QTest::newRow("malformed number") << QStringList{"--json", "1,5", "m"} << 2 << "";
        QTest::newRow("unknown option, --json after it") << QStringList{"--frobnicate", "--json"} << 2 << "";
        QTest::newRow("another category") << QStringList{"--json", "1 km", "kg"} << 1 << "";
        QTest::newRow("no category") << QStringList{"--json", "--list", "Lenght"} << 1 << "";
        QTest::newRow("update switched off") << QStringList{"--json", "--update"} << 1 << "";
    }

    void jsonErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, firstSuggestion);
        const Run run = tavrim(arguments);
        QCOMPARE(run.code, code);
        QCOMPARE(run.out.count(QLatin1Char('\n')), 1);
        const QJsonObject error = jsonObject(run.out);
        QVERIFY2(!error.isEmpty(), qPrintable(run.out));
        QVERIFY(!error.contains(QLatin1String("number")));
        QCOMPARE(error.value(QLatin1String("status")).toInt(), code);
        QVERIFY(error.value(QLatin1String("input")).isString());
        // The same message as on stderr.
        const QString message = error.value(QLatin1String("error")).toString();
        QVERIFY(!message.isEmpty());
        QVERIFY2(run.err.startsWith(QLatin1String("tavrim: ") + message + QLatin1Char('\n')),
                 qPrintable(run.err));
        const QJsonArray suggestions = error.value(QLatin1String("suggestions")).toArray();
        QCOMPARE(suggestions.first().toObject().value(QLatin1String("name")).toString(), firstSuggestion);
        if (!firstSuggestion.isEmpty()) {
            QCOMPARE(suggestions.first().toObject().value(QLatin1String("categoryId")).toInt(), 5);
            QCOMPARE(suggestions.first().toObject().value(QLatin1String("category")).toString(),
                     QStringLiteral("Mass"));
        }
    }

    void jsonConversion()
    {
        const Run run = tavrim({QStringLiteral("--json"), QStringLiteral("10 km"), QStringLiteral("mi")});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out.count(QLatin1Char('\n')), 1);
        const QJsonObject result = jsonObject(run.out);
        // The number comes in full precision, while the text beside it is rounded to six digits.
        // QCOMPARE allows doubles a tiny relative difference.
        QCOMPARE(result.value(QLatin1String("number")).toDouble(), 6.2137119223733395);
        QCOMPARE(result.value(QLatin1String("unit")).toString(), QStringLiteral("mi"));
        QCOMPARE(result.value(QLatin1String("text")).toString(), QStringLiteral("6.21371 miles"));
        QCOMPARE(result.value(QLatin1String("category")).toString(), QStringLiteral("Length"));
        QCOMPARE(result.value(QLatin1String("categoryId")).toInt(), 0);
        // The input is reported as one line, its arguments joined by a blank.
        QCOMPARE(result.value(QLatin1String("input")).toString(), QStringLiteral("10 km mi"));

        // A shared name taken without a target lists its other meanings.
        const Run shared = tavrim({QStringLiteral("--json"), QStringLiteral("500 ms")});
        QCOMPARE(shared.code, 0);
        const QJsonObject speed = jsonObject(shared.out);
        // Read as a speed, category 4; the one other meaning, Time with id 10, is listed below.
        QCOMPARE(speed.value(QLatin1String("categoryId")).toInt(), 4);
        const QJsonArray others = speed.value(QLatin1String("otherMeanings")).toArray();
        QCOMPARE(others.size(), 1);
        QCOMPARE(others.first().toObject().value(QLatin1String("category")).toString(), QStringLiteral("Time"));
        QCOMPARE(others.first().toObject().value(QLatin1String("categoryId")).toInt(), 10);
    }

    // The language of the messages decides whether a comma is a decimal
    // separator: the language whose catalogue gettext takes them from, so
    // one without a catalogue (Italian) keeps the dot of the English texts,
    // and a LANGUAGE list falls through to the first that has one. The C
    // locale has none but the dot.
    void decimalComma_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("comma");

        QTest::newRow("English") << QStringList{"LANGUAGE="} << false;
        QTest::newRow("British English") << QStringList{"LANGUAGE=en_GB"} << false;
        QTest::newRow("German") << QStringList{"LANGUAGE=de"} << true;
        QTest::newRow("French first") << QStringList{"LANGUAGE=fr:en"} << true;
        QTest::newRow("English first, German found") << QStringList{"LANGUAGE=en:de"} << true;
        QTest::newRow("Italian") << QStringList{"LANGUAGE=it"} << true;
        QTest::newRow("Swedish, no catalogue") << QStringList{"LANGUAGE=sv"} << false;
        QTest::newRow("the C locale ignores LANGUAGE") << QStringList{"LANGUAGE=de", "LC_ALL=C"} << false;
    }

    void decimalComma()
    {
        QFETCH(QStringList, environment);
        QFETCH(bool, comma);
        const Run run = tavrim({QStringLiteral("-s"), QStringLiteral("1,5 km"), QStringLiteral("m")},
                               QByteArray(), environment);
        // With the comma read, 1,5 km is 1500 m. Only the number is compared, since the rest may
        // be translated.
        if (comma) {
            QCOMPARE(run.code, 0);
            QVERIFY2(run.out.startsWith(QLatin1String("1500 ")), qPrintable(run.out));
        } else {
            // The advice is expected in English, which holds for these rows because none of them
            // finds a catalogue with other texts.
            QCOMPARE(run.code, 2);
            QVERIFY2(run.err.contains(QLatin1String("\"1,5\" is not a number: use a dot")), qPrintable(run.err));
        }
        // A dot is a decimal separator in every language.
        const Run dot = tavrim({QStringLiteral("-s"), QStringLiteral("1.5 km"), QStringLiteral("m")},
                               QByteArray(), environment);
        QCOMPARE(dot.code, 0);
        QVERIFY2(dot.out.startsWith(QLatin1String("1500 ")), qPrintable(dot.out));
    }

    // The library reads the query in the language of the messages: its
    // connectors, its numbers, and units named in it. 12 km are
    // 7.456454 mi; 1.500 m in German are 1500 m.
    void languageOfTheQuery_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("note");

        QTest::newRow("German nach") << "de" << QStringList{"12 km nach mi"} << "7,45645 Meilen\n" << QString();
        QTest::newRow("German groups, and English's reading") << "de" << QStringList{"1.500 m", "km"}
                                                              << "1,5 Kilometer\n"
                                                              << "tavrim: Hinweis: \"1.500\" gelesen als 1500 "
                                                                 "(auf Englisch: 1.5)\n";
        QTest::newRow("French en") << "fr" << QStringList{"12 km en mi"} << "7,45645 milles\n" << QString();
        QTest::newRow("Spanish a") << "es" << QStringList{"12", "km", "a", "mi"} << "7,45645 millas\n" << QString();
        QTest::newRow("Russian в, not the volt") << "ru" << QStringList{"12 км в мили"} << "7,45645 мили\n" << QString();
        QTest::newRow("Polish na, not the nanoampere") << "pl" << QStringList{"12 km na mi"} << "7,45645 mili\n" << QString();
        QTest::newRow("Japanese から") << "ja" << QStringList{"12 km から mi"} << "7.45645マイル\n" << QString();
        QTest::newRow("English groups") << "" << QStringList{"1,000 m", "km"} << "1 kilometer\n" << QString();
        // 5 ft 10 in are 70 in, 177.8 cm.
        QTest::newRow("a mixed amount") << "" << QStringList{"5 ft 10 in in cm"} << "177.8 centimeters\n" << QString();
        QTest::newRow("a mixed amount as arguments") << "" << QStringList{"5", "ft", "10", "in", "cm"}
                                                     << "177.8 centimeters\n" << QString();
        QTest::newRow("a height written in feet and inches") << "" << QStringList{"1.778 m", "ft+in"}
                                                             << "5 feet, 10 inches\n" << QString();
        QTest::newRow("feet and inches in primes") << "" << QStringList{"5\u203210\u2033", "cm"}
                                                   << "177.8 centimeters\n" << QString();
    }

    void languageOfTheQuery()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QFETCH(QString, note);
        const Run run = tavrim(arguments, QByteArray(), {QStringLiteral("LANGUAGE=") + language});
        QCOMPARE(run.err, note);
        QCOMPARE(run.out, expected);
        QCOMPARE(run.code, 0);
    }

    // One query a line: each answered in its place, errors too.
    void batch()
    {
        const QByteArray input = "12 km mi\n"
                                 "\n"
                                 "# a comment\n"
                                 "3 MG\r\n"
                                 "10 newtons lbf\n"
                                 "1,5 m cm\n"
                                 "  2 nautical miles km  \n"
                                 "1e308 km to mm\n"
                                 "1 1/2 in = cm";
        for (const QStringList &arguments : {QStringList{QStringLiteral("-")}, QStringList()}) {
            const Run run = tavrim(arguments, input);
            QCOMPARE(run.code, 2);
            QCOMPARE(run.out, QStringLiteral("7.45645 miles\n"
                                             "error: unknown unit \"MG\"; did you mean \"Mg\" (megagrams, "
                                             "Mass) or \"mg\" (milligrams, Mass)?\n"
                                             "2.24809 pound-force\n"
                                             "error: \"1,5\" is not a number: use a dot as the decimal separator\n"
                                             "3.704 kilometers\n"
                                             "error: converting 1e308 \"km\" into \"mm\" gives no finite number\n"
                                             "3.81 centimeters\n"));
            const QStringList errors = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(errors.size(), 3);
            QVERIFY(errors.at(0).startsWith(QLatin1String("tavrim: line 4: unknown unit \"MG\"")));
            QVERIFY(errors.at(1).startsWith(QLatin1String("tavrim: line 6: \"1,5\"")));
            QVERIFY(errors.at(2).startsWith(QLatin1String("tavrim: line 8: converting 1e308")));
        }

        // The status is the worst line's.
        QCOMPARE(tavrim({QStringLiteral("-")}, "1 km m\n2 km m\n").code, 0);
        QCOMPARE(tavrim({QStringLiteral("-")}, "1 km m\n2 parsnip m\n").code, 1);
        QCOMPARE(tavrim({QStringLiteral("-")}, "").code, 0);
        QCOMPARE(tavrim({QStringLiteral("-s"), QStringLiteral("-")}, "1 km m\n").out, QStringLiteral("1000 m\n"));

        const Run extra = tavrim({QStringLiteral("-"), QStringLiteral("12 km")});
        QCOMPARE(extra.code, 2);
        QVERIFY(extra.err.contains(QLatin1String("takes its queries from standard input")));
    }

    void jsonBatch()
    {
        const Run run = tavrim({QStringLiteral("--json"), QStringLiteral("-")},
                               "12 km mi\n3 MG\n\n500 ms\n-300 °C K\n");
        QCOMPARE(run.code, 1);
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QList<QJsonObject> objects;
        for (const QString &line : lines) {
            objects.append(jsonObject(line));
            QVERIFY2(!objects.last().isEmpty(), qPrintable(line));
        }
        QCOMPARE(objects.at(0).value(QLatin1String("line")).toInt(), 1);
        QCOMPARE(objects.at(0).value(QLatin1String("text")).toString(), QStringLiteral("7.45645 miles"));
        QCOMPARE(objects.at(1).value(QLatin1String("line")).toInt(), 2);
        QCOMPARE(objects.at(1).value(QLatin1String("status")).toInt(), 1);
        QCOMPARE(objects.at(1).value(QLatin1String("input")).toString(), QStringLiteral("3 MG"));
        QCOMPARE(objects.at(2).value(QLatin1String("line")).toInt(), 4);
        QCOMPARE(objects.at(2).value(QLatin1String("number")).toDouble(), 500.0);
        QCOMPARE(objects.at(3).value(QLatin1String("line")).toInt(), 5);
        QVERIFY(objects.at(3).value(QLatin1String("error")).toString().contains(QLatin1String("absolute zero")));
    }

    // A query sent through a pipe is answered before the next is sent.
    void batchAnswersAtOnce()
    {
        // The input stays open between the queries. A program that kept its answers in a buffer
        // until the end of input would leave the first loop waiting for 30 seconds and fail the
        // comparison.
        QProcess process;
        process.start(QStringLiteral(TAVRIM_CLI), {QStringLiteral("-")});
        QVERIFY(process.waitForStarted(30000));
        process.write("12 km mi\n");
        QString answer;
        // An answer may arrive in pieces, so it is gathered up to its newline. A timeout or the
        // end of the program ends the loop as well.
        while (!answer.endsWith(QLatin1Char('\n')) && process.waitForReadyRead(30000))
            answer += QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(answer, QStringLiteral("7.45645 miles\n"));
        process.write("1 m cm\n");
        answer.clear();
        while (!answer.endsWith(QLatin1Char('\n')) && process.waitForReadyRead(30000))
            answer += QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(answer, QStringLiteral("100 centimeters\n"));
        // The end of input is what ends the program, with the status of its lines.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
    }

    // --all answers a query without a target in the expected unit, then in
    // the category's common units (--list length marks them), less the
    // source. From 1 in = 2.54 cm, 1 ft = 12 in, 1 yd = 3 ft, 1 mi =
    // 1609.344 m: 12 km are 7.456454 mi, 472440.9 in, 39370.08 ft,
    // 13123.36 yd.
    void allTargets_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("expected");

        const QString twelveKm = QStringLiteral("7.45645 miles\n12000 meters\n1200000 centimeters\n"
                                                "12000000 millimeters\n472441 inches\n39370.1 feet\n"
                                                "13123.4 yards\n");
        QTest::newRow("text") << QStringList{"--all", "12", "km"} << QByteArray() << twelveKm;
        QTest::newRow("option after the query") << QStringList{"12 km", "--all"} << QByteArray() << twelveKm;
        // 2 yd are 1.8288 m, 6 ft, 72 in.
        QTest::newRow("symbols, the source left out")
            << QStringList{"--all", "-s", "2", "yd"} << QByteArray()
            << QStringLiteral("1.8288 m\n0.0018288 km\n182.88 cm\n1828.8 mm\n72 in\n6 ft\n0.00113636 mi\n");
        QTest::newRow("batch") << QStringList{"--all", "-"} << QByteArray("12 km\n# a comment\n12 km mi\n1 parsnip\n")
                               << twelveKm + QStringLiteral("7.45645 miles\nerror: unknown unit \"parsnip\"\n");
        QTest::newRow("with a target") << QStringList{"--all", "12", "km", "ft"} << QByteArray()
                                       << QStringLiteral("39370.1 feet\n");
        QTest::newRow("an error") << QStringList{"--all", "3", "parsnip"} << QByteArray() << QString();
    }

    void allTargets()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, expected);
        const Run run = tavrim(arguments, input);
        QCOMPARE(run.out, expected);
        QCOMPARE(run.code, expected.contains(QLatin1String("error")) || expected.isEmpty() ? 1 : 0);
    }

    // With --json, one object a line, as a batch answers: the lines of one
    // query share its input (and in a batch its line number).
    void allTargetsJson()
    {
        const Run run = tavrim({QStringLiteral("--all"), QStringLiteral("--json"), QStringLiteral("-")},
                               "12 km\n\n2 yd ft\n");
        QCOMPARE(run.code, 0);
        const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QList<QPair<QString, double>> expected{
            {"mi", 12000 / 1609.344}, {"m", 12000},          {"cm", 1.2e6},           {"mm", 1.2e7},
            {"in", 12000 / 0.0254},   {"ft", 12000 / 0.3048}, {"yd", 12000 / 0.9144}, {"ft", 6}};
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QJsonObject object = jsonObject(lines.at(i));
            QCOMPARE(object.value(QLatin1String("unit")).toString(), expected.at(i).first);
            QVERIFY2(qAbs(object.value(QLatin1String("number")).toDouble() / expected.at(i).second - 1) < 1e-12,
                     qPrintable(lines.at(i)));
            QCOMPARE(object.value(QLatin1String("input")).toString(),
                     i + 1 < lines.size() ? QStringLiteral("12 km") : QStringLiteral("2 yd ft"));
            QCOMPARE(object.value(QLatin1String("line")).toInt(), i + 1 < lines.size() ? 1 : 3);
            QCOMPARE(object.value(QLatin1String("category")).toString(), QStringLiteral("Length"));
        }
        const Run single = tavrim({QStringLiteral("--all"), QStringLiteral("--json"), QStringLiteral("12 km")});
        QCOMPARE(single.out.count(QLatin1Char('\n')), 7);
        QVERIFY(!single.out.contains(QLatin1String("\"line\"")));

        // A sum as target is a target too.
        const QString sum = QStringLiteral("100 min to h+min+s");
        const Run all = tavrim({QStringLiteral("--all"), sum});
        QCOMPARE(all.code, 0);
        QCOMPARE(all.out, tavrim({sum}).out);
        QCOMPARE(all.out.count(QLatin1Char('\n')), 1);
    }

    // On a terminal, no arguments is no query rather than a batch.
    void noArgumentsOnATerminal()
    {
        // A pseudo-terminal stands in for the person's terminal. O_NOCTTY keeps it from becoming
        // the controlling terminal of the test itself.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        // The other end can be opened only after both calls have succeeded.
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        // ptsname may return a buffer that a later call overwrites, so the name is copied at once.
        const QString terminal = QString::fromLocal8Bit(ptsname(master));
        QProcess process;
        process.setStandardInputFile(terminal);
        process.start(QStringLiteral(TAVRIM_CLI), QStringList());
        // The result is kept rather than checked here, so that the descriptor is closed before a
        // failing check returns. A program that took this for a batch would wait for input and run
        // into the limit.
        const bool finished = process.waitForFinished(30000);
        ::close(master);
        QVERIFY(finished);
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(QLatin1String("no amount given")));
    }

    void listCategories()
    {
        const Run run = tavrim({QStringLiteral("--list")});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("^ 0  Length +39 units$"),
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
        QCOMPARE(categories.at(0).toObject().value(QLatin1String("units")).toInt(), 39);
    }

    void listUnits()
    {
        for (const QString &category : {QStringLiteral("Length"), QStringLiteral("0"),
                                        QStringLiteral("length"), QStringLiteral("LENGTH")}) {
            const Run run = tavrim({QStringLiteral("--list"), category});
            QCOMPARE(run.code, 0);
            QVERIFY(run.out.startsWith(QLatin1String("Length (0): 39 units\n")));
            QVERIFY2(run.out.contains(QRegularExpression(
                         QStringLiteral("^\\* m +meters +m, meter, meters, metre, metres$"),
                         QRegularExpression::MultilineOption)),
                     qPrintable(run.out));
            QVERIFY(run.out.contains(QRegularExpression(QStringLiteral("^\\+ km "),
                                                        QRegularExpression::MultilineOption)));
        }
        QVERIFY(tavrim({QStringLiteral("--list"), QStringLiteral("fuel efficiency")})
                    .out.startsWith(QLatin1String("Fuel Efficiency (11): ")));

        const Run json = tavrim({QStringLiteral("--json"), QStringLiteral("--list"),
                                 QStringLiteral("Length")});
        QCOMPARE(json.code, 0);
        const QJsonObject length = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(length.value(QLatin1String("default")).toString(), QStringLiteral("m"));
        QCOMPARE(length.value(QLatin1String("id")).toInt(), 0);
        const QJsonArray units = length.value(QLatin1String("units")).toArray();
        QCOMPARE(units.size(), 39);
        const QJsonObject inch = units.at(22).toObject();
        QCOMPARE(inch.value(QLatin1String("symbol")).toString(), QStringLiteral("in"));
        QCOMPARE(inch.value(QLatin1String("common")).toBool(), true);
        QCOMPARE(inch.value(QLatin1String("synonyms")).toArray().toVariantList(),
                 QVariantList({"\"", "in", "inch", "inches"}));
    }

    void rates()
    {
        const Run none = tavrim({QStringLiteral("--rates")});
        QCOMPARE(none.code, 0);
        QVERIFY(none.out.startsWith(QLatin1String("No rates have been fetched yet")));
        QVERIFY(none.out.contains(QLatin1String("  DEM  1.95583       German Mark\n")));
        QVERIFY(none.out.contains(QRegularExpression(QStringLiteral("No rate known for: USD, JPY, .*ISK\n$"))));

        const QJsonObject noneJson = jsonObject(tavrim({QStringLiteral("--rates"), QStringLiteral("--json")}).out);
        QVERIFY(noneJson.value(QLatin1String("fetched")).isNull());
        QVERIFY(noneJson.value(QLatin1String("unknown")).toArray().contains(QStringLiteral("USD")));

        useCachedRates();
        const Run cached = tavrim({QStringLiteral("--rates")});
        QCOMPARE(cached.code, 0);
        QVERIFY(cached.out.startsWith(QLatin1String("Rates fetched ")));
        QVERIFY(cached.out.contains(QLatin1String("  USD  1.1617        United States Dollar\n")));
        QVERIFY(cached.out.endsWith(QLatin1String("Not in the feed: RUB\n")));
        // 20 USD at 1.1617 USD per euro; 10 GBP at 0.86665 GBP per euro.
        QCOMPARE(tavrim({QStringLiteral("20"), QStringLiteral("USD"), QStringLiteral("EUR")}).out,
                 QStringLiteral("17.2161 euros\n"));
        QCOMPARE(tavrim({QStringLiteral("-s"), QStringLiteral("10 pounds"), QStringLiteral("EUR")}).out,
                 QStringLiteral("11.5387 EUR\n"));
        // A currency that the feed read lists no rate for gets none by
        // waiting: the message says so, with the feed's date.
        const Run rouble = tavrim({QStringLiteral("10"), QStringLiteral("RUB"), QStringLiteral("EUR")});
        QCOMPARE(rouble.code, 1);
        QCOMPARE(rouble.err, QStringLiteral("tavrim: the bank's feed of 2026-05-28 has no rate for \"RUB\" "
                                            "(Russian Ruble)\n"));

        const QJsonObject json = jsonObject(tavrim({QStringLiteral("--json"), QStringLiteral("--rates")}).out);
        QVERIFY(QDateTime::fromString(json.value(QLatin1String("fetched")).toString(), Qt::ISODate).isValid());
        QJsonObject usd;
        for (const QJsonValue &rate : json.value(QLatin1String("rates")).toArray()) {
            if (rate.toObject().value(QLatin1String("currency")).toString() == QLatin1String("USD"))
                usd = rate.toObject();
        }
        QCOMPARE(usd.value(QLatin1String("perEuro")).toDouble(), 1.1617);

        const Run update = tavrim({QStringLiteral("--update")});
        QCOMPARE(update.code, 1);
        QVERIFY(update.err.contains(QLatin1String("switched off")));
        // The library's reason, as a field of its own.
        const Run updateJson = tavrim({QStringLiteral("--update"), QStringLiteral("--json")});
        QCOMPARE(updateJson.code, 1);
        const QJsonObject failed = jsonObject(updateJson.out);
        QCOMPARE(failed.value(QLatin1String("reason")).toString(), QStringLiteral("downloads are switched off"));
        QCOMPARE(failed.value(QLatin1String("input")).toString(), QStringLiteral("--update"));
        QCOMPARE(failed.value(QLatin1String("status")).toInt(), 1);
        QFile::remove(cache);
    }

    void helpAndVersion()
    {
        // The texts compared below include a line break, so wrapping the help anew may need a
        // change here. The two figures agree with the rows in conversions_data for fifteen digits
        // and for six.
        const Run help = tavrim({QStringLiteral("--help")});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.startsWith(QLatin1String("Usage: tavrim")));
        // The defaults it states are the program's.
        QVERIFY(help.out.contains(QLatin1String("a whole result of up to 15 digits\nprints in full")));
        QVERIFY(help.out.contains(QLatin1String("6 significant digits")));
        const Run version = tavrim({QStringLiteral("--version")});
        QCOMPARE(version.code, 0);
        QVERIFY(version.out.startsWith(QLatin1String("tavrim ")));
    }

    // The logging rule that the help gives shows the library's messages.
    void loggingRule()
    {
        // Takes the rule between the quotes from the help itself, so a wrong rule in the help
        // fails the test and not only a wrong logger name.
        const QRegularExpressionMatch rule =
            QRegularExpression(QStringLiteral("QT_LOGGING_RULES +\"([^\"]+)\""))
                .match(tavrim({QStringLiteral("--help")}).out);
        QVERIFY(rule.hasMatch());
        // The conversion needs a rate for USD, without which it would end in an error.
        useCachedRates();
        const QStringList arguments{QStringLiteral("1"), QStringLiteral("USD"), QStringLiteral("EUR")};
        // Shows first that the messages are absent by default; otherwise finding them below would
        // not prove that the rule works.
        QVERIFY(!tavrim(arguments).err.contains(QLatin1String("quor.tavrim")));
        const Run logged = tavrim(arguments, QByteArray(), {QLatin1String("QT_LOGGING_RULES=") + rule.captured(1)});
        QCOMPARE(logged.code, 0);
        QVERIFY2(logged.err.contains(QLatin1String("quor.tavrim: ")), qPrintable(logged.err));
        QFile::remove(cache);
    }

    void completion_data()
    {
        // The last word is the one being completed, those before it are its context. The expected
        // names must be among the candidates, which may be more.
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("unit names") << QStringList{"12", "kilom"}
                                    << QStringList{"kilometer", "kilometers", "kilometer per hour"};
        // The word to complete may hold a blank, and the candidates are then whole names, not
        // their next word.
        QTest::newRow("a name with blanks") << QStringList{"2", "nautical m"}
                                            << QStringList{"nautical mile", "nautical miles"};
        QTest::newRow("case-sensitive first") << QStringList{"1", "M"} << QStringList{"Mm", "MB"};
        QTest::newRow("categories after --list") << QStringList{"--list", "le"} << QStringList{"Length"};
        QTest::newRow("options") << QStringList{"--f"} << QStringList{"--format"};
        // An empty last word asks for all that may stand there.
        QTest::newRow("formats") << QStringList{"--format", ""} << QStringList{"f", "g", "e"};
    }

    void completion()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        const Run run = tavrim(QStringList{QStringLiteral("--complete")} + words);
        QCOMPARE(run.code, 0);
        const QStringList candidates = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &candidate : expected)
            QVERIFY2(candidates.contains(candidate), qPrintable(candidate + QLatin1String(" not in ") + run.out));
        // Each candidate must continue the word typed, letter case aside, so that completion
        // offers nothing unrelated. An empty word lets all of them through.
        for (const QString &candidate : candidates)
            QVERIFY2(candidate.startsWith(words.last(), Qt::CaseInsensitive), qPrintable(candidate));
    }

    // The bash script as bash runs it on a tab.
    void bashCompletion()
    {
        QProcess bash;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The directory of the program under test goes first, so that a call to tavrim finds this
        // one and not one already installed.
        env.insert(QStringLiteral("PATH"),
                   QFileInfo(QStringLiteral(TAVRIM_CLI)).absolutePath() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        bash.setProcessEnvironment(env);
        // Does by hand what bash does on a tab: COMP_WORDS holds the words, COMP_CWORD the index
        // of the one being completed, and the function leaves its answers in COMPREPLY, printed
        // here one to a line.
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"),
                    QStringLiteral("source '" TAVRIM_BASH_COMPLETION "' && COMP_WORDS=(tavrim 2 \"nautical mi\") "
                                   "&& COMP_CWORD=2 && _tavrim && printf '%s\\n' \"${COMPREPLY[@]}\"")});
        QVERIFY(bash.waitForFinished(30000));
        QCOMPARE(bash.exitCode(), 0);
        const QStringList replies = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The blank must be escaped, or the shell would read the completed name as two words.
        QVERIFY2(replies.contains(QStringLiteral("nautical\\ miles")), qPrintable(replies.join(QLatin1Char('|'))));
    }

    // The man page names what the help names (the test tavrim_man_page
    // renders it).
    void manPage()
    {
        QFile file(QStringLiteral(TAVRIM_MAN_PAGE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        const QString help = tavrim({QStringLiteral("--help")}).out;

        // An option counts at the start of the text or after a blank or comma. The second
        // alternative is the bare "--", which has no letter after it.
        const QRegularExpression option(QStringLiteral("(?:^|[ ,])(--?[A-Za-z][A-Za-z-]*|--(?=[ ]|$))"));
        QStringList helpOptions;
        // Skips the indent and takes only the column of the options, 20 characters wide, so that
        // an option mentioned in a description is not counted.
        for (const QString &line : helpSection(help, QStringLiteral("Options:")))
            helpOptions.append(line.mid(2, 20));
        QStringList manOptions;
        // Strips what the man page adds: a leading font macro, quotes and escaped blanks. The
        // switch to italics becomes a blank, so that an argument's name does not run into its
        // option.
        for (const QString &tag : manTags(page, QStringLiteral("OPTIONS")))
            manOptions.append(QString(tag).remove(QRegularExpression(QStringLiteral("^\\.[A-Z]+ |\"|\\\\ "))).replace(QLatin1String("\\fI"), QLatin1String(" ")));
        // Compared as sets, so an option missing on either side fails.
        QCOMPARE(matches(manOptions, option), matches(helpOptions, option));
        // Two empty sets would be equal too; this proves that the pattern finds options at all.
        QVERIFY(matches(helpOptions, option).contains(QStringLiteral("--json")));

        // One pattern serves both sources: the indent of two blanks in the help, and the bold
        // macro in the man page.
        const QRegularExpression status(QStringLiteral("^(?:  |\\.B )(\\d)(?: |$)"));
        QCOMPARE(matches(manTags(page, QStringLiteral("EXIT STATUS")), status),
                 matches(helpSection(help, QStringLiteral("Exit status:")), status));

        // A variable is a name in capitals with an underscore in it, or LANG or LANGUAGE, which
        // have none. Other words in capitals do not match.
        const QRegularExpression variable(QStringLiteral("\\b([A-Z][A-Z0-9]*_[A-Z0-9_]+|LANG(?:UAGE)?)\\b"));
        QStringList helpVariables;
        // Searching from the third character skips the indent, so the text is cut at the first
        // wide gap after the name, before the description.
        for (const QString &line : helpSection(help, QStringLiteral("Environment:")))
            helpVariables.append(line.left(line.indexOf(QLatin1String("  "), 2)));
        const QSet<QString> variables = matches(helpVariables, variable);
        QCOMPARE(matches(manTags(page, QStringLiteral("ENVIRONMENT")), variable), variables);
        // Guards against a pattern that finds nothing on both sides. The number has to change when
        // a variable is added to the help.
        QCOMPARE(variables.size(), 7);
    }

    // The program's texts come from its own catalogue.
    void translatedTexts()
    {
        const QStringList xx{QStringLiteral("LANGUAGE=xx")};
        const Run error = tavrim({QStringLiteral("3"), QStringLiteral("parsnip")}, QByteArray(), xx);
        QCOMPARE(error.code, 1);
        QCOMPARE(error.err, QStringLiteral("tavrim xx: xx-unit \"parsnip\" xx-unknown\n"));
        // 39 units: the pseudo-language's third form; 22 its second.
        const Run list = tavrim({QStringLiteral("--list")}, QByteArray(), xx);
        QVERIFY2(list.out.contains(QRegularExpression(QStringLiteral("^ 0  \\S+ +39 xx-many$"),
                                                      QRegularExpression::MultilineOption)),
                 qPrintable(list.out));
    }

    // The output options at the edges of their ranges, as a user gives them.
    void outputOptionEdges_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString refused = QStringLiteral("--precision takes a whole number from -1 to 99");
        // -1 is the default precision, 99 the most.
        QTest::newRow("precision -1") << QStringList{"--precision", "-1", "1", "km", "m"} << 0
                                      << "1000 meters\n" << QString();
        QTest::newRow("precision -2") << QStringList{"--precision", "-2", "1", "km", "m"} << 2
                                      << QString() << refused;
        QTest::newRow("precision 100") << QStringList{"--precision", "100", "1", "km", "m"} << 2
                                       << QString() << refused;
        // A whole result of exactly 10^N has N + 1 digits: written out in full.
        QTest::newRow("precision 3 of 10^3") << QStringList{"--precision", "3", "1", "km", "m"} << 0
                                             << "1000 meters\n" << QString();
        QTest::newRow("precision 2 of 10^2") << QStringList{"--precision", "2", "1", "m", "cm"} << 0
                                             << "100 centimeters\n" << QString();
    }

    void outputOptionEdges()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = tavrim(arguments);
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, out);
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
    }
};

// Creates a QCoreApplication only, which QProcess can work with, so the tests need no display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
