// Arbitrary command lines for the tavrim program: the input is split at NUL
// bytes into at most 16 arguments, each read as UTF-8, and run through
// TavrimCli::parseArguments and TavrimCli::run as the program runs them.
// Downloads are off; a cache file gives the floating currencies rates.
//
// Invariants: nothing crashes; the exit code is 0, 1 or 2; malformed
// arguments give 2; a success prints something and no error, every failure
// an error line and nothing else; with --json a success prints one JSON
// object; a conversion prints one line.

#include "fuzzinput.h"

#include "cli.h"

#include <Tavrim/converter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <unistd.h>

namespace
{
QString home;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static int appArgc = 1;
    static char *appArgv[] = {(*argc > 0 ? (*argv)[0] : const_cast<char *>("fuzz_cli")), nullptr};
    QByteArray folder = QDir::tempPath().toLocal8Bit() + "/tavrim-fuzz-XXXXXX";
    FUZZ_CHECK(::mkdtemp(folder.data()), "no temporary folder");
    home = QString::fromLocal8Bit(folder);
    std::atexit([] { QDir(home).removeRecursively(); });
    qputenv("XDG_DATA_HOME", folder);
    qputenv("QUOR5ZELMAR_NO_DOWNLOAD", "1");
    auto *application = new QCoreApplication(appArgc, appArgv);
    Q_UNUSED(application)
    QCoreApplication::setApplicationName(QStringLiteral("tavrim"));
    // As the program itself: the library's log lines are off.
    QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim=false"));

    // Today's rates, so that currencies convert.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QLatin1String("/libtavrim/currency.xml");
    FUZZ_CHECK(cache.startsWith(home), "the cache is not in the test folder");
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
    FuzzInput input(data, size);
    QStringList arguments;
    for (const QByteArray &argument : input.rest().split('\0')) {
        if (arguments.size() == 16)
            break;
        arguments.append(QString::fromUtf8(argument));
    }
    if (size == 0)
        arguments.clear();

    const TavrimCli::Request request = TavrimCli::parseArguments(arguments);
    QString out;
    QString err;
    const int code = TavrimCli::run(arguments, &out, &err);

    FUZZ_CHECK(code >= 0 && code <= 2, "exit code %d", code);
    if (!request.error.isEmpty())
        FUZZ_CHECK(code == 2, "malformed arguments (%s) exit with %d", qPrintable(request.error), code);
    if (code == 0) {
        FUZZ_CHECK(!out.isEmpty() && err.isEmpty(), "a success printed %d characters and %d of errors",
                   int(out.size()), int(err.size()));
        FUZZ_CHECK(out.endsWith(QLatin1Char('\n')), "the output does not end a line");
        const bool printsJson = request.json
            && (request.mode == TavrimCli::Request::Convert || request.mode == TavrimCli::Request::List);
        if (printsJson) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
            FUZZ_CHECK(error.error == QJsonParseError::NoError && document.isObject(),
                       "--json printed no JSON object: %s", qPrintable(error.errorString()));
        } else if (request.mode == TavrimCli::Request::Convert) {
            FUZZ_CHECK(out.count(QLatin1Char('\n')) == 1, "a conversion printed %d lines",
                       int(out.count(QLatin1Char('\n'))));
        }
    } else {
        FUZZ_CHECK(out.isEmpty(), "a failure printed output");
        FUZZ_CHECK(err.startsWith(QLatin1String("tavrim: ")) && err.endsWith(QLatin1Char('\n')),
                   "a failure printed no error line");
    }
    return 0;
}
