#ifndef TAVRIM_TEXTARENA_P_H
#define TAVRIM_TEXTARENA_P_H

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Tavrim
{

/**
 * Storage for the texts of a registry, which live as long as the registry.
 * A text placed here is static data to Qt, as a QStringLiteral is: its
 * copies count nothing and nothing frees it, so the registry's thousands of
 * names and messages cost no heap block each, and threads that copy them
 * share no reference count. A string made here must not outlive the arena;
 * the process-wide registry keeps its arena for good.
 *
 * While a registry is built, its arena is the thread's current one, and the
 * category builders place their texts in it; without one, they make
 * ordinary strings.
 *
 * Why it pays: with ordinary strings, building the registry makes one heap
 * block and one count per text, which bench/compare shows as a slower
 * start (docs/benchmarks.md). With
 * Qt 5 it writes the headers QStringLiteral writes (Qt 5's static array
 * data), the only Qt internals the library relies on; Qt 6 takes raw data
 * (QString::fromRawData) as static data, with no header to write.
 */
class TextArena
{
public:
    TextArena();
    ~TextArena();
    TextArena(const TextArena &) = delete;
    TextArena &operator=(const TextArena &) = delete;

    /// The UTF-8 text as a string; as QString::fromUtf8 reads it.
    QString string(const char *utf8);
    /// A copy of the text.
    QString string(QStringView text);
    /// A copy of the bytes.
    QByteArray bytes(const char *data, int size);
    /// The literal itself, which must live as long as the arena: no copy.
    QByteArray literal(const char *text);

    /// The arena of the registry being built by this thread, or null.
    static TextArena *current();

    /// Whether a catalogue applies to the registry's texts, once known: a
    /// registry is built in one language, so it is asked for once.
    std::optional<bool> hasCatalogue;

    /// Counts the arenas freed in the process: whatever is kept by the
    /// addresses of arena texts is good only while it stays the same.
    static unsigned freedCount();

    /// Makes arena the thread's current one for its lifetime.
    class Scope
    {
    public:
        explicit Scope(TextArena *arena);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        TextArena *m_previous;
    };

private:
    /// A string of size code units, to be written at data.
    QString make(int size, ushort **data);
    /// Room for a header and size bytes of data after it.
    void *allocate(std::size_t size);

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char *m_next = nullptr;
    std::size_t m_left = 0;
};

/// QString::fromUtf8(utf8), in the current arena when there is one.
QString arenaString(const char *utf8);
/// The text, likewise.
QString arenaString(const QString &text);
/// The literal, used in place in the current arena, or copied without one.
QByteArray arenaLiteral(const char *text);
/// A NUL-terminated copy of the bytes that lives as long as the current
/// arena; without one (a builder run outside a registry), for good.
const char *keepText(const char *data, int size);

} // namespace Tavrim

#endif
