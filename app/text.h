#ifndef TAVRIM_CLI_TEXT_H
#define TAVRIM_CLI_TEXT_H

// The program's own texts, translated through gettext in the domain
// "tavrim", apart from the library's "tavrim5". The template
// po/program/tavrim.pot is extracted from these calls (the target
// program-pot): tr() for a text, trn() for a text with a plural, N_() for a
// text marked where it is written and translated where it is shown.

#include <QString>

#include <libintl.h>

#define N_(text) text

namespace TavrimCli
{

constexpr char textDomain[] = "tavrim";

/// Binds the domain to the catalogues beside the program, once.
void bindTextDomain();

inline QString tr(const char *text)
{
    return QString::fromUtf8(dgettext(textDomain, text));
}

inline QString trn(const char *singular, const char *plural, unsigned long count)
{
    return QString::fromUtf8(dngettext(textDomain, singular, plural, count));
}

/// The language gettext takes the messages in ("de", "pt_BR"): the
/// "Language:" of the program's catalogue it finds, or "C" where none applies.
QString messageLanguage();

} // namespace TavrimCli

#endif
