#include "translation/translatabletext_p.h"

#include "support/librarypath_p.h"
#include "tavrim-config_p.h"
#include "support/textarena_p.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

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

// Binds the domain once per process, before the first lookup, so that
// applications need not know where the library's catalogues live.
void bindDomain(const char *domain)
{
    static const bool bound = [domain] {
        bindtextdomain(domain, localeDirectory().constData());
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

// gettext's own count of changes to the language settings: setlocale(),
// bindtextdomain() and each catalogue loaded add one, and so must programs
// that change LANGUAGE, as glibc asks of them.
extern "C" int _nl_msg_cat_cntr;

// Whether gettext has a catalogue of the domain for the language settings
// of the moment. It answers the empty message with the catalogue's header,
// which every compiled catalogue has, and with the empty message itself
// when no catalogue applies. Without one, every message is its source text,
// which spares the search for it. The answer is kept, per thread, until the
// count of changes or LANGUAGE itself differs; each new answer has a new
// generation (0: not kept), which dates the translations kept below.
bool hasCatalogue(const char *domain, unsigned *generation)
{
    struct Answer {
        const char *domain;
        int changes;
        bool hasCatalogue;
        unsigned generation;
        char language[120];
    };
    static thread_local Answer last = {nullptr, 0, false, 0, {}};

    const char *language = std::getenv("LANGUAGE");
    if (!language)
        language = ""; // gettext reads an unset LANGUAGE as an empty one
    const size_t length = std::strlen(language);
    const int changes = _nl_msg_cat_cntr;
    const bool keepable = length < sizeof last.language;
    if (keepable && last.domain == domain && last.changes == changes
        && std::memcmp(last.language, language, length + 1) == 0) {
        *generation = last.generation;
        return last.hasCatalogue;
    }

    static const char header[] = "";
    const bool answer = dcgettext(domain, header, LC_MESSAGES) != header;
    // The look-up may itself have loaded a catalogue, and counted it.
    *generation = 0;
    if (keepable) {
        last.domain = domain;
        last.changes = _nl_msg_cat_cntr;
        last.hasCatalogue = answer;
        last.generation = last.generation + 1 ? last.generation + 1 : 1;
        std::memcpy(last.language, language, length + 1);
        *generation = last.generation;
    }
    return answer;
}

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

TranslatableText TranslatableText::withArgument(const QString &argument) const
{
    TranslatableText t = *this;
    t.m_arguments.append(argument);
    return t;
}

namespace
{

// A number as QString::arg formats it. Qt aborts or throws when a width or a
// precision asks for more characters than a string can hold, and pads with
// zeros one character at a time, in time that grows with the square of the
// width. A million digits are beyond any number's (a double has at most 767
// significant ones and 1074 decimals), and 4096 characters beyond any field.
QString formatNumber(double value, int fieldWidth, char format, int precision, QChar fillChar)
{
    constexpr int maxWidth = 4096;
    constexpr int maxPrecision = 1 << 20;
    fieldWidth = std::clamp(fieldWidth, -maxWidth, maxWidth);
    precision = std::clamp(precision, -maxPrecision, maxPrecision);
    return QStringLiteral("%1").arg(value, fieldWidth, format, precision, fillChar);
}

} // namespace

TranslatableText TranslatableText::argNumber(double value, int fieldWidth, char format,
                                             int precision, QChar fillChar) const
{
    return withArgument(formatNumber(value, fieldWidth, format, precision, fillChar));
}

TranslatableText TranslatableText::argInteger(int value, int fieldWidth, int base,
                                              QChar fillChar) const
{
    TranslatableText t = withArgument(QStringLiteral("%1").arg(value, fieldWidth, base, fillChar));
    if (!m_plural.isEmpty() && !m_hasCount) {
        t.m_hasCount = true;
        t.m_count = static_cast<unsigned long>(value);
    }
    return t;
}

TranslatableText TranslatableText::argText(const QString &text, int fieldWidth,
                                           QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(text, fieldWidth, fillChar));
}

const char *TranslatableText::translated(bool hasCount, unsigned long count) const
{
    bindDomain(m_domain);
    // Without a count, the message reads as the plural form.
    if (!m_plural.isEmpty() && !hasCount)
        count = 2;
    unsigned generation = 0;
    if (!hasCatalogue(m_domain, &generation)) {
        return m_plural.isEmpty() || count == 1 ? m_text.constData() : m_plural.constData();
    }
    if (m_plural.isEmpty())
        count = 0; // the form does not depend on it
    if (generation) {
        if (const char *kept = keptTranslations().find(m_context, m_text, m_plural, count,
                                                        generation))
            return kept;
    }
    const char *found = lookUp(count);
    if (generation)
        keptTranslations().keep(m_context, m_text, m_plural, count, generation, found);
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
        unsigned generation = 0;
        const bool answer = hasCatalogue(domain, &generation);
        if (!arena)
            return answer ? lookUpMessage(domain, context, text, nullptr, 0) : text;
        arena->hasCatalogue = answer;
    }
    return *arena->hasCatalogue ? lookUpMessage(domain, context, text, nullptr, 0) : text;
}

QString TranslatableText::render(const QString *const *extra, int extraCount, bool hasCount,
                                 unsigned long count) const
{
    // The arguments substituted so far, then the extra ones.
    QVarLengthArray<const QString *, 4> arguments;
    for (const QString &argument : m_arguments)
        arguments.append(&argument);
    arguments.append(extra, extraCount);
    // An empty text without a domain (the default one) stays a null string.
    if (!m_domain && m_text.isNull() && arguments.isEmpty())
        return QString();
    const char *pattern = m_domain ? translated(hasCount, count) : m_text.constData();
    return substitute(pattern, arguments.constData(), arguments.size());
}

QString TranslatableText::toString() const
{
    return render(nullptr, 0, m_hasCount, m_count);
}

QString TranslatableText::toStringWithNumber(double value, int fieldWidth, char format,
                                             int precision, QChar fillChar) const
{
    const QString number = formatNumber(value, fieldWidth, format, precision, fillChar);
    const QString *extra[] = {&number};
    return render(extra, 1, m_hasCount, m_count);
}

QString TranslatableText::toStringWithInteger(int value) const
{
    // What "%1".arg(value, 0, 10, ' ') gives.
    const QString number = QString::number(value);
    const QString *extra[] = {&number};
    const bool counts = !m_plural.isEmpty() && !m_hasCount;
    return render(extra, 1, m_hasCount || counts,
                  counts ? static_cast<unsigned long>(value) : m_count);
}

QString TranslatableText::toStringWithNumberAndText(double value, int fieldWidth, char format,
                                                    int precision, QChar fillChar,
                                                    const QString &text) const
{
    const QString number = formatNumber(value, fieldWidth, format, precision, fillChar);
    // "%1".arg(text, 0, ' ') is the text itself.
    const QString *extra[] = {&number, &text};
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
