#ifndef TAVRIM_CLI_JSONLINE_H
#define TAVRIM_CLI_JSONLINE_H

#include <QList>
#include <QLocale>
#include <QString>

#include <algorithm>

namespace TavrimCli
{

/// One JSON object written straight as text, for the answers and errors of
/// conversions: in a batch, QJsonObject and QJsonDocument cost more than
/// the conversion itself (bench/bench_batch.cpp). Keys are written as given,
/// values as JSON; a number must be finite.
class JsonLine
{
public:
    // Room for a conversion's answer, which is written a few characters at
    // a time.
    JsonLine() { m_text.reserve(256); }

    JsonLine &add(const char *key, const QString &value)
    {
        addKey(key);
        appendString(value);
        return *this;
    }
    JsonLine &add(const char *key, double value)
    {
        addKey(key);
        m_text += QString::number(value, 'g', QLocale::FloatingPointShortest);
        return *this;
    }
    JsonLine &add(const char *key, int value)
    {
        addKey(key);
        m_text += QString::number(value);
        return *this;
    }
    JsonLine &add(const char *key, const QList<JsonLine> &objects)
    {
        addKey(key);
        m_text += QLatin1Char('[');
        for (int i = 0; i < objects.size(); ++i) {
            if (i > 0)
                m_text += QLatin1Char(',');
            m_text += objects.at(i).text();
        }
        m_text += QLatin1Char(']');
        return *this;
    }

    bool isEmpty() const { return m_text.isEmpty(); }
    QString text() const { return m_text.isEmpty() ? QStringLiteral("{}") : m_text + QLatin1Char('}'); }

private:
    void addKey(const char *key)
    {
        m_text += m_text.isEmpty() ? QLatin1Char('{') : QLatin1Char(',');
        appendString(QLatin1String(key));
        m_text += QLatin1Char(':');
    }

    template<typename Text>
    void appendString(const Text &value)
    {
        static const char hex[] = "0123456789abcdef";
        m_text += QLatin1Char('"');
        const auto plain = [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() != 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\');
        };
        if (std::all_of(value.begin(), value.end(), plain)) {
            m_text += value;
            m_text += QLatin1Char('"');
            return;
        }
        for (QChar c : value) {
            const ushort u = c.unicode();
            if (u == '"' || u == '\\') {
                m_text += QLatin1Char('\\');
                m_text += c;
            } else if (u == '\n') {
                m_text += QLatin1String("\\n");
            } else if (u == '\t') {
                m_text += QLatin1String("\\t");
            } else if (u < 0x20 || u == 0x7f) {
                m_text += QLatin1String("\\u00");
                m_text += QLatin1Char(hex[u >> 4 & 0xf]);
                m_text += QLatin1Char(hex[u & 0xf]);
            } else {
                m_text += c;
            }
        }
        m_text += QLatin1Char('"');
    }

    QString m_text;
};

} // namespace TavrimCli

#endif
