// An application built against the package: converts and prints.
#include <Tavrim/converter.h>

#include <cmath>
#include <cstdio>

int main()
{
    const Tavrim::Value miles = Tavrim::Value(12, QStringLiteral("km")).convertTo(QStringLiteral("mi"));
    const QByteArray text = miles.toString().toUtf8();
    std::printf("%s\n", text.constData());
    // 12 km in international miles of 1609.344 m, to the six digits printed.
    const double expected = 12000 / 1609.344;
    return std::abs(miles.number() - expected) < 1e-5 * expected && text.startsWith("7.4564")
                   && text.endsWith(" miles") && miles.unit().id() == Tavrim::Mile
               ? 0
               : 1;
}
