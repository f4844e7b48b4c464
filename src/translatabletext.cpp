#include "translatabletext_p.h"

#include "tavrim-config_p.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

#include <dlfcn.h>
#include <libintl.h>
#include <locale.h>

namespace Tavrim
{

namespace
{

// gettext keys a message with a context as "context\004text".
QByteArray contextKey(const QByteArray &context, const QByteArray &text)
{
    return context + '\004' + text;
}

// Where the catalogues are: beside the library, at the same relative place
// as in the install tree, so an installed library and the build tree's
// library each find their own catalogues.
QByteArray localeDirectory()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&localeDirectory), &info) && info.dli_fname) {
        const QString libraryDir = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
        const QString dir = QDir::cleanPath(libraryDir + QLatin1Char('/')
                                            + QLatin1String(TAVRIM_LOCALEDIR_FROM_LIBDIR));
        if (QFileInfo(dir).isDir())
            return QFile::encodeName(dir);
    }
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
    bool active = false;
    QVector<CatalogueMessage> messages;
};

Recorder &recorder()
{
    static Recorder instance;
    return instance;
}

void record(const CatalogueMessage &message)
{
    Recorder &r = recorder();
    QMutexLocker lock(&r.mutex);
    if (r.active && !r.messages.contains(message))
        r.messages.append(message);
}

// Replaces the lowest-numbered placeholders ("%1" first) by the arguments,
// in one pass, as QString::arg with several arguments does: a substituted
// argument is never scanned for placeholders itself.
QString substitute(const QString &pattern, const QVector<QString> &arguments)
{
    if (arguments.isEmpty())
        return pattern;

    auto placeholderAt = [&pattern](int i, int *length) {
        if (pattern.at(i) != QLatin1Char('%') || i + 1 >= pattern.size())
            return 0;
        int number = 0;
        int j = i + 1;
        while (j < pattern.size() && j < i + 3 && pattern.at(j).isDigit())
            number = number * 10 + pattern.at(j++).digitValue();
        *length = j - i;
        return number;
    };

    QVector<int> numbers;
    for (int i = 0, length = 0; i < pattern.size(); ++i) {
        const int number = placeholderAt(i, &length);
        if (number > 0 && !numbers.contains(number))
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());

    QString result;
    result.reserve(pattern.size() + 16);
    for (int i = 0, length = 0; i < pattern.size(); ++i) {
        const int number = placeholderAt(i, &length);
        const int index = number > 0 ? numbers.indexOf(number) : -1;
        if (index >= 0 && index < arguments.size()) {
            result += arguments.at(index);
            i += length - 1;
        } else {
            result += pattern.at(i);
        }
    }
    return result;
}

} // namespace

TranslatableText makeText(const char *domain, const QByteArray &text)
{
    record({QByteArray(), text, QByteArray()});
    TranslatableText t;
    t.m_domain = domain;
    t.m_text = text;
    return t;
}

TranslatableText makeContextText(const char *domain, const QByteArray &context,
                                 const QByteArray &text)
{
    record({context, text, QByteArray()});
    TranslatableText t;
    t.m_domain = domain;
    t.m_context = context;
    t.m_text = text;
    return t;
}

TranslatableText makePluralText(const char *domain, const QByteArray &context,
                                const QByteArray &singular, const QByteArray &plural)
{
    record({context, singular, plural});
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

TranslatableText TranslatableText::argNumber(double value, int fieldWidth, char format,
                                             int precision, QChar fillChar) const
{
    // Qt aborts or throws when a width or a precision asks for more
    // characters than a string can hold, and pads with zeros one character
    // at a time, in time that grows with the square of the width. A million
    // digits are beyond any number's (a double has at most 767 significant
    // ones and 1074 decimals), and 4096 characters beyond any field.
    constexpr int maxWidth = 4096;
    constexpr int maxPrecision = 1 << 20;
    fieldWidth = std::clamp(fieldWidth, -maxWidth, maxWidth);
    precision = std::clamp(precision, -maxPrecision, maxPrecision);
    return withArgument(QStringLiteral("%1").arg(value, fieldWidth, format, precision, fillChar));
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

QString TranslatableText::toString() const
{
    if (!m_domain)
        return substitute(QString::fromUtf8(m_text), m_arguments);
    bindDomain(m_domain);

    const QByteArray key = m_context.isNull() ? m_text : contextKey(m_context, m_text);
    const char *translated;
    if (m_plural.isEmpty()) {
        translated = dcgettext(m_domain, key.constData(), LC_MESSAGES);
        if (translated == key.constData())
            translated = m_text.constData();
    } else {
        // Without a count, the message reads as the plural form.
        const unsigned long count = m_hasCount ? m_count : 2;
        translated = dcngettext(m_domain, key.constData(), m_plural.constData(), count,
                                LC_MESSAGES);
        if (translated == key.constData() || translated == m_plural.constData())
            translated = count == 1 ? m_text.constData() : m_plural.constData();
    }
    return substitute(QString::fromUtf8(translated), m_arguments);
}

void startRecordingMessages()
{
    Recorder &r = recorder();
    QMutexLocker lock(&r.mutex);
    r.active = true;
}

QVector<CatalogueMessage> recordedMessages()
{
    Recorder &r = recorder();
    QMutexLocker lock(&r.mutex);
    return r.messages;
}

} // namespace Tavrim
