#include "bench_env.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>

// glibc caches translations until told that the language changed, as
// setlocale() tells it; changing LANGUAGE alone must say so itself.
extern "C" int _nl_msg_cat_cntr;

namespace BenchEnv
{

void useEnvironmentLocale()
{
    std::setlocale(LC_ALL, "");
}

QString writeFreshRateCache()
{
    qputenv("QUOR5ZELMAR_NO_DOWNLOAD", "1");
    // Never the user's own data: a scratch data home, removed at exit.
    static QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QLatin1String("/libtavrim/currency.xml");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile feed(QStringLiteral(TAVRIM_BENCH_DATA "/ecb-eurofxref-daily-2026-05-28.xml"));
    QFile cache(path);
    // Written anew, so the modification time is now.
    if (!feed.open(QIODevice::ReadOnly) || !cache.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || cache.write(feed.readAll()) < 0) {
        std::fprintf(stderr, "cannot write the rate cache %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

void setLanguage(const char *language)
{
    qputenv("LANGUAGE", language);
    ++_nl_msg_cat_cntr;
}

int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchEnv
