#include "cli.h"

#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    // Messages follow the user's locale settings (LANGUAGE, LC_ALL, LANG).
    std::setlocale(LC_ALL, "");

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));

    QString out;
    QString err;
    const int code = TavrimCli::run(arguments, &out, &err);
    const QByteArray outBytes = out.toUtf8();
    const QByteArray errBytes = err.toUtf8();
    std::fwrite(outBytes.constData(), 1, size_t(outBytes.size()), stdout);
    std::fwrite(errBytes.constData(), 1, size_t(errBytes.size()), stderr);
    return code;
}
