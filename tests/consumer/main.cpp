// An application built against the package: converts and prints.
#include <Tavrim/converter.h>

#include <cmath>
#include <cstdio>

int main()
{
    const Tavrim::Value miles = Tavrim::Value(12, QStringLiteral("km")).convertTo(QStringLiteral("mi"));
    const QByteArray text = miles.toString().toUtf8();
    std::printf("%s\n", text.constData());
    // 12 km in international miles of 1609.344 m.
    const double expected = 12000 / 1609.344;
    return std::abs(miles.number() - expected) < 1e-12 * expected && text == "7.45645 miles"
                   && miles.unit().id() == Tavrim::Mile
               ? 0
               : 1;
}
