// The baseline of the cold process: Qt Core printing one line, no Tavrim.

#include <QString>

#include <clocale>
#include <cstdio>

int main()
{
    std::setlocale(LC_ALL, "");
    const QByteArray line = QStringLiteral("%1 miles").arg(7.456454).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return 0;
}
