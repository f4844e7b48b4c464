#ifndef TAVRIM_FUZZ_FUZZINPUT_H
#define TAVRIM_FUZZ_FUZZINPUT_H

// Takes the fields of one fuzz input from its front: single bytes, raw
// numbers and length-prefixed strings. An exhausted input gives zeros and
// empty strings, so every input, however short, is a complete case.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// An invariant of a fuzz target: on failure say which and abort, which
// libFuzzer reports as a crash and the corpus replay as a failed test.
#define FUZZ_CHECK(condition, ...)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n  ", __FILE__, __LINE__,             \
                         #condition);                                                              \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fprintf(stderr, "\n");                                                            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_position >= m_size; }

    uint8_t byte() { return atEnd() ? 0 : m_data[m_position++]; }

    template<typename T>
    T raw()
    {
        T value{};
        const size_t n = std::min(sizeof(T), m_size - std::min(m_position, m_size));
        if (n > 0)
            std::memcpy(&value, m_data + m_position, n);
        m_position += n;
        return value;
    }

    /// A string of up to 255 bytes, its length in the first byte.
    QByteArray bytes()
    {
        const size_t length = std::min<size_t>(byte(), m_size - std::min(m_position, m_size));
        const QByteArray result(reinterpret_cast<const char *>(m_data + m_position), int(length));
        m_position += length;
        return result;
    }

    /// Whatever is left.
    QByteArray rest()
    {
        const size_t start = std::min(m_position, m_size);
        m_position = m_size;
        return QByteArray(reinterpret_cast<const char *>(m_data + start), int(m_size - start));
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_position = 0;
};

#endif
