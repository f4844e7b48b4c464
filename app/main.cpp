#include "cli.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>

int main(int argc, char **argv)
{
    // The application also sets the locale from the environment, so texts
    // follow LANGUAGE, LC_ALL and LANG; fetching rates needs its event loop.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrim"));
    // The library's log lines are for developers; the program says what went
    // wrong in its own words. QT_LOGGING_RULES still turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("quor.tavrim.info=false\nquor.tavrim.critical=false"));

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
