// An application built against the package: converts and prints, on the
// Qt it was compiled for and on no other.
#include <Tavrim/converter.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#if defined(__linux__)
#include <link.h>

// The Qt Core libraries in the process: a library of the other Qt brings
// its own beside the application's.
static int loadedQtCores()
{
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            const char *name = std::strrchr(info->dlpi_name, '/');
            name = name ? name + 1 : info->dlpi_name;
            if (std::strncmp(name, "libQt", 5) == 0 && std::strstr(name, "Core.so"))
                ++*static_cast<int *>(data);
            return 0;
        },
        &count);
    return count;
}
#else
static int loadedQtCores()
{
    return 1;
}
#endif

int main()
{
    const Tavrim::Value miles = Tavrim::Value(12, QStringLiteral("km")).convertTo(QStringLiteral("mi"));
    const QByteArray text = miles.toString().toUtf8();
    std::printf("%s (Qt %s)\n", text.constData(), qVersion());
    if (loadedQtCores() != 1 || qVersion()[0] != '0' + QT_VERSION_MAJOR) {
        std::fprintf(stderr, "built for Qt %d, running with %d Qt Core libraries\n", QT_VERSION_MAJOR,
                     loadedQtCores());
        return 1;
    }
    // 12 km in international miles of 1609.344 m; a resolved conversion's
    // inline arithmetic and its array call, from the installed header.
    const double expected = 12000 / 1609.344;
    const Tavrim::Conversion toMiles(Tavrim::Kilometer, Tavrim::Mile);
    double column[] = {12, 24, 36};
    toMiles.convert(column, column, 3);
    return std::abs(miles.number() - expected) < 1e-12 * expected && text == "7.45645 miles"
                   && miles.unit().id() == Tavrim::Mile
                   && std::abs(toMiles.convert(12) - expected) < 1e-12 * expected
                   && column[0] == toMiles.convert(12) && column[2] == toMiles.convert(36)
               ? 0
               : 1;
}
