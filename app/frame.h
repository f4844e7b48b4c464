#ifndef TAVRIM_CLI_FRAME_H
#define TAVRIM_CLI_FRAME_H

// What the program's lists and tables are made of, in the language of the
// messages: the separator between items, numbers and columns.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace TavrimCli
{

/// The items, joined by the language's separator (", "; Japanese "、").
QString joinedList(const QStringList &items);

/// The locale that writes numbers as the language of the messages does
/// ("13,7603" in German), without group separators; C where no catalogue
/// applies.
QLocale messagesLocale();

/// How many terminal columns text takes: two for East Asian wide and
/// fullwidth characters (ICU's East Asian Width property), none for
/// combining marks and format characters, one for the rest.
int displayWidth(const QString &text);

/// Text and blanks after it, up to width columns.
QString padded(const QString &text, int width);

} // namespace TavrimCli

#endif
