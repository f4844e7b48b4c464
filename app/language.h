#ifndef TAVRIM_CLI_LANGUAGE_H
#define TAVRIM_CLI_LANGUAGE_H

#include <QString>

namespace TavrimCli
{

/**
 * Sets the process locale from the environment, as setlocale(LC_ALL, "")
 * does. Where the locale that LC_ALL, LC_MESSAGES or LANG names is not
 * installed (a fresh Debian generates none but C.UTF-8), the process takes
 * C.UTF-8 and the messages still follow the language the variables name,
 * through LANGUAGE, which gettext reads outside the "C" locale; a LANGUAGE
 * of the user's own stays first. Returns a one-line notice of the fallback,
 * or an empty string when the locale was set.
 */
QString setLocaleFromEnvironment();

} // namespace TavrimCli

#endif
