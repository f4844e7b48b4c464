#include "translation/languagedata_p.h"

#include <QMutex>
#include <QMutexLocker>

#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <charconv>
#include <map>
#include <string>

namespace Tavrim
{

struct LanguageData::Icu {
    icu::Locale locale;
    std::unique_ptr<icu::PluralRules> rules;
    // Reads a printed number into the operands the rules count (integer
    // digits, visible fraction digits); no grouping, every digit kept.
    std::unique_ptr<icu::number::LocalizedNumberFormatter> operands;
    std::unique_ptr<icu::LocaleDisplayNames> shortNames;
};

namespace
{

QString qString(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Whether a condition of a plural rule, in words apart ("i in 1..1 and v in
// 0..0"), asks for a number without visible fraction digits.
bool asksForNoFraction(const QString &condition)
{
    for (const QString &term : {QStringLiteral("v in 0..0"), QStringLiteral("v = 0")}) {
        for (int at = condition.indexOf(term); at >= 0; at = condition.indexOf(term, at + 1)) {
            const int end = at + term.size();
            if ((at == 0 || condition.at(at - 1) == QLatin1Char(' '))
                && (end == condition.size() || condition.at(end) == QLatin1Char(' ')))
                return true;
        }
    }
    return false;
}

// Whether some number with a fraction can be in the category "one". ICU
// writes the rules in CLDR's syntax ("one: i  in 1..1 and v  in 0..0;
// other: "): a number with visible fraction digits is never "one" when
// every alternative (" or ") of the rule asks for "v in 0..0". Text that
// does not read so counts as "may be", which only costs the asking.
bool fractionsMayBeOne(const icu::PluralRules &rules)
{
    std::string all;
    rules.getRules().toUTF8String(all);
    for (const QString &rule : QString::fromStdString(all).split(QLatin1Char(';'))) {
        const QString simple = rule.simplified();
        if (!simple.startsWith(QLatin1String("one:")))
            continue;
        for (const QString &alternative : simple.mid(4).split(QLatin1String(" or "))) {
            if (!asksForNoFraction(alternative.trimmed()))
                return true;
        }
        return false;
    }
    return false; // no category "one" at all (Japanese)
}

} // namespace

LanguageData::LanguageData(const QByteArray &name)
    : m_name(name)
    , m_icu(new Icu)
{
    m_icu->locale = icu::Locale(name.constData());
    UDisplayContext shortNames[] = {UDISPCTX_LENGTH_SHORT, UDISPCTX_NO_SUBSTITUTE};
    m_icu->shortNames.reset(icu::LocaleDisplayNames::createInstance(m_icu->locale, shortNames, 2));
}

void LanguageData::makeRules() const
{
    static QBasicMutex mutex;
    QMutexLocker lock(&mutex);
    if (m_rules.load(std::memory_order_relaxed) != NotMade)
        return;
    UErrorCode status = U_ZERO_ERROR;
    m_icu->rules.reset(icu::PluralRules::forLocale(m_icu->locale, status));
    if (U_FAILURE(status))
        m_icu->rules.reset();
    const bool mayBeOne = m_icu->rules && fractionsMayBeOne(*m_icu->rules);
    if (mayBeOne) {
        m_icu->operands.reset(new icu::number::LocalizedNumberFormatter(
            icu::number::NumberFormatter::withLocale(icu::Locale::getRoot())
                .grouping(UNUM_GROUPING_OFF)
                .precision(icu::number::Precision::unlimited())));
    }
    m_rules.store(mayBeOne ? FractionsMayBeOne : NoFractionIsOne, std::memory_order_release);
}

LanguageData::~LanguageData() = default;

const LanguageData *LanguageData::of(const QByteArray &name)
{
    // A handful of languages at most in a process; never freed, since
    // threads keep pointers to them.
    static QBasicMutex mutex;
    static std::map<QByteArray, std::unique_ptr<LanguageData>> *languages =
        new std::map<QByteArray, std::unique_ptr<LanguageData>>;
    QMutexLocker lock(&mutex);
    std::unique_ptr<LanguageData> &data = (*languages)[name];
    if (!data)
        data.reset(new LanguageData(name));
    return data.get();
}

bool LanguageData::askIsOne(QStringView number) const
{
    if (m_rules.load(std::memory_order_acquire) == NotMade)
        makeRules();
    if (m_rules.load(std::memory_order_acquire) != FractionsMayBeOne)
        return false;
    // The digits as printed: the operands count the visible fraction
    // digits, so "1.50" has two. Padding is no part of the number.
    std::string digits;
    digits.reserve(size_t(number.size()));
    int fractionDigits = -1; // -1: before the point
    int significantDigits = 0;
    bool trailingZero = false;
    bool exponent = false;
    for (const QChar c : number) {
        const char ascii = c.toLatin1();
        if (ascii >= '0' && ascii <= '9') {
            if (!exponent && (significantDigits > 0 || ascii != '0'))
                ++significantDigits;
            if (fractionDigits >= 0 && !exponent) {
                ++fractionDigits;
                trailingZero = ascii == '0';
            }
        } else if (ascii == '.') {
            fractionDigits = 0;
        } else if (ascii == 'e' || ascii == 'E') {
            exponent = true;
        } else if (ascii != '-' && ascii != '+') {
            continue;
        }
        digits += ascii;
    }
    // The quick way, a fifth of the time in bench-like loops: ICU reads the
    // operands of a double from its shortest decimal form, which is the
    // printed text for up to 15 significant digits without trailing zeros.
    double value = 0;
    if (!trailingZero && significantDigits <= 15
        && std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc())
        return m_icu->rules->select(value) == UNICODE_STRING_SIMPLE("one");
    UErrorCode status = U_ZERO_ERROR;
    // ICU drops trailing zeros unless asked to keep so many digits.
    const icu::number::FormattedNumber formatted = trailingZero
        ? m_icu->operands->precision(icu::number::Precision::minFraction(fractionDigits))
              .formatDecimal(digits.c_str(), status)
        : m_icu->operands->formatDecimal(digits.c_str(), status);
    if (U_FAILURE(status))
        return false;
    const icu::UnicodeString category = m_icu->rules->select(formatted, status);
    return U_SUCCESS(status) && category == UNICODE_STRING_SIMPLE("one");
}

QStringList LanguageData::countryNames(const char *code) const
{
    QMutexLocker lock(&m_namesLock);
    QStringList names;
    icu::UnicodeString name;
    // ICU answers a region it has no name for with its code.
    const icu::UnicodeString bare(code, -1, US_INV);
    icu::Locale("", code).getDisplayCountry(m_icu->locale, name);
    if (!name.isBogus() && !name.isEmpty() && name != bare)
        names.append(qString(name));
    if (m_icu->shortNames && !names.isEmpty()) {
        icu::UnicodeString shortName;
        m_icu->shortNames->regionDisplayName(code, shortName);
        if (!shortName.isBogus() && !shortName.isEmpty() && shortName != name && shortName != bare)
            names.append(qString(shortName));
    }
    return names;
}

} // namespace Tavrim
