#include "translation/translatabletext_p.h"

#include "translation/languagedata_p.h"

#include "support/librarypath_p.h"
#include "support/qtcompat_p.h"
#include "tavrim-config_p.h"
#include "support/textarena_p.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <langinfo.h>
#include <libintl.h>
#include <locale.h>
#include <sys/stat.h>

namespace Tavrim
{

namespace
{

// Where the catalogues are: beside the library, at the same relative place
// as in the install tree.
QByteArray localeDirectory()
{
    const std::string dir = besideLibrary(TAVRIM_LOCALEDIR_FROM_LIBDIR);
    struct stat status;
    if (!dir.empty() && stat(dir.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return QByteArray(dir.c_str(), int(dir.size()));
    return QByteArrayLiteral(TAVRIM_INSTALL_LOCALEDIR);
}

// Binds the domain to the library's own catalogues once per process,
// before the first look-up, so that applications need not know where they
// live; a binding that the application (or the distribution's start-up
// code) made first is kept. glibc answers the binding of an unbound domain
// with its default folder, the same pointer for every domain: the domain is
// unbound while its binding is the one a domain that nobody binds has. A
// binding to glibc's default folder itself reads as unbound, and gives way.
void bindDomain(const char *domain)
{
    static const bool bound = [domain] {
        if (bindtextdomain(domain, nullptr) == bindtextdomain("tavrim5 unbound", nullptr))
            bindtextdomain(domain, localeDirectory().constData());
        // The library reads every message as UTF-8, whatever the locale.
        bind_textdomain_codeset(domain, "UTF-8");
        return true;
    }();
    Q_UNUSED(bound)
}

struct Recorder {
    QMutex mutex;
    QVector<CatalogueMessage> messages;
};

// Whether messages are recorded, read before the recorder's lock is taken:
// making the registry's messages must not cost a lock each while nothing
// records. Set once, never cleared.
QBasicAtomicInt recording = Q_BASIC_ATOMIC_INITIALIZER(0);

Recorder &recorder()
{
    static Recorder instance;
    return instance;
}

void record(const QByteArray &context, const QByteArray &text, const QByteArray &plural)
{
    if (!recording.loadAcquire())
        return;
    Recorder &r = recorder();
    const CatalogueMessage message{context, text, plural};
    QMutexLocker lock(&r.mutex);
    if (!r.messages.contains(message))
        r.messages.append(message);
}

// Copies length characters of pattern from from to out, and moves out on.
void copyRun(QChar *&out, const QString &pattern, int from, int length)
{
    std::memcpy(static_cast<void *>(out), pattern.constData() + from, size_t(length) * sizeof(QChar));
    out += length;
}

void copyRun(QChar *&out, QLatin1String pattern, int from, int length)
{
    const char *latin1 = pattern.data() + from;
    for (int i = 0; i < length; ++i)
        *out++ = QLatin1Char(latin1[i]);
}

// The value of a digit of a placeholder's number, or -1. ASCII digits, as
// every catalogue writes them, are read without a call into Qt; other
// digits count as QChar reads them.
int digitValueOf(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80)
        return u >= '0' && u <= '9' ? u - '0' : -1;
    return c.isDigit() ? c.digitValue() : -1;
}

// Replaces the lowest-numbered placeholders ("%1" first) by the arguments,
// in one pass, as QString::arg with several arguments does: a substituted
// argument is never scanned for placeholders itself. Pattern is a QString,
// or a QLatin1String for a pattern in ASCII. The pattern is read once for
// its placeholders, and the result is made at its final size and written
// in place.
template <typename Pattern>
QString substitute(const Pattern &pattern, const QStringView *arguments, int count)
{
    struct Placeholder {
        int at;
        int length;
        int number;
    };
    const int size = pattern.size();
    QVarLengthArray<Placeholder, 8> placeholders;
    for (int i = 0; i + 1 < size; ++i) {
        if (QChar(pattern.at(i)) != QLatin1Char('%'))
            continue;
        int number = 0;
        int j = i + 1;
        for (int digit; j < size && j < i + 3 && (digit = digitValueOf(QChar(pattern.at(j)))) >= 0;
             ++j)
            number = number * 10 + digit;
        if (number > 0)
            placeholders.append({i, j - i, number});
    }

    // The argument of a placeholder is the rank of its number among the
    // pattern's distinct numbers.
    QVarLengthArray<int, 8> numbers;
    for (const Placeholder &p : placeholders) {
        // Sorted as they come: a pattern has a few.
        int i = numbers.size();
        if (std::find(numbers.cbegin(), numbers.cend(), p.number) != numbers.cend())
            continue;
        numbers.append(p.number);
        for (; i > 0 && numbers[i - 1] > p.number; --i)
            numbers[i] = numbers[i - 1];
        numbers[i] = p.number;
    }
    auto argumentOf = [&](const Placeholder &p) -> const QStringView * {
        const int index =
            int(std::lower_bound(numbers.cbegin(), numbers.cend(), p.number) - numbers.cbegin());
        return index < count ? &arguments[index] : nullptr;
    };

    int length = size;
    for (const Placeholder &p : placeholders) {
        if (const QStringView *argument = argumentOf(p))
            length += int(argument->size()) - p.length;
    }
    QString result(length, Qt::Uninitialized);
    QChar *out = result.data();
    int run = 0; // where the text not yet copied starts
    for (const Placeholder &p : placeholders) {
        if (const QStringView *argument = argumentOf(p)) {
            copyRun(out, pattern, run, p.at - run);
            std::memcpy(static_cast<void *>(out), argument->data(),
                        size_t(argument->size()) * sizeof(QChar));
            out += argument->size();
            run = p.at + p.length;
        }
    }
    copyRun(out, pattern, run, size - run);
    return result;
}

// The last message decoded in this thread: a translation printed again and
// again is decoded once. Kept by its text, not its address, which a freed
// arena may give to another text.
struct DecodedMessage {
    QByteArray utf8;
    QString text;
};

const QString &decoded(const char *utf8, int size)
{
    static thread_local DecodedMessage last;
    if (last.utf8.size() != size || std::memcmp(last.utf8.constData(), utf8, size_t(size)) != 0) {
        last.utf8 = QByteArray(utf8, size);
        last.text = QString::fromUtf8(utf8, size);
    }
    return last.text;
}

// The message with the arguments in place. A message in ASCII, as the
// source texts are, is read as it is, without a decoded copy.
QString substitute(const char *utf8, const QStringView *arguments, int count)
{
    const int size = int(qstrlen(utf8));
    const bool ascii = std::all_of(utf8, utf8 + size, [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        const QString &pattern = decoded(utf8, size);
        return count == 0 ? pattern : substitute(pattern, arguments, count);
    }
    const QLatin1String pattern(utf8, size);
    return count == 0 ? QString(pattern) : substitute(pattern, arguments, count);
}

// The language of a catalogue, from its header's "Language:" field ("fr",
// "pt_BR"); empty where the header names none.
QByteArray languageOf(const char *header)
{
    static const char field[] = "\nLanguage: ";
    const char *start = std::strstr(header, field);
    if (!start && std::strncmp(header, field + 1, sizeof field - 2) == 0)
        start = header - 1;
    if (!start)
        return QByteArray();
    start += sizeof field - 1;
    const char *end = start + std::strcspn(start, "@\n");
    return QByteArray(start, int(end - start)).trimmed();
}

// The decimal point of a language; '.' for a language Qt does not know.
QChar decimalPointOf(const QByteArray &language)
{
    const QLocale locale(QString::fromLatin1(language));
    return locale.language() == QLocale::C ? QLatin1Char('.') : localeDecimalPoint(locale);
}

// The decimal point and digit group separator of a catalogue's language,
// from its header's "Language:" field; the C locale's for a language Qt
// does not know.
NumberSeparators separatorsOf(const char *header)
{
    const QByteArray language = languageOf(header);
    if (language.isEmpty())
        return {};
    const QLocale locale(QString::fromLatin1(language));
    if (locale.language() == QLocale::C)
        return {};
    return {localeDecimalPoint(locale), localeGroupSeparator(locale)};
}

// glibc keeps the translations it has found until it counts a change of the
// language settings. setlocale() counts one, a change of LANGUAGE does not:
// textdomain(), even with the domain already set, counts one for that very
// purpose. The first thread to see a new LANGUAGE tells glibc, once.
// (An application thread that sets another text domain at that moment could
// see its own call undone; applications set theirs once, at start-up.)
void noticeLanguage(const char *language)
{
    static QBasicMutex mutex;
    static std::string last;
    static bool known = false;
    QMutexLocker lock(&mutex);
    if (known && last == language)
        return;
    if (known)
        textdomain(textdomain(nullptr));
    last = language;
    known = true;
}

} // namespace

// What a thread's messages are rendered in: whether gettext has a catalogue
// of the domain for the language settings of the moment, the decimal point
// of its language and what CLDR says of it (null without a catalogue). The
// settings are LANGUAGE and the name of the thread's LC_MESSAGES locale: its
// own after uselocale(), else the global one (glibc reads LANGUAGE only
// outside the "C" locale). Each new answer has a new generation (0: not
// kept), which dates the translations kept below.
struct MessageLanguage {
    bool hasCatalogue;
    QChar decimalPoint;
    const LanguageData *data;
    unsigned generation;
};

namespace
{

// Plain data, so that a thread reads it without a guard.
struct KeptLanguage {
    const char *domain;    // null: nothing kept
    MessageLanguage language;
    unsigned generations;  // made so far in this thread
    char languageVariable[120];
    char localeName[80];
};
thread_local KeptLanguage keptLanguage = {nullptr, {false, QChar(), nullptr, 0}, 0, {}, {}};

bool keptEquals(const char *kept, const char *current, size_t length)
{
    return std::memcmp(kept, current, length + 1) == 0;
}

// Without a catalogue every message is its source text, which spares the
// search for it. gettext answers the empty message with the catalogue's
// header, which every compiled catalogue has, and with the empty message
// itself when no catalogue applies.
MessageLanguage currentLanguage(const char *domain)
{
    KeptLanguage &kept = keptLanguage;
    const char *variable = std::getenv("LANGUAGE");
    if (!variable)
        variable = ""; // gettext reads an unset LANGUAGE as an empty one
    const char *localeName = nl_langinfo(_NL_LOCALE_NAME(LC_MESSAGES));
    const size_t variableLength = std::strlen(variable);
    const size_t localeLength = std::strlen(localeName);
    // A domain is compared by its text too: each source file that names
    // translationDomain has its own copy of it.
    if ((kept.domain == domain || (kept.domain && std::strcmp(kept.domain, domain) == 0))
        && keptEquals(kept.languageVariable, variable, variableLength)
        && keptEquals(kept.localeName, localeName, localeLength))
        return kept.language;

    noticeLanguage(variable);
    static const char header[] = "";
    const char *found = dcgettext(domain, header, LC_MESSAGES);
    MessageLanguage answer;
    answer.hasCatalogue = found != header;
    const QByteArray name = answer.hasCatalogue ? languageOf(found) : QByteArray();
    answer.decimalPoint = name.isEmpty() ? QLatin1Char('.') : decimalPointOf(name);
    answer.data = name.isEmpty() ? nullptr : LanguageData::of(name);
    answer.generation = 0;
    kept.domain = nullptr;
    if (variableLength < sizeof kept.languageVariable && localeLength < sizeof kept.localeName) {
        kept.generations = kept.generations + 1 ? kept.generations + 1 : 1;
        answer.generation = kept.generations;
        kept.domain = domain;
        kept.language = answer;
        std::memcpy(kept.languageVariable, variable, variableLength + 1);
        std::memcpy(kept.localeName, localeName, localeLength + 1);
    }
    return answer;
}

} // namespace

QByteArray messageLanguageName()
{
    bindDomain(translationDomain);
    if (!currentLanguage(translationDomain).hasCatalogue)
        return QByteArrayLiteral("en");
    const QByteArray header = '\n' + QByteArray(dcgettext(translationDomain, "", LC_MESSAGES));
    static const char field[] = "\nLanguage: ";
    const int at = header.indexOf(field);
    if (at < 0)
        return QByteArrayLiteral("en");
    const int from = at + int(sizeof field) - 1;
    int end = from;
    while (end < header.size() && header.at(end) != '\n' && header.at(end) != '@')
        ++end;
    const QByteArray name = header.mid(from, end - from).trimmed();
    return name.isEmpty() ? QByteArrayLiteral("en") : name;
}

NumberSeparators messageNumberSeparators()
{
    bindDomain(translationDomain);
    const MessageLanguage language = currentLanguage(translationDomain);
    if (!language.hasCatalogue)
        return {};
    // The group separator is read once per language a thread sees: the
    // printing, which needs only the decimal point, keeps the language
    // as small as it was.
    thread_local unsigned keptGeneration = 0;
    thread_local NumberSeparators kept;
    if (language.generation == 0 || language.generation != keptGeneration) {
        kept = separatorsOf(dcgettext(translationDomain, "", LC_MESSAGES));
        keptGeneration = language.generation;
    }
    return kept;
}

namespace
{

// The translations last found, a few per thread, for the messages printed
// again and again: gettext's own search costs more than the rest of the
// printing. An entry is found by the addresses of its message's texts and
// holds a share of each, so that no other text can take their place while
// the entry lives; it is good for the generation of its language settings.
// Plural messages are kept by count, since the catalogue's rule picks the
// form.
class KeptTranslations
{
public:
    const char *find(const QByteArray &context, const QByteArray &text, const QByteArray &plural,
                     unsigned long count, unsigned generation) const
    {
        const Entry &e = m_entries[slot(text, count)];
        if (e.generation == generation && e.arenasFreed == TextArena::freedCount()
            && e.text.constData() == text.constData()
            && e.context.constData() == context.constData()
            && e.plural.constData() == plural.constData() && e.count == count)
            return e.translated;
        return nullptr;
    }

    void keep(const QByteArray &context, const QByteArray &text, const QByteArray &plural,
              unsigned long count, unsigned generation, const char *translated)
    {
        Entry &e = m_entries[slot(text, count)];
        e.context = context;
        e.text = text;
        e.plural = plural;
        e.count = count;
        e.generation = generation;
        e.arenasFreed = TextArena::freedCount();
        e.translated = translated;
    }

private:
    struct Entry {
        QByteArray context;
        QByteArray text;
        QByteArray plural;
        unsigned long count = 0;
        unsigned generation = 0; // 0: empty
        // Texts of a registry's arena are static data, which a share does
        // not keep: once an arena is freed, its addresses may hold others.
        unsigned arenasFreed = 0;
        const char *translated = nullptr;
    };
    static constexpr size_t size = 32;

    static size_t slot(const QByteArray &text, unsigned long count)
    {
        return ((reinterpret_cast<quintptr>(text.constData()) >> 4) ^ count) % size;
    }

    std::array<Entry, size> m_entries;
};

KeptTranslations &keptTranslations()
{
    static thread_local KeptTranslations kept;
    return kept;
}

} // namespace

TranslatableText makeText(const char *domain, const QByteArray &text)
{
    record(QByteArray(), text, QByteArray());
    TranslatableText t;
    t.m_domain = domain;
    t.m_text = text;
    return t;
}

TranslatableText makeContextText(const char *domain, const QByteArray &context,
                                 const QByteArray &text)
{
    record(context, text, QByteArray());
    TranslatableText t;
    t.m_domain = domain;
    t.m_context = context;
    t.m_text = text;
    return t;
}

TranslatableText makePluralText(const char *domain, const QByteArray &context,
                                const QByteArray &singular, const QByteArray &plural)
{
    record(context, singular, plural);
    TranslatableText t;
    t.m_domain = domain;
    t.m_context = context;
    t.m_text = singular;
    t.m_plural = plural;
    return t;
}

namespace
{

// Qt aborts or throws when a width or a precision asks for more characters
// than a string can hold, and pads with zeros one character at a time, in
// time that grows with the square of the width. A million digits are beyond
// any number's (a double has at most 767 significant ones and 1074
// decimals), and 4096 characters beyond any field.
constexpr int maxWidth = 4096;
constexpr int maxPrecision = 1 << 20;

// The whole number that text writes: an optional minus sign and digits, no
// more than 32 bits hold.
bool readWholeNumber(const QString &text, int *number)
{
    const int size = text.size();
    const bool negative = size > 0 && text.at(0) == QLatin1Char('-');
    const int first = negative ? 1 : 0;
    if (size == first || size - first > 10)
        return false;
    qint64 magnitude = 0;
    for (int i = first; i < size; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    *number = int(value);
    return true;
}

// An unsigned count for gettext: plural rules count the absolute value.
unsigned long pluralCount(int value)
{
    return static_cast<unsigned long>(std::abs(static_cast<long>(value)));
}

// Whether a whole number within 32 bits prints as itself, without the cost
// of formatting it: with format 'f' and no decimals, or with 'g' when it has
// no more digits than the precision (6 by default), beyond which 'g'
// writes an exponent.
bool printsAsItself(int whole, char format, int precision)
{
    if (format == 'f' || format == 'F')
        return precision == 0;
    if (format != 'g' && format != 'G')
        return false;
    const int significant = precision < 0 ? 6 : std::max(precision, 1);
    int digits = 1;
    for (long rest = std::abs(static_cast<long>(whole)) / 10; rest; rest /= 10)
        ++digits;
    return digits <= significant;
}

// Exactly whole and within 32 bits (NaN fails the comparison), and
// printed as itself.
bool isWholeAsPrinted(double value, char format, int precision)
{
    return value >= double(std::numeric_limits<int>::min())
        && value <= double(std::numeric_limits<int>::max()) && value == double(int(value))
        && printsAsItself(int(value), format, precision);
}

} // namespace

bool printsAsInt(double value, int fieldWidth, char format, int precision)
{
    // Qt 6 prints minus zero as "-0", which an int cannot hold.
    return fieldWidth == 0 && isWholeAsPrinted(value, format, precision)
        && !(value == 0 && std::signbit(value));
}

FormattedNumber wholeOrFormatted(double value, int fieldWidth, char format, int precision,
                                 QChar fillChar)
{
    if (isWholeAsPrinted(value, format, precision)) {
        FormattedNumber number;
        number.isWhole = true;
        number.whole = int(value);
        return number;
    }
    return formatNumber(value, fieldWidth, format, precision, fillChar);
}

FormattedNumber formatNumber(double value, int fieldWidth, char format, int precision,
                             QChar fillChar)
{
    fieldWidth = std::clamp(fieldWidth, -maxWidth, maxWidth);
    precision = std::clamp(precision, -maxPrecision, maxPrecision);
    FormattedNumber number;
    // Formatting a double costs more than the rest of printing it.
    if (printsAsInt(value, fieldWidth, format, precision)) {
        number.whole = int(value);
        number.text = QString::number(number.whole);
        number.isWhole = true;
        return number;
    }
    number.text = QStringLiteral("%1").arg(value, fieldWidth, format, precision, fillChar);
    // The padding is judged apart, so that a fill character is never taken
    // for a digit or a decimal point. Padding goes before the number (the
    // zeros of '0' after its sign) or, for a negative width, after it.
    const QString bare = fieldWidth == 0
        ? number.text
        : QStringLiteral("%1").arg(value, 0, format, precision, QLatin1Char(' '));
    const int point = bare.indexOf(QLatin1Char('.'));
    if (point >= 0)
        number.decimalPoint = fieldWidth > 0 ? number.text.size() - bare.size() + point : point;
    number.isWhole = readWholeNumber(bare, &number.whole);
    return number;
}

const char *TranslatableText::translated(const MessageLanguage &language, bool hasCount,
                                         unsigned long count, QChar *decimalPoint) const
{
    // Without a count, the message reads as the plural form.
    if (!m_plural.isEmpty() && !hasCount)
        count = 2;
    if (!language.hasCatalogue)
        return m_plural.isEmpty() || count == 1 ? m_text.constData() : m_plural.constData();
    if (m_plural.isEmpty())
        count = 0; // the form does not depend on it
    const char *found = nullptr;
    if (language.generation)
        found = keptTranslations().find(m_context, m_text, m_plural, count, language.generation);
    if (!found) {
        found = lookUp(count);
        if (language.generation)
            keptTranslations().keep(m_context, m_text, m_plural, count, language.generation,
                                    found);
    }
    // A message the catalogue lacks is its English source text.
    if (found != m_text.constData() && found != m_plural.constData())
        *decimalPoint = language.decimalPoint;
    return found;
}

namespace
{

// The translation of a message, or its source text (singular or plural, by
// count) when the catalogue has none. A null context is no context.
const char *lookUpMessage(const char *domain, const char *context, const char *text,
                          const char *plural, unsigned long count)
{
    // gettext keys a message with a context as "context\004text".
    QVarLengthArray<char, 256> keyBuffer;
    const char *key = text;
    if (context) {
        keyBuffer.append(context, int(std::strlen(context)));
        keyBuffer.append('\004');
        keyBuffer.append(text, int(std::strlen(text)) + 1); // with the terminating NUL
        key = keyBuffer.constData();
    }
    if (!plural || !*plural) {
        const char *translated = dcgettext(domain, key, LC_MESSAGES);
        return translated == key ? text : translated;
    }
    const char *translated = dcngettext(domain, key, plural, count, LC_MESSAGES);
    if (translated == key || translated == plural)
        return count == 1 ? text : plural;
    return translated;
}

} // namespace

const char *TranslatableText::lookUp(unsigned long count) const
{
    return lookUpMessage(m_domain, m_context.isNull() ? nullptr : m_context.constData(),
                         m_text.constData(), m_plural.constData(), count);
}

const char *translateContextText(const char *domain, const char *context, const char *text)
{
    if (recording.loadAcquire())
        record(QByteArray(context), QByteArray(text), QByteArray());
    bindDomain(domain);
    TextArena *arena = TextArena::current();
    if (!arena || !arena->hasCatalogue) {
        const bool answer = currentLanguage(domain).hasCatalogue;
        if (!arena)
            return answer ? lookUpMessage(domain, context, text, nullptr, 0) : text;
        arena->hasCatalogue = answer;
    }
    return *arena->hasCatalogue ? lookUpMessage(domain, context, text, nullptr, 0) : text;
}

const LanguageData *currentLanguageData(const char *domain)
{
    bindDomain(domain);
    return currentLanguage(domain).data;
}

QString TranslatableText::render(const Argument *arguments, int argumentCount, bool hasCount,
                                 unsigned long count, const MessageLanguage *language) const
{
    // An empty text without a domain (the default one) stays a null string.
    if (!m_domain && m_text.isNull() && argumentCount == 0)
        return QString();
    QChar decimalPoint = QLatin1Char('.');
    const char *pattern = m_text.constData();
    if (m_domain && language) {
        pattern = translated(*language, hasCount, count, &decimalPoint);
    } else if (m_domain) {
        bindDomain(m_domain);
        pattern = translated(currentLanguage(m_domain), hasCount, count, &decimalPoint);
    }

    QVarLengthArray<QStringView, 4> texts;
    QVarLengthArray<QString, 4> localised;
    // Views of localised stay valid: it never grows beyond its reserve.
    localised.reserve(argumentCount);
    auto view = [&](QStringView text, int point) {
        if (decimalPoint != QLatin1Char('.') && point >= 0) {
            localised.append(text.toString());
            localised.last()[point] = decimalPoint;
            text = localised.last();
        }
        texts.append(text);
    };
    for (int i = 0; i < argumentCount; ++i)
        view(arguments[i].text, arguments[i].decimalPoint);
    return substitute(pattern, texts.constData(), texts.size());
}

QString TranslatableText::toString() const
{
    return render(nullptr, 0, false, 0);
}

QString TranslatableText::toStringWithNumber(const FormattedNumber &number) const
{
    const Argument argument{number.text, number.decimalPoint};
    return render(&argument, 1, false, 0);
}

QString TranslatableText::toStringWithFraction(const FormattedNumber &number,
                                               const TranslatableText &integerForm) const
{
    const Argument argument{number.text, number.decimalPoint};
    if (!m_domain)
        return render(&argument, 1, false, 0);
    bindDomain(m_domain);
    const MessageLanguage language = currentLanguage(m_domain);
    if (language.data && language.data->isOne(number.text))
        return integerForm.render(&argument, 1, true, 1, &language);
    return render(&argument, 1, false, 0, &language);
}

namespace
{

// The digits of value as QString::number(int) writes them, at the end of
// buffer, without making a string.
QStringView decimalDigits(int value, char16_t (&buffer)[12])
{
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    int start = 12;
    do {
        buffer[--start] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        buffer[--start] = u'-';
    return QStringView(buffer + start, 12 - start);
}

} // namespace

QString TranslatableText::toStringWithInteger(int value) const
{
    // What "%1".arg(value, 0, 10, ' ') gives.
    char16_t digits[12];
    const Argument argument{decimalDigits(value, digits), -1};
    const bool counts = !m_plural.isEmpty();
    return render(&argument, 1, counts, counts ? pluralCount(value) : 0);
}

QString TranslatableText::toStringWithNumberAndText(const FormattedNumber &number,
                                                    const QString &text) const
{
    // "%1".arg(text, 0, ' ') is the text itself.
    const Argument arguments[] = {{number.text, number.decimalPoint}, {text, -1}};
    return render(arguments, 2, false, 0);
}

QString TranslatableText::toStringWithIntegerAndText(int value, const QString &text) const
{
    char16_t digits[12];
    const Argument arguments[] = {{decimalDigits(value, digits), -1}, {text, -1}};
    return render(arguments, 2, false, 0);
}

void startRecordingMessages()
{
    recording.storeRelease(1);
}

QVector<CatalogueMessage> recordedMessages()
{
    Recorder &r = recorder();
    QMutexLocker lock(&r.mutex);
    return r.messages;
}

} // namespace Tavrim
