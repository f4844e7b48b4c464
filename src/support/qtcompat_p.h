#ifndef TAVRIM_QTCOMPAT_P_H
#define TAVRIM_QTCOMPAT_P_H

// The one thing the library asks of Qt that Qt 5 and Qt 6 answer apart.

#include <QtGlobal>

#if QT_VERSION_MAJOR < 6
#include <QTextCodec>
#endif

namespace Tavrim
{

/// What decodes the environment and encodes file names, to tell whether it
/// changed: the locale's codec in Qt 5, which a program may set; Qt 6
/// always takes UTF-8, and answers null.
inline const void *fileNameCodec()
{
#if QT_VERSION_MAJOR < 6
    return QTextCodec::codecForLocale();
#else
    return nullptr;
#endif
}

} // namespace Tavrim

#endif
