// Arbitrary command lines for the tavrim program: the input up to its first
// 0x1E byte is split at NUL bytes into at most 16 arguments, each read as
// UTF-8; what follows that byte, if there is one, is standard input, read
// as a pipe (a batch without arguments), else input is a terminal. Both go
// through TavrimCli::parseArguments and TavrimCli::run as the program runs
// them. Downloads are off; a cache file gives the floating currencies rates.
//
// Invariants: nothing crashes; the exit code is 0, 1 or 2; malformed
// arguments give 2; a failure prints an error line on stderr, and nothing
// on stdout but, with --json, one JSON error object with its status; a
// success writes to stderr only notes; with --json a single query or list
// prints one JSON object; a single conversion prints one line; a batch
// answers every query line with one line, each a JSON object with its line
// number under --json, and exits with the highest status of its lines.

#include "fuzzhome.h"
#include "fuzzinput.h"

#include "cli.h"

#include <Tavrim/converter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <unistd.h>

namespace
{

QJsonObject parsedObject(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError && document.isObject(),
               "--json printed no JSON object: %s in %s", qPrintable(error.errorString()),
               qPrintable(text.left(200)));
    return document.object();
}

// Whether --json is among the options: then even an error found before it
// is a JSON object.
bool asksForJson(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--") || argument == QLatin1String("--complete"))
            return false;
        if (argument == QLatin1String("--json"))
            return true;
    }
    return false;
}

// The lines of a batch that are queries: not blank, no comment.
int queryLines(const QByteArray &input)
{
    if (input.isEmpty())
        return 0;
    int count = 0;
    QList<QByteArray> lines = input.split('\n');
    if (input.endsWith('\n'))
        lines.removeLast();
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty() && !text.startsWith(QLatin1Char('#')))
            ++count;
    }
    return count;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static int appArgc = 1;
    static char *appArgv[] = {(*argc > 0 ? (*argv)[0] : const_cast<char *>("fuzz_cli")), nullptr};
    useFuzzHome();
    auto *application = new QCoreApplication(appArgc, appArgv);
    Q_UNUSED(application)
    QCoreApplication::setApplicationName(QStringLiteral("tavrim"));
    // As the program itself: the library's log lines are off.
    QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim=false"));

    // Today's rates, so that currencies convert.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QLatin1String("/libtavrim/currency.xml");
    FUZZ_CHECK(cache.startsWith(fuzzHome()), "the cache is not in the test folder");
    QDir().mkpath(QFileInfo(cache).absolutePath());
    QFile file(cache);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly), "cannot write the cache");
    file.write("<Envelope><Cube><Cube time='2026-05-28'>"
               "<Cube currency='USD' rate='1.1617'/><Cube currency='JPY' rate='185.24'/>"
               "<Cube currency='GBP' rate='0.86665'/><Cube currency='CHF' rate='0.9167'/>"
               "</Cube></Cube></Envelope>");
    file.close();
    FUZZ_CHECK(Tavrim::Value(10, QStringLiteral("EUR")).convertTo(QStringLiteral("JPY")).isValid(),
               "the cache gave no rates");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput fuzzInput(data, size);
    QByteArray bytes = fuzzInput.rest();
    const int inputStart = bytes.indexOf('\x1e');
    const bool terminal = inputStart < 0;
    const QByteArray input = terminal ? QByteArray() : bytes.mid(inputStart + 1);
    if (!terminal)
        bytes.truncate(inputStart);

    QStringList arguments;
    for (const QByteArray &argument : bytes.split('\0')) {
        if (arguments.size() == 16)
            break;
        arguments.append(QString::fromUtf8(argument));
    }
    if (bytes.isEmpty())
        arguments.clear();

    const TavrimCli::Request request = TavrimCli::parseArguments(arguments, terminal);
    TavrimCli::StringConsole console(input, terminal);
    const int code = TavrimCli::run(arguments, &console);
    const QString &out = console.out;
    const QString &err = console.err;
    const bool batch = request.error.isEmpty() && request.mode == TavrimCli::Request::Batch;

    FUZZ_CHECK(code >= 0 && code <= 2, "exit code %d", code);
    if (!request.error.isEmpty())
        FUZZ_CHECK(code == 2, "malformed arguments (%s) exit with %d", qPrintable(request.error), code);
    FUZZ_CHECK(out.isEmpty() || out.endsWith(QLatin1Char('\n')), "the output does not end a line");
    FUZZ_CHECK(err.isEmpty() || err.endsWith(QLatin1Char('\n')), "the errors do not end a line");
    for (const QString &line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("Try ")))
            continue;
        FUZZ_CHECK(line.startsWith(QLatin1String("tavrim: ")), "an error line without the program's name");
        if (code == 0)
            FUZZ_CHECK(line.contains(QLatin1String("note: ")), "a success printed an error: %s",
                       qPrintable(line.left(200)));
    }

    if (batch) {
        const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        FUZZ_CHECK(lines.size() == queryLines(input), "%d answers to %d queries", int(lines.size()),
                   queryLines(input));
        int worst = 0;
        for (const QString &line : lines) {
            if (request.json) {
                const QJsonObject object = parsedObject(line);
                FUZZ_CHECK(object.value(QLatin1String("line")).toInt() > 0, "an answer without its line");
                worst = std::max(worst, object.value(QLatin1String("status")).toInt());
            } else if (line.startsWith(QLatin1String("error: "))) {
                worst = std::max(worst, 1);
            }
        }
        FUZZ_CHECK(request.json ? code == worst : (code == 0) == (worst == 0),
                   "a batch exited with %d, its worst line %d", code, worst);
        return 0;
    }

    if (code == 0) {
        FUZZ_CHECK(!out.isEmpty() || request.mode == TavrimCli::Request::Complete, "a success printed nothing");
        const bool oneObject = request.json
            && (request.mode == TavrimCli::Request::Convert || request.mode == TavrimCli::Request::List
                || request.mode == TavrimCli::Request::Rates);
        if (oneObject)
            parsedObject(out);
        else if (request.mode == TavrimCli::Request::Convert)
            FUZZ_CHECK(out.count(QLatin1Char('\n')) == 1, "a conversion printed %d lines",
                       int(out.count(QLatin1Char('\n'))));
    } else {
        FUZZ_CHECK(err.startsWith(QLatin1String("tavrim: ")), "a failure printed no error line");
        if (asksForJson(arguments)) {
            const QJsonObject object = parsedObject(out);
            FUZZ_CHECK(object.value(QLatin1String("status")).toInt() == code, "the error object's status");
            FUZZ_CHECK(object.value(QLatin1String("error")).isString(), "an error object without its error");
        } else {
            FUZZ_CHECK(out.isEmpty(), "a failure printed output");
        }
    }
    return 0;
}
