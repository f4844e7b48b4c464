#include "translation/translatabletext_p.h"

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

void appendRun(QString &result, const QString &pattern, int from, int length)
{
    result.append(pattern.constData() + from, length);
}

void appendRun(QString &result, QLatin1String pattern, int from, int length)
{
    result.append(pattern.mid(from, length));
}

// Replaces the lowest-numbered placeholders ("%1" first) by the arguments,
// in one pass, as QString::arg with several arguments does: a substituted
// argument is never scanned for placeholders itself. Pattern is a QString,
// or a QLatin1String for a pattern in ASCII.
template <typename Pattern>
QString substitute(const Pattern &pattern, const QString *const *arguments, int count)
{
    auto placeholderAt = [&pattern](int i, int *length) {
        if (QChar(pattern.at(i)) != QLatin1Char('%') || i + 1 >= pattern.size())
            return 0;
        int number = 0;
        int j = i + 1;
        while (j < pattern.size() && j < i + 3 && QChar(pattern.at(j)).isDigit())
            number = number * 10 + QChar(pattern.at(j++)).digitValue();
        *length = j - i;
        return number;
    };

    QVarLengthArray<int, 8> numbers;
    for (int i = 0, length = 0; i < pattern.size(); ++i) {
        const int number = placeholderAt(i, &length);
        if (number > 0 && std::find(numbers.cbegin(), numbers.cend(), number) == numbers.cend())
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());

    QString result;
    result.reserve(pattern.size() + 16);
    int run = 0; // where the text not yet copied starts
    for (int i = 0, length = 0; i < pattern.size(); ++i) {
        const int number = placeholderAt(i, &length);
        const auto found = std::find(numbers.cbegin(), numbers.cend(), number);
        const int index = number > 0 && found != numbers.cend() ? int(found - numbers.cbegin()) : -1;
        if (index >= 0 && index < count) {
            appendRun(result, pattern, run, i - run);
            result += *arguments[index];
            i += length - 1;
            run = i + 1;
        }
    }
    appendRun(result, pattern, run, pattern.size() - run);
    return result;
}

// The message with the arguments in place. A message in ASCII, as the
// source texts are, is read as it is, without a decoded copy.
QString substitute(const char *utf8, const QString *const *arguments, int count)
{
    const int size = int(qstrlen(utf8));
    const bool ascii = std::all_of(utf8, utf8 + size, [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        const QString pattern = QString::fromUtf8(utf8, size);
        return count == 0 ? pattern : substitute(pattern, arguments, count);
    }
    const QLatin1String pattern(utf8, size);
    return count == 0 ? QString(pattern) : substitute(pattern, arguments, count);
}

// The decimal point and digit group separator of a catalogue's language,
// from its header's "Language:" field; the C locale's for a language Qt
// does not know.
NumberSeparators separatorsOf(const char *header)
{
    static const char field[] = "\nLanguage: ";
    const char *start = std::strstr(header, field);
    if (!start && std::strncmp(header, field + 1, sizeof field - 2) == 0)
        start = header - 1;
    if (!start)
        return {};
    start += sizeof field - 1;
    const char *end = start + std::strcspn(start, "@\n");
    const QLocale locale(QString::fromLatin1(start, int(end - start)));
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

// What a thread's messages are rendered in: whether gettext has a catalogue
// of the domain for the language settings of the moment, and the decimal
// point of its language. The settings are LANGUAGE and the name of the
// thread's LC_MESSAGES locale: its own after uselocale(), else the global
// one (glibc reads LANGUAGE only outside the "C" locale). Each new answer
// has a new generation (0: not kept), which dates the translations kept
// below.
struct Language {
    bool hasCatalogue;
    QChar decimalPoint;
    unsigned generation;
};

// Plain data, so that a thread reads it without a guard.
struct KeptLanguage {
    const char *domain;    // null: nothing kept
    Language language;
    unsigned generations;  // made so far in this thread
    char languageVariable[120];
    char localeName[80];
};
thread_local KeptLanguage keptLanguage = {nullptr, {false, QChar(), 0}, 0, {}, {}};

bool keptEquals(const char *kept, const char *current, size_t length)
{
    return std::memcmp(kept, current, length + 1) == 0;
}

// Without a catalogue every message is its source text, which spares the
// search for it. gettext answers the empty message with the catalogue's
// header, which every compiled catalogue has, and with the empty message
// itself when no catalogue applies.
Language currentLanguage(const char *domain)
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
    Language answer;
    answer.hasCatalogue = found != header;
    answer.decimalPoint = answer.hasCatalogue ? separatorsOf(found).decimalPoint : QLatin1Char('.');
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
    const Language language = currentLanguage(translationDomain);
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

TranslatableText TranslatableText::withArgument(const Argument &argument) const
{
    TranslatableText t = *this;
    t.m_arguments.append(argument);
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

} // namespace

FormattedNumber wholeOrFormatted(double value, int fieldWidth, char format, int precision,
                                 QChar fillChar)
{
    // Exactly whole and within 32 bits (NaN fails the comparison).
    if (value >= double(std::numeric_limits<int>::min())
        && value <= double(std::numeric_limits<int>::max()) && value == double(int(value))
        && printsAsItself(int(value), format, precision)) {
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

TranslatableText TranslatableText::argNumber(double value, int fieldWidth, char format,
                                             int precision, QChar fillChar) const
{
    const FormattedNumber number = formatNumber(value, fieldWidth, format, precision, fillChar);
    return withArgument({number.text, number.decimalPoint});
}

TranslatableText TranslatableText::argInteger(int value, int fieldWidth, int base,
                                              QChar fillChar) const
{
    TranslatableText t =
        withArgument({QStringLiteral("%1").arg(value, fieldWidth, base, fillChar), -1});
    if (!m_plural.isEmpty() && !m_hasCount) {
        t.m_hasCount = true;
        t.m_count = pluralCount(value);
    }
    return t;
}

TranslatableText TranslatableText::argText(const QString &text, int fieldWidth,
                                           QChar fillChar) const
{
    return withArgument({QStringLiteral("%1").arg(text, fieldWidth, fillChar), -1});
}

const char *TranslatableText::translated(bool hasCount, unsigned long count,
                                         QChar *decimalPoint) const
{
    bindDomain(m_domain);
    // Without a count, the message reads as the plural form.
    if (!m_plural.isEmpty() && !hasCount)
        count = 2;
    const Language language = currentLanguage(m_domain);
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

QString TranslatableText::render(const Argument *const *extra, int extraCount, bool hasCount,
                                 unsigned long count) const
{
    // The arguments substituted so far, then the extra ones.
    QVarLengthArray<const Argument *, 4> arguments;
    for (const Argument &argument : m_arguments)
        arguments.append(&argument);
    arguments.append(extra, extraCount);
    // An empty text without a domain (the default one) stays a null string.
    if (!m_domain && m_text.isNull() && arguments.isEmpty())
        return QString();
    QChar decimalPoint = QLatin1Char('.');
    const char *pattern = m_domain ? translated(hasCount, count, &decimalPoint) : m_text.constData();

    QVarLengthArray<QString, 4> localised(arguments.size());
    QVarLengthArray<const QString *, 4> texts(arguments.size());
    for (int i = 0; i < arguments.size(); ++i) {
        texts[i] = &arguments[i]->text;
        if (decimalPoint != QLatin1Char('.') && arguments[i]->decimalPoint >= 0) {
            localised[i] = arguments[i]->text;
            localised[i][arguments[i]->decimalPoint] = decimalPoint;
            texts[i] = &localised[i];
        }
    }
    return substitute(pattern, texts.constData(), texts.size());
}

QString TranslatableText::toString() const
{
    return render(nullptr, 0, m_hasCount, m_count);
}

QString TranslatableText::toStringWithNumber(const FormattedNumber &number) const
{
    const Argument argument{number.text, number.decimalPoint};
    const Argument *extra[] = {&argument};
    return render(extra, 1, m_hasCount, m_count);
}

QString TranslatableText::toStringWithInteger(int value) const
{
    // What "%1".arg(value, 0, 10, ' ') gives.
    const Argument argument{QString::number(value), -1};
    const Argument *extra[] = {&argument};
    const bool counts = !m_plural.isEmpty() && !m_hasCount;
    return render(extra, 1, m_hasCount || counts, counts ? pluralCount(value) : m_count);
}

QString TranslatableText::toStringWithNumberAndText(const FormattedNumber &number,
                                                    const QString &text) const
{
    // "%1".arg(text, 0, ' ') is the text itself.
    const Argument first{number.text, number.decimalPoint};
    const Argument second{text, -1};
    const Argument *extra[] = {&first, &second};
    return render(extra, 2, m_hasCount, m_count);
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
