#ifndef TAVRIM_FLATHASH_P_H
#define TAVRIM_FLATHASH_P_H

#include <QStringView>

#include <cstring>
#include <vector>

namespace Tavrim
{

/// A multiply-and-fold hash over the UTF-16 code units, four at a time:
/// names are short, and an inline loop costs less than a call.
inline uint flatHash(QStringView key)
{
    constexpr quint64 multiplier = 0xff51afd7ed558ccdull;
    const char *bytes = reinterpret_cast<const char *>(key.data());
    size_t left = size_t(key.size()) * sizeof(QChar);
    quint64 hash = 0x9e3779b97f4a7c15ull ^ left;
    for (; left >= 8; bytes += 8, left -= 8) {
        quint64 word;
        std::memcpy(&word, bytes, 8);
        hash = (hash ^ word) * multiplier;
        hash ^= hash >> 32;
    }
    if (left) {
        // Two, four or six bytes: loads of fixed sizes, not a copy loop.
        quint64 word = 0;
        if (left & 4) {
            quint32 four;
            std::memcpy(&four, bytes, 4);
            word = four;
            bytes += 4;
        }
        if (left & 2) {
            quint16 two;
            std::memcpy(&two, bytes, 2);
            word |= quint64(two) << (left & 4 ? 32 : 0);
        }
        hash = (hash ^ word) * multiplier;
    }
    hash ^= hash >> 29;
    return uint(hash ^ (hash >> 32));
}

inline uint flatHash(int key)
{
    // Spreads consecutive ids over the table's low bits.
    uint hash = uint(key) * 2654435769u;
    return hash ^ (hash >> 15);
}

inline bool flatEqual(QStringView a, QStringView b)
{
    // Names are a few characters long: a loop beats a call to memcmp.
    if (a.size() != b.size())
        return false;
    const QChar *x = a.data();
    const QChar *y = b.data();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (x[i] != y[i])
            return false;
    }
    return true;
}

inline bool flatEqual(int a, int b)
{
    return a == b;
}

/**
 * A hash table in one block, with open addressing: a look-up reads one or
 * two neighbouring entries instead of chasing a node per key, and filling
 * it allocates once per growth instead of once per key. Keys are compared
 * exactly. A QStringView key views a string that must outlive the table;
 * the catalogue's tables view the match strings of the units they hold.
 */
template <typename Key, typename T>
class FlatHash
{
public:
    int size() const { return m_size; }

    /// The value under key, or null.
    const T *find(Key key) const
    {
        if (m_entries.empty())
            return nullptr;
        const uint hash = flatHash(key);
        for (size_t i = hash & mask();; i = (i + 1) & mask()) {
            const Entry &entry = m_entries[i];
            if (!entry.used)
                return nullptr;
            if (entry.hash == hash && flatEqual(entry.key, key))
                return &entry.value;
        }
    }

    /// The value under key, made with T() when the key is new.
    T &operator[](Key key) { return insert(key, flatHash(key)); }

    /// operator[], for a key whose hash is known.
    T &insert(Key key, uint hash)
    {
        if ((m_size + 1) * 2 > int(m_entries.size()))
            rehash(m_entries.empty() ? 16 : m_entries.size() * 2);
        size_t i = hash & mask();
        for (; m_entries[i].used; i = (i + 1) & mask()) {
            if (m_entries[i].hash == hash && flatEqual(m_entries[i].key, key))
                return m_entries[i].value;
        }
        ++m_size;
        m_entries[i] = Entry{key, T(), hash, true};
        return m_entries[i].value;
    }

    /// Room for count keys without growing.
    void reserve(int count)
    {
        size_t capacity = 16;
        while (capacity < size_t(count) * 2)
            capacity *= 2;
        if (capacity > m_entries.size())
            rehash(capacity);
    }

    /// Calls visit(key, value) for every entry, in no particular order.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        forEachHashed([&visit](Key key, const T &value, uint) { visit(key, value); });
    }

    /// Likewise, with the key's hash: visit(key, value, hash).
    template <typename Visit>
    void forEachHashed(Visit visit) const
    {
        for (const Entry &entry : m_entries) {
            if (entry.used)
                visit(entry.key, entry.value, entry.hash);
        }
    }

private:
    struct Entry {
        Key key;
        T value;
        uint hash;
        bool used;
    };

    size_t mask() const { return m_entries.size() - 1; }

    void rehash(size_t capacity)
    {
        std::vector<Entry> old(capacity, Entry{Key(), T(), 0, false});
        old.swap(m_entries);
        for (const Entry &entry : old) {
            if (!entry.used)
                continue;
            size_t i = entry.hash & mask();
            while (m_entries[i].used)
                i = (i + 1) & mask();
            m_entries[i] = entry;
        }
    }

    std::vector<Entry> m_entries; // a power of two in size, at most half full
    int m_size = 0;
};

} // namespace Tavrim

#endif
