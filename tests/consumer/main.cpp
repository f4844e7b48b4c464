// An application built against the installed package: converts and prints.
#include <Tavrim/converter.h>

#include <cstdio>

int main()
{
    const Tavrim::Value miles = Tavrim::Value(12, QStringLiteral("km")).convertTo(QStringLiteral("mi"));
    const QByteArray text = miles.toString().toUtf8();
    std::printf("%s\n", text.constData());
    return text == "7.45645 miles" && miles.unit().id() == Tavrim::Mile ? 0 : 1;
}
