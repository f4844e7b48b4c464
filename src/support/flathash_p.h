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
 * A hash table in two blocks: the entries, in the order they came, and an
 * open-addressed index of slots, each holding a hash and an entry's number.
 * A look-up reads a slot or two and the one entry whose hash matches,
 * instead of chasing a node per key, and the slots stay small enough that
 * an index at most half full costs little memory. Filling it allocates once
 * per growth instead of once per key. Keys are compared exactly. A
 * QStringView key views a string that must outlive the table; the
 * catalogue's tables view the match strings of the units they hold.
 */
template <typename Key, typename T>
class FlatHash
{
public:
    int size() const { return int(m_entries.size()); }

    /// The value under key, or null.
    const T *find(Key key) const
    {
        if (m_slots.empty())
            return nullptr;
        const uint hash = flatHash(key);
        for (size_t i = hash & mask();; i = (i + 1) & mask()) {
            const Slot slot = m_slots[i];
            if (!slot.entry)
                return nullptr;
            if (slot.hash == hash) {
                const Entry &entry = m_entries[slot.entry - 1];
                if (flatEqual(entry.key, key))
                    return &entry.value;
            }
        }
    }

    /// The value under key, made with T() when the key is new.
    T &operator[](Key key) { return insert(key, flatHash(key)); }

    /// operator[], for a key whose hash is known.
    T &insert(Key key, uint hash)
    {
        if ((m_entries.size() + 1) * 2 > m_slots.size())
            rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
        size_t i = hash & mask();
        for (; m_slots[i].entry; i = (i + 1) & mask()) {
            if (m_slots[i].hash == hash) {
                Entry &entry = m_entries[m_slots[i].entry - 1];
                if (flatEqual(entry.key, key))
                    return entry.value;
            }
        }
        m_entries.push_back(Entry{key, T()});
        m_slots[i] = Slot{hash, uint(m_entries.size())};
        return m_entries.back().value;
    }

    /// Room for count keys without growing.
    void reserve(int count)
    {
        m_entries.reserve(size_t(count));
        size_t capacity = 16;
        while (capacity < size_t(count) * 2)
            capacity *= 2;
        if (capacity > m_slots.size())
            rehash(capacity);
    }

    /// Gives back the room that growing left unused.
    void squeeze() { m_entries.shrink_to_fit(); }

    /// Calls visit(key, value) for every entry, in the order they came.
    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Entry &entry : m_entries)
            visit(entry.key, entry.value);
    }

    /// Calls visit(key, value, hash) for every entry, in no particular order.
    template <typename Visit>
    void forEachHashed(Visit visit) const
    {
        for (const Slot &slot : m_slots) {
            if (slot.entry) {
                const Entry &entry = m_entries[slot.entry - 1];
                visit(entry.key, entry.value, slot.hash);
            }
        }
    }

private:
    struct Slot {
        uint hash;
        uint entry; // the entry's index plus one; 0 for an empty slot
    };
    struct Entry {
        Key key;
        T value;
    };

    size_t mask() const { return m_slots.size() - 1; }

    void rehash(size_t capacity)
    {
        std::vector<Slot> grown(capacity, Slot{0, 0});
        for (const Slot &slot : m_slots) {
            if (!slot.entry)
                continue;
            size_t i = slot.hash & (capacity - 1);
            while (grown[i].entry)
                i = (i + 1) & (capacity - 1);
            grown[i] = slot;
        }
        m_slots.swap(grown);
    }

    std::vector<Entry> m_entries;
    std::vector<Slot> m_slots; // a power of two in number, at most half used
};

} // namespace Tavrim

#endif
