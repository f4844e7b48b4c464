#include "core/value_p.h"

#include "core/converter_p.h"

#include <QVariant>

#include <cmath>
#include <new>

#include <pthread.h>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#if __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TAVRIM_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIM_LEAK_CHECKED 1
#endif
#endif

namespace Tavrim
{

namespace
{

// The thread's kept blocks: plain data, so reading it costs no guard. A
// conversion makes one value and frees one, and taking a kept block costs
// less than a trip through the allocator (docs/benchmarks.md has the
// figures).
// The library uses no initial-exec thread-locals, so that it can be opened
// at run time (a plugin); TLS descriptors (-mtls-dialect=gnu2) keep the
// access to a call that returns an offset.
struct KeptBlock {
    KeptBlock *next;
};
struct BlockPool {
    KeptBlock *first;
    int count;
    bool registered; // the thread's exit frees the blocks
    bool closed;     // the thread is exiting: nothing more is kept
};
thread_local BlockPool pool = {nullptr, 0, false, false};

constexpr int maxKeptBlocks = 16;

// Each block is a cache line of its own. Two threads' values written in one
// line slow both (false sharing), and the allocator may place two threads'
// blocks in one line, depending on the process's earlier allocations; the
// threads rows of bench/compare show it (docs/benchmarks.md).
constexpr std::size_t blockSize = 64;
constexpr std::align_val_t blockAlignment{blockSize};
static_assert(sizeof(ValuePrivate) <= blockSize, "a value's data fits its block");

// Under AddressSanitizer a kept block is poisoned after its link, so that a
// value used after it was freed is reported as it would be without the
// pool. The link stays readable: LeakSanitizer follows no pointer that lies
// in poisoned memory, and would report the blocks after the first as lost.
constexpr std::size_t poisonedFrom = sizeof(KeptBlock);

KeptBlock *takeBlock()
{
    KeptBlock *block = pool.first;
    ASAN_UNPOISON_MEMORY_REGION(reinterpret_cast<char *>(block) + poisonedFrom,
                                sizeof(ValuePrivate) - poisonedFrom);
    pool.first = block->next;
    return block;
}

void keepBlock(void *block)
{
    pool.first = new (block) KeptBlock{pool.first};
    ASAN_POISON_MEMORY_REGION(static_cast<char *>(block) + poisonedFrom,
                              sizeof(ValuePrivate) - poisonedFrom);
}

pthread_key_t poolKey;
pthread_once_t poolKeyOnce = PTHREAD_ONCE_INIT;

// LeakSanitizer finds the kept blocks from the pool only when told where it
// is: thread-locals reached through TLS descriptors are not among the
// places it scans.
void watchPool(bool watched)
{
#if defined(TAVRIM_LEAK_CHECKED)
    if (watched)
        __lsan_register_root_region(&pool, sizeof pool);
    else
        __lsan_unregister_root_region(&pool, sizeof pool);
#else
    Q_UNUSED(watched)
#endif
}

void closePool(void *)
{
    if (pool.registered && !pool.closed)
        watchPool(false);
    pool.closed = true;
    while (pool.first)
        ::operator delete(takeBlock(), blockAlignment);
    pool.count = 0;
}

void createPoolKey()
{
    pthread_key_create(&poolKey, closePool);
}

// The key's destructor runs when a thread ends, but not for the thread that
// ends the process: its blocks are freed with the library's statics, so
// that no leak checker sees them lost.
struct MainThreadPool {
    ~MainThreadPool() { closePool(nullptr); }
} mainThreadPool;

} // namespace

void *ValuePrivate::operator new(std::size_t size)
{
    if (size != sizeof(ValuePrivate))
        return ::operator new(size);
    if (pool.first) {
        --pool.count;
        return takeBlock();
    }
    return ::operator new(blockSize, blockAlignment);
}

void ValuePrivate::operator delete(void *block, std::size_t size)
{
    if (size != sizeof(ValuePrivate)) {
        ::operator delete(block);
        return;
    }
    if (pool.count >= maxKeptBlocks || pool.closed) {
        ::operator delete(block, blockAlignment);
        return;
    }
    if (!pool.registered) {
        pthread_once(&poolKeyOnce, createPoolKey);
        pthread_setspecific(poolKey, &pool);
        pool.registered = true;
        watchPool(true);
    }
    keepBlock(block);
    ++pool.count;
}

ValuePrivate::~ValuePrivate() = default;

namespace
{

// New data, with its first share: no other thread sees it yet, so the count
// is set rather than incremented.
ValuePrivate *firstShare(ValuePrivate *d)
{
    d->ref.storeRelaxed(1);
    return d;
}

void retainShare(ValuePrivate *d)
{
    if (d)
        d->ref.ref();
}

// Holding the only share, nobody else can be copying the data: it is the
// last share without an atomic decrement. The acquire pairs with the
// decrement of whoever held the other shares.
void releaseShare(ValuePrivate *d)
{
    if (d && (d->ref.loadAcquire() == 1 || !d->ref.deref()))
        delete d;
}

} // namespace

Value::Value() = default;

Value::Value(double number, const Unit &unit)
    : d(firstShare(new ValuePrivate(number, unit)))
{
}

Value::Value(double number, const QString &unitString)
    : d(firstShare(new ValuePrivate(number, processRegistry()->unit(QStringView(unitString)))))
{
}

Value::Value(double number, UnitId unitId)
    : d(firstShare(new ValuePrivate(number, processRegistry()->unit(unitId))))
{
}

Value::Value(const QVariant &number, const QString &unitString)
    : Value(number.toReal(), unitString)
{
}

Value::Value(const Value &other)
    : d(other.d)
{
    retainShare(d);
}

Value::~Value()
{
    releaseShare(d);
}

Value &Value::operator=(const Value &other)
{
    retainShare(other.d);
    releaseShare(d);
    d = other.d;
    return *this;
}

bool Value::isNull() const
{
    return !d;
}

bool Value::isValid() const
{
    return d && d->unit.isValid() && !qIsNaN(d->number);
}

double Value::number() const
{
    return d ? d->number : 0.0;
}

Unit Value::unit() const
{
    return d ? d->unit : Unit();
}

UnitPrivate *ValuePrivate::unitData(const Value &value)
{
    return value.d ? UnitPrivate::get(value.d->unit) : nullptr;
}

QString Value::toString(int fieldWidth, char format, int precision, const QChar &fillChar) const
{
    if (!isValid())
        return QString();
    return d->unit.toString(d->number, fieldWidth, format, precision, fillChar);
}

QString Value::toSymbolString(int fieldWidth, char format, int precision,
                              const QChar &fillChar) const
{
    if (!isValid())
        return QString();
    return d->unit.toSymbolString(d->number, fieldWidth, format, precision, fillChar);
}

Value &Value::round(unsigned int decimals)
{
    if (!isValid())
        return *this;
    // Half up: add half a unit of the last kept decimal, then floor. A number
    // whose scaled form is not finite or has no fractional digits left
    // (2^53 and beyond) is already as round as a double can be.
    const double factor = std::pow(10.0, double(decimals));
    const double scaled = (d->number + 0.5 / factor) * factor;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0)
        return *this;
    // Copy on write: a shared value gets data of its own first.
    if (d->ref.loadRelaxed() != 1) {
        ValuePrivate *own = firstShare(new ValuePrivate(*d));
        releaseShare(d);
        d = own;
    }
    d->number = std::floor(scaled) / factor;
    return *this;
}

Value Value::convertTo(const Unit &unit) const
{
    return d ? convertValue(*this, unit) : Value();
}

Value Value::convertTo(UnitId unitId) const
{
    return d ? convertValue(*this, unitId) : Value();
}

Value Value::convertTo(const QString &unit) const
{
    return d ? convertValue(*this, unit) : Value();
}

bool Value::operator==(const Value &other) const
{
    if (!d || !other.d)
        return !d && !other.d;
    return d->number == other.d->number && d->unit == other.d->unit;
}

bool Value::operator!=(const Value &other) const
{
    return !(*this == other);
}

} // namespace Tavrim
