// Writes the catalogue template (tavrim5.pot) from the messages that the
// library requests while it builds its registry, so that texts made by a
// rule (an SI-prefixed series) are listed one by one, as translators need.
//
//   tavrim-pot [--version VERSION] [--bug-address ADDRESS] OUTPUT.pot
//
// Each entry carries what its translator must know: what the placeholders
// stand for, how synonyms are matched, when the real form is used, and the
// qt-format flag, with which msgfmt --check verifies that a translation has
// the placeholders of its source. The creation date changes only when the
// entries do, so that regenerating an unchanged template changes nothing.

#include "query/query_p.h"
#include "translation/translatabletext_p.h"

#include <Tavrim/converter.h>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace Tavrim;

namespace
{

QByteArray quoted(const QByteArray &text)
{
    QByteArray out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

bool hasPlaceholder(const CatalogueMessage &m)
{
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    return QString::fromUtf8(m.text).contains(placeholder)
        || QString::fromUtf8(m.plural).contains(placeholder);
}

// What the translator of an entry must know, by its context.
QByteArray translatorComment(const CatalogueMessage &m)
{
    const QByteArray &context = m.context;
    if (context == "amount in units (real)")
        return "%1 is the amount: a number with a fraction or an exponent, or a\n"
               "number that the caller formats explicitly (\"2.5\", \"1e+10\", \"1.00\").\n"
               "This form is used for fractional, large and explicitly formatted\n"
               "numbers, so it takes the grammatical form that suits a fraction.";
    if (context == "amount in units (integer)")
        return "%1 is a whole number (\"1\", \"3\", \"-21\"), written in digits; its\n"
               "absolute value chooses the plural form by the catalogue's\n"
               "Plural-Forms rule. Every form keeps %1.";
    if (context.endsWith("unit synonyms for matching user input"))
        return "Keys that find this unit in what the user types, separated by \";\".\n"
               "Each key is matched exactly and case-sensitively, and blanks count:\n"
               "write no blank around \";\", no empty key, never \",\" as a separator.\n"
               "Put the translated names first (singular and plural, and the\n"
               "translated symbol if it differs), then keep the untranslated symbol\n"
               "and the English names of the source, so that English input works in\n"
               "every language.";
    if (context.endsWith("unit symbol"))
        return "The unit's symbol, printed after a number by the symbol form and in\n"
               "lists. A translated symbol must also be among the unit's synonyms, so\n"
               "that it can be typed.";
    if (context == "connectors of a typed query")
        return "The words that stand between an amount's unit and the target in a\n"
               "query the user types, as \"in\" and \"to\" in \"12 km in mi\": the\n"
               "words of your language, separated by \"|\" (\"nach|in\"). Each is\n"
               "matched exactly, only between two names, and before any unit name;\n"
               "English \"in\" and \"to\" are always read too.";
    if (context.startsWith("%1 value, %2 unit symbol"))
        return "%1 is the amount (a number), %2 the unit's symbol (\"3 km\").";
    if (hasPlaceholder(m))
        return "%1 is the amount, a number.";
    return QByteArray();
}

QByteArray commentLines(const QByteArray &comment)
{
    QByteArray out;
    if (comment.isEmpty())
        return out;
    for (const QByteArray &line : comment.split('\n'))
        out += "#. " + line + '\n';
    return out;
}

// The entries of a template, from its first entry on: what must change for
// the creation date to change.
QByteArray entriesOf(const QByteArray &pot)
{
    const int first = pot.indexOf("\n\n");
    return first < 0 ? QByteArray() : pot.mid(first + 1);
}

// The creation date written in an existing template, if any.
QByteArray creationDateOf(const QByteArray &pot)
{
    static const char field[] = "\"POT-Creation-Date: ";
    const int start = pot.indexOf(field);
    if (start < 0)
        return QByteArray();
    const int from = start + int(std::strlen(field));
    const int end = pot.indexOf("\\n\"", from);
    return end < 0 ? QByteArray() : pot.mid(from, end - from);
}

} // namespace

int main(int argc, char **argv)
{
    QByteArray version;
    QByteArray bugAddress;
    const char *output = nullptr;
    bool usable = true;
    for (int i = 1; i < argc && usable; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 && i + 1 < argc)
            version = argv[++i];
        else if (std::strcmp(argv[i], "--bug-address") == 0 && i + 1 < argc)
            bugAddress = argv[++i];
        else
            usable = !output && argv[i][0] != '-' && (output = argv[i]);
    }
    if (!usable || !output) {
        std::fprintf(stderr, "usage: %s [--version VERSION] [--bug-address ADDRESS] OUTPUT.pot\n",
                     argv[0]);
        return 2;
    }

    startRecordingMessages();
    const Converter converter;
    requestReaderTexts();
    const QVector<CatalogueMessage> messages = recordedMessages();

    // gettext keys a message by context and text: one key, one entry. Where
    // two units share a singular but not a plural form, the entry keeps the
    // first plural and a comment tells the translator of the others.
    QVector<CatalogueMessage> entries;
    QHash<QByteArray, QList<QByteArray>> otherPlurals;
    for (const CatalogueMessage &m : messages) {
        auto same = std::find_if(entries.begin(), entries.end(), [&m](const CatalogueMessage &e) {
            return e.context == m.context && e.text == m.text;
        });
        if (same == entries.end())
            entries.append(m);
        else if (same->plural != m.plural)
            otherPlurals[m.context + '\004' + m.text].append(m.plural);
    }

    QByteArray body;
    for (const CatalogueMessage &m : entries) {
        body += '\n';
        body += commentLines(translatorComment(m));
        for (const QByteArray &plural : otherPlurals.value(m.context + '\004' + m.text))
            body += "#. Also used with the plural form " + quoted(plural) + ".\n";
        if (hasPlaceholder(m))
            body += "#, qt-format\n";
        if (!m.context.isNull())
            body += "msgctxt " + quoted(m.context) + '\n';
        body += "msgid " + quoted(m.text) + '\n';
        if (m.plural.isEmpty()) {
            body += "msgstr \"\"\n";
        } else {
            body += "msgid_plural " + quoted(m.plural) + '\n';
            body += "msgstr[0] \"\"\nmsgstr[1] \"\"\n";
        }
    }

    QFile previous(QFile::decodeName(output));
    const QByteArray old = previous.open(QIODevice::ReadOnly) ? previous.readAll() : QByteArray();
    QByteArray created = creationDateOf(old);
    if (created.isEmpty() || entriesOf(old) != body)
        created = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm+0000"))
                      .toLatin1();

    // The header as msginit expects a template's: it fills in the language,
    // the translator and the plural rule, and copies the comment lines.
    const QByteArray pot = "# SOME DESCRIPTIVE TITLE.\n"
                           "# FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.\n"
                           "#\n"
                           "#, fuzzy\n"
                           "msgid \"\"\n"
                           "msgstr \"\"\n"
                           "\"Project-Id-Version: tavrim " + version + "\\n\"\n"
                           "\"Report-Msgid-Bugs-To: " + bugAddress + "\\n\"\n"
                           "\"POT-Creation-Date: " + created + "\\n\"\n"
                           "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
                           "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
                           "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
                           "\"Language: \\n\"\n"
                           "\"MIME-Version: 1.0\\n\"\n"
                           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                           "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                           "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n"
        + body;

    if (pot == old) {
        std::printf("%d messages, unchanged\n", int(entries.size()));
        return 0;
    }
    QSaveFile file(QFile::decodeName(output));
    if (!file.open(QIODevice::WriteOnly) || file.write(pot) != pot.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    std::printf("%d messages\n", int(entries.size()));
    return 0;
}
