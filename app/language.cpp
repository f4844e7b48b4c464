#include "language.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <locale.h>

namespace TavrimCli
{

namespace
{

// The locale the messages are asked in: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty, as setlocale() reads them.
const char *messagesLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return nullptr;
}

// The language of a locale name as LANGUAGE lists languages: without the
// codeset ("de_DE.UTF-8@euro" is "de_DE@euro"); empty for C and POSIX.
std::string languageOf(const char *locale)
{
    std::string name(locale);
    const size_t dot = name.find('.');
    if (dot != std::string::npos) {
        const size_t at = name.find('@', dot);
        name.erase(dot, at == std::string::npos ? std::string::npos : at - dot);
    }
    if (name.empty() || name == "C" || name == "POSIX")
        return std::string();
    return name;
}

} // namespace

QString setLocaleFromEnvironment()
{
    if (setlocale(LC_ALL, ""))
        return QString();
    // C.UTF-8 for everything that is not the messages' language: texts stay
    // UTF-8, numbers and dates C. Debian builds it into glibc.
    if (!setlocale(LC_ALL, "C.UTF-8"))
        setlocale(LC_ALL, "C");
    const char *named = messagesLocaleName();
    const std::string language = named ? languageOf(named) : std::string();
    if (language.empty())
        return QStringLiteral("the locale of the environment is not installed; using %1")
            .arg(QString::fromLatin1(setlocale(LC_ALL, nullptr)));
    // The messages' own locale may be installed where another category's
    // is not (LC_MESSAGES=de_DE.UTF-8, LC_CTYPE=xx_XX).
    if (setlocale(LC_MESSAGES, ""))
        return QStringLiteral("the locale of the environment is not installed but for the messages; "
                              "using %1 for the rest")
            .arg(QString::fromLatin1(setlocale(LC_CTYPE, nullptr)));
    const char *own = std::getenv("LANGUAGE");
    if (!own || !*own)
        setenv("LANGUAGE", language.c_str(), 1);
    return QStringLiteral("the locale %1 is not installed (locale -a lists those that are); "
                          "messages in %2, the rest in %3")
        .arg(QString::fromLocal8Bit(named), QString::fromStdString(language),
             QString::fromLatin1(setlocale(LC_CTYPE, nullptr)));
}

} // namespace TavrimCli
