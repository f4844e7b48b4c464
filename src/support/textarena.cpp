#include "support/textarena_p.h"

#include <QAtomicInteger>

#include <algorithm>
#include <mutex>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Tavrim
{

namespace
{

constexpr std::size_t blockSize = 32 * 1024;
constexpr std::size_t alignment = alignof(QArrayData);

// The builders ask for it with every text, only while a registry is built.
thread_local TextArena *currentArena = nullptr;
QBasicAtomicInteger<unsigned> freedArenas = Q_BASIC_ATOMIC_INITIALIZER(0);

// Strings and byte arrays that Qt reads as static data, as QStringLiteral
// makes them: never counted, never freed, and copied before any change.
#if QT_VERSION_MAJOR >= 6
// Qt 6 takes raw data as static data without a header of its own: the text
// is all that is placed.
constexpr std::size_t headerSize = 0;

QString staticString(void *place, const char16_t *data, int size)
{
    Q_UNUSED(place);
    return QString::fromRawData(reinterpret_cast<const QChar *>(data), size);
}

QByteArray staticBytes(void *place, const char *data, int size)
{
    Q_UNUSED(place);
    return QByteArray::fromRawData(data, size);
}
#else
// Qt 5 reads a header placed before the data, whose data lies offset bytes
// from it (Qt 5's static array data).
constexpr std::size_t headerSize = sizeof(QArrayData);

QArrayData *staticHeader(void *place, const void *data, int size)
{
    const qptrdiff offset = static_cast<const char *>(data) - static_cast<const char *>(place);
    return new (place) QArrayData Q_STATIC_ARRAY_DATA_HEADER_INITIALIZER_WITH_OFFSET(size, offset);
}

QString staticString(void *place, const char16_t *data, int size)
{
    return QString(QStringDataPtr{static_cast<QStringData *>(staticHeader(place, data, size))});
}

QByteArray staticBytes(void *place, const char *data, int size)
{
    return QByteArray(QByteArrayDataPtr{static_cast<QByteArrayData *>(staticHeader(place, data, size))});
}
#endif

// Widens the bytes to UTF-16 at data while they are ASCII; false at the
// first byte that is not.
bool widenAscii(const char *bytes, int length, ushort *data)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= length; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        if (_mm_movemask_epi8(chunk))
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(data + i), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(data + i + 8), _mm_unpackhi_epi8(chunk, zero));
    }
#endif
    for (; i < length; ++i) {
        if (uchar(bytes[i]) >= 0x80)
            return false;
        data[i] = uchar(bytes[i]);
    }
    return true;
}

} // namespace

TextArena::TextArena() = default;

TextArena::~TextArena()
{
    freedArenas.fetchAndAddRelaxed(1);
}

void *TextArena::allocate(std::size_t size)
{
    size = (size + alignment - 1) & ~(alignment - 1);
    if (size > m_left) {
        // A text larger than a block gets a block of its own; the rest of
        // the current block stays in use.
        const std::size_t room = std::max(size, blockSize);
        m_blocks.emplace_back(new char[room]);
        if (room > blockSize)
            return m_blocks.back().get();
        m_next = m_blocks.back().get();
        m_left = room;
    }
    void *place = m_next;
    m_next += size;
    m_left -= size;
    return place;
}

QString TextArena::string(const char *utf8)
{
    if (!utf8)
        return QString();
    const int length = int(std::strlen(utf8));
    ushort *data = nullptr;
    const QString text = make(length, &data);
    if (widenAscii(utf8, length, data))
        return text;
    // Decoded by Qt, which replaces malformed sequences. The room made for
    // the text is left unused: few texts are not ASCII.
    return string(QStringView(QString::fromUtf8(utf8, length)));
}

QString TextArena::string(QStringView text)
{
    ushort *data = nullptr;
    const QString copy = make(int(text.size()), &data);
    std::memcpy(data, text.utf16(), size_t(text.size()) * sizeof(ushort));
    return copy;
}

QString TextArena::make(int size, ushort **data)
{
    void *place = allocate(headerSize + (size + 1) * sizeof(char16_t));
    char16_t *text = reinterpret_cast<char16_t *>(static_cast<char *>(place) + headerSize);
    text[size] = 0;
    *data = reinterpret_cast<ushort *>(text);
    return staticString(place, text, size);
}

QByteArray TextArena::bytes(const char *data, int size)
{
    void *place = allocate(headerSize + size + 1);
    char *copy = static_cast<char *>(place) + headerSize;
    std::memcpy(copy, data, size_t(size));
    copy[size] = '\0';
    return staticBytes(place, copy, size);
}

QByteArray TextArena::literal(const char *text)
{
    void *place = headerSize ? allocate(headerSize) : nullptr;
    return staticBytes(place, text, int(std::strlen(text)));
}

TextArena *TextArena::current()
{
    return currentArena;
}

unsigned TextArena::freedCount()
{
    return freedArenas.loadRelaxed();
}

TextArena::Scope::Scope(TextArena *arena)
    : m_previous(currentArena)
{
    currentArena = arena;
}

TextArena::Scope::~Scope()
{
    currentArena = m_previous;
}

QString arenaString(const char *utf8)
{
    TextArena *arena = TextArena::current();
    return arena ? arena->string(utf8) : QString::fromUtf8(utf8);
}

QString arenaString(const QString &text)
{
    TextArena *arena = TextArena::current();
    return arena ? arena->string(QStringView(text)) : text;
}

QByteArray arenaLiteral(const char *text)
{
    TextArena *arena = TextArena::current();
    return arena ? arena->literal(text) : QByteArray(text);
}

const char *keepText(const char *data, int size)
{
    if (TextArena *arena = TextArena::current())
        return arena->bytes(data, size).constData();
    static std::mutex mutex;
    static TextArena *const permanent = new TextArena;
    const std::lock_guard<std::mutex> lock(mutex);
    return permanent->bytes(data, size).constData();
}

} // namespace Tavrim
