// Converts many values across every unit of every category, printing some
// of them, and watches resident memory: after a warm-up (a tenth of the
// run) it must not grow by more than a small margin until the end.
//
//   tavrim-soak [COUNT]   COUNT conversions, 10 million by default
//
// Runs with a data folder of its own and downloads off; a cache file gives
// every floating currency a rate. Exits 1 when memory grew, 2 on bad use.

#include <Tavrim/converter.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

#include <unistd.h>

using namespace Tavrim;

namespace
{

long residentKb()
{
    long pages = 0;
    long resident = 0;
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

bool writeRates()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QLatin1String("/libtavrim/currency.xml");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray cubes;
    int i = 0;
    for (const Unit &currency : Converter().category(CurrencyCategory).units()) {
        if (std::isnan(currency.toDefault(1)))
            cubes += "<Cube currency='" + currency.symbol().toLatin1() + "' rate='"
                + QByteArray::number(0.5 + ++i * 0.25) + "'/>";
    }
    return file.write("<Envelope><Cube><Cube time='2026-05-28'>" + cubes
                      + "</Cube></Cube></Envelope>")
        > 0;
}

struct Task {
    Unit from;
    Unit to;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    long long count = 10000000;
    if (argc > 2 || (argc == 2 && (count = QByteArray(argv[1]).toLongLong()) <= 0)) {
        std::fprintf(stderr, "usage: tavrim-soak [COUNT]\n");
        return 2;
    }
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("QUOR5ZELMAR_NO_DOWNLOAD", "1");
    if (!writeRates() || !Value(1, QStringLiteral("USD")).convertTo(QStringLiteral("JPY")).isValid()) {
        std::fprintf(stderr, "tavrim-soak: cannot give the currencies rates\n");
        return 2;
    }

    // Every unit converts into the next one of its category.
    std::vector<Task> tasks;
    const QList<UnitCategory> categories = Converter().categories();
    for (const UnitCategory &category : categories) {
        const QList<Unit> units = category.units();
        for (int i = 0; i < units.size(); ++i)
            tasks.push_back({units.at(i), units.at((i + 1) % units.size())});
    }

    const long long warmUp = count / 10;
    long warmResident = 0;
    double checksum = 0;
    long long printed = 0;
    QElapsedTimer timer;
    timer.start();
    for (long long i = 0; i < count; ++i) {
        if (i == warmUp)
            warmResident = residentKb();
        const Task &task = tasks[size_t(i % (long long)tasks.size())];
        Value value = Value(1 + double(i % 1000) * 0.37, task.from).convertTo(task.to);
        if (std::isfinite(value.number()))
            checksum += value.number();
        if (i % 64 == 0) {
            value.round(3);
            printed += value.toString().size() + value.toSymbolString(12, 'f', 4).size();
        }
    }
    const double seconds = double(timer.elapsed()) / 1000;
    const long endResident = residentKb();

    // Allocator noise, not a leak: a leak of even a byte per conversion
    // would show as megabytes.
    const long marginKb = 1024;
    const long growth = endResident - warmResident;
    std::printf("tavrim-soak: %lld conversions over %d categories (%zu units) in %.1f s, "
                "%lld characters printed (checksum %g)\n",
                count, int(categories.size()), tasks.size(), seconds, printed, checksum);
    std::printf("tavrim-soak: resident memory %ld kB after the warm-up of %lld, %ld kB at the end: "
                "%+ld kB (margin %ld kB)\n",
                warmResident, warmUp, endResident, growth, marginKb);
    if (warmResident < 0 || endResident < 0) {
        std::fprintf(stderr, "tavrim-soak: cannot read /proc/self/statm\n");
        return 2;
    }
    if (growth > marginKb) {
        std::fprintf(stderr, "tavrim-soak: resident memory grew by %ld kB\n", growth);
        return 1;
    }
    return 0;
}
