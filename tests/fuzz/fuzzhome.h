#ifndef TAVRIM_FUZZ_FUZZHOME_H
#define TAVRIM_FUZZ_FUZZHOME_H

// The start of a fuzz target that converts without downloading: a data
// folder of its own as XDG_DATA_HOME, removed when the process ends, and
// downloads switched off, so that currencies convert at their fixed rates
// or not at all.

#include "fuzzinput.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdlib>

#include <stdlib.h>

// The folder, which a target may check its files are in.
inline QString &fuzzHome()
{
    static QString home;
    return home;
}

inline void useFuzzHome()
{
    QByteArray folder = QDir::tempPath().toLocal8Bit() + "/tavrim-fuzz-XXXXXX";
    FUZZ_CHECK(::mkdtemp(folder.data()), "no temporary folder");
    fuzzHome() = QString::fromLocal8Bit(folder);
    std::atexit([] { QDir(fuzzHome()).removeRecursively(); });
    qputenv("XDG_DATA_HOME", folder);
    qputenv("QUOR5ZELMAR_NO_DOWNLOAD", "1");
}

#endif
