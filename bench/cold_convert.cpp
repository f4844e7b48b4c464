// A cold process that converts once and prints, as an application does on
// its first keystroke.

#include <Tavrim/converter.h>

#include <clocale>
#include <cstdio>

int main()
{
    std::setlocale(LC_ALL, "");
    const QByteArray line =
        Tavrim::Value(12, QStringLiteral("km")).convertTo(QStringLiteral("mi")).toString().toUtf8()
        + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return 0;
}
