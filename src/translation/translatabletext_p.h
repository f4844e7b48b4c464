#ifndef TAVRIM_TRANSLATABLETEXT_P_H
#define TAVRIM_TRANSLATABLETEXT_P_H

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>
#include <QVector>

namespace Tavrim
{

struct MessageLanguage;

/**
 * A number as QString::arg(double, int, char, int, QChar) formats it, in C
 * digits, with the field width bounded to 4096 characters and the precision
 * to 2^20 digits, and what a message needs to know of it.
 */
struct FormattedNumber {
    QString text;
    /// Where the decimal point is in text, for a language that writes
    /// another one; -1: none.
    int decimalPoint = -1;
    /// Whether the number, as formatted and padding aside, is a whole number
    /// within 32 bits (no fraction, no exponent), and which.
    bool isWhole = false;
    int whole = 0;
};
FormattedNumber formatNumber(double value, int fieldWidth, char format, int precision,
                             QChar fillChar);
/// Whether formatNumber() writes the number as QString::number(int(value))
/// does: a whole number within 32 bits that prints as itself, without a
/// field.
bool printsAsInt(double value, int fieldWidth, char format, int precision);
/// formatNumber(), or only isWhole and whole for a whole number that
/// prints as itself, which the integer form writes without formatting.
FormattedNumber wholeOrFormatted(double value, int fieldWidth, char format, int precision,
                                 QChar fillChar);

/**
 * A message of a gettext catalogue: a source text with an optional context
 * and plural form, plus the arguments substituted so far. Translation
 * happens in toString(), so a text made once renders in whatever language
 * is current when it is printed.
 */
class TranslatableText
{
public:
    TranslatableText() = default;

    /// The message in the current language (or the source text when the
    /// catalogue has no translation) with the arguments in place.
    QString toString() const;

    /// The message with the number in place of its first placeholder.
    QString toStringWithNumber(const FormattedNumber &number) const;
    /// toStringWithNumber() of this real form, or, where the plural rule
    /// for fractions of the language the message is shown in (CLDR's, from
    /// ICU) puts the number in the category "one", the n = 1 form of the
    /// integer form: French and Brazilian Portuguese write "1,5 kilomètre"
    /// but "2,5 kilomètres". Every other category keeps the real form, which
    /// the catalogue writes in the one form its language takes for
    /// fractions (Russian and Polish: the genitive singular).
    QString toStringWithFraction(const FormattedNumber &number,
                                 const TranslatableText &integerForm) const;
    /// The message with the integer in place of its first placeholder; on a
    /// plural text the integer also picks the form, by its absolute value
    /// ("-1 kilometer"), as plural rules count.
    QString toStringWithInteger(int value) const;
    /// The message with the number and then the text in place of its first
    /// two placeholders.
    QString toStringWithNumberAndText(const FormattedNumber &number, const QString &text) const;
    /// Likewise with an integer and a text, on a text without plural forms,
    /// the integer's digits written straight into the message.
    QString toStringWithIntegerAndText(int value, const QString &text) const;

    bool isEmpty() const { return m_text.isEmpty(); }

    friend TranslatableText makeText(const char *domain, const QByteArray &text);
    friend TranslatableText makeContextText(const char *domain, const QByteArray &context,
                                            const QByteArray &text);
    friend TranslatableText makePluralText(const char *domain, const QByteArray &context,
                                           const QByteArray &singular, const QByteArray &plural);

private:
    // The tests read the source texts (support/testsupport_p.h).
    friend class TestSupport;

    /// An argument of the message being rendered, viewed where it is; a
    /// number remembers its decimal point.
    struct Argument {
        QStringView text;
        int decimalPoint;
    };

    /// The message to fill in: translated, or the source text. Numbers take
    /// the decimal point of the language the message is written in.
    const char *translated(const MessageLanguage &language, bool hasCount, unsigned long count,
                           QChar *decimalPoint) const;
    /// The message as gettext finds it in the catalogue.
    const char *lookUp(unsigned long count) const;
    /// The message in language, or in the current one when it is null,
    /// with the arguments in place of its placeholders %1, %2, ...
    QString render(const Argument *arguments, int argumentCount, bool hasCount,
                   unsigned long count, const MessageLanguage *language = nullptr) const;

    const char *m_domain = nullptr;
    QByteArray m_context;
    QByteArray m_text;
    QByteArray m_plural;
};

TranslatableText makeText(const char *domain, const QByteArray &text);
TranslatableText makeContextText(const char *domain, const QByteArray &context,
                                 const QByteArray &text);
TranslatableText makePluralText(const char *domain, const QByteArray &context,
                                const QByteArray &singular, const QByteArray &plural);

/// The UTF-8 text that makeContextText(domain, context, text).toString()
/// reads, for a text that is translated once, as the registry's names are:
/// no message is made. It lives as long as text, or the catalogue.
const char *translateContextText(const char *domain, const char *context, const char *text);

class LanguageData;
/// What CLDR says of the language the domain's messages are in now, as
/// toString() would render them; null where no catalogue applies.
const LanguageData *currentLanguageData(const char *domain);

/// The library's translation domain.
constexpr const char translationDomain[] = "tavrim5";

/// How a language writes the parts of a number.
struct NumberSeparators {
    QChar decimalPoint = QLatin1Char('.');
    QChar groupSeparator = QLatin1Char(',');
};
/// The separators of the language the library's messages are written in at
/// the moment, in the calling thread; English's without a catalogue.
NumberSeparators messageNumberSeparators();
/// The language ("de", "pt_BR") the library's messages are written in at
/// the moment, in the calling thread: its catalogue's "Language:"; "en"
/// without a catalogue.
QByteArray messageLanguageName();

/// One message as a catalogue template lists it.
struct CatalogueMessage {
    QByteArray context;
    QByteArray text;
    QByteArray plural;

    bool operator==(const CatalogueMessage &other) const
    {
        return context == other.context && text == other.text && plural == other.plural;
    }
};

/// While recording, every message made is remembered, in order of first use,
/// so that the catalogue template can be generated from what the library
/// really requests.
void startRecordingMessages();
QVector<CatalogueMessage> recordedMessages();

} // namespace Tavrim

#endif
