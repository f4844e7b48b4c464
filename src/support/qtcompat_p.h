#ifndef TAVRIM_QTCOMPAT_P_H
#define TAVRIM_QTCOMPAT_P_H

// What the library asks of Qt that Qt 5 and Qt 6 answer apart.

#include <QChar>
#include <QLocale>
#include <QtGlobal>

namespace Tavrim
{

/// The locale's decimal point. Qt 6 gives it as a string, one character
/// long in every locale it knows; anything longer reads as '.'.
inline QChar localeDecimalPoint(const QLocale &locale)
{
#if QT_VERSION_MAJOR < 6
    return locale.decimalPoint();
#else
    const QString point = locale.decimalPoint();
    return point.size() == 1 ? point.front() : QLatin1Char('.');
#endif
}

/// The ISO 3166 code of a country ("AT"). Qt 5 has no function for it: a
/// locale of the country's most likely language names it after the "_".
inline QString countryCode(QLocale::Country country)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
    return QLocale::territoryToCode(country);
#else
    return QLocale(QLocale::AnyLanguage, country).name().section(QLatin1Char('_'), 1, 1);
#endif
}

inline QChar localeGroupSeparator(const QLocale &locale)
{
#if QT_VERSION_MAJOR < 6
    return locale.groupSeparator();
#else
    const QString separator = locale.groupSeparator();
    return separator.size() == 1 ? separator.front() : QLatin1Char(',');
#endif
}

} // namespace Tavrim

#endif
