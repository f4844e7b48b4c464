#include "query/query_p.h"

#include "query/lookup_p.h"

#include "core/converter_p.h"
#include "core/unit_p.h"
#include "core/unitcategory_p.h"

#include "translation/translatabletext_p.h"

#include <Tavrim/converter.h>
#include <Tavrim/currency.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tavrim
{

namespace
{

// Where one argument ends and the next begins, in the text of a query made
// of several: no name holds it.
constexpr QChar boundary = QChar(0x1f);

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == boundary;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isFractionSlash(QChar c)
{
    return c == QLatin1Char('/') || c == QChar(0x2044);
}

// The vulgar fractions of Unicode, as numerator and denominator.
bool vulgarFraction(QChar c, int *numerator, int *denominator)
{
    struct Fraction {
        ushort character;
        int numerator;
        int denominator;
    };
    static constexpr Fraction fractions[] = {
        {0x00bc, 1, 4}, {0x00bd, 1, 2}, {0x00be, 3, 4}, {0x2150, 1, 7},  {0x2151, 1, 9},
        {0x2152, 1, 10}, {0x2153, 1, 3}, {0x2154, 2, 3}, {0x2155, 1, 5}, {0x2156, 2, 5},
        {0x2157, 3, 5}, {0x2158, 4, 5}, {0x2159, 1, 6}, {0x215a, 5, 6},  {0x215b, 1, 8},
        {0x215c, 3, 8}, {0x215d, 5, 8}, {0x215e, 7, 8}, {0x2189, 0, 3},
    };
    for (const Fraction &f : fractions) {
        if (c.unicode() == f.character) {
            *numerator = f.numerator;
            *denominator = f.denominator;
            return true;
        }
    }
    return false;
}

int skipDigits(const QString &text, int i)
{
    while (i < text.size() && isDigit(text.at(i)))
        ++i;
    return i;
}

bool hasNonZeroDigit(QStringView digits)
{
    for (QChar c : digits) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return true;
    }
    return false;
}

// The word that starts like a number but is none, for its message: the
// digits, separators and exponent of "1.2.3" or "1,5e3", the letters of a
// "0x10" too.
QString malformedWord(const QString &text, int start)
{
    int i = start;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        ++i;
    const bool radixPrefix = i + 1 < text.size() && text.at(i) == QLatin1Char('0')
        && QStringLiteral("xXbBoO").contains(text.at(i + 1));
    while (i < text.size()) {
        const QChar c = text.at(i);
        const bool exponent = (c == QLatin1Char('e') || c == QLatin1Char('E')) && i + 1 < text.size()
            && (isDigit(text.at(i + 1)) || text.at(i + 1) == QLatin1Char('+')
                || text.at(i + 1) == QLatin1Char('-'));
        if (isDigit(c) || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('_')
            || isFractionSlash(c) || (radixPrefix && c.isLetterOrNumber())) {
            ++i;
        } else if (exponent) {
            i += 2;
        } else {
            break;
        }
    }
    return text.mid(start, i - start);
}

// The first word of the text, for a query that does not start with a number.
QString firstWord(const QString &text, int start)
{
    int end = start;
    while (end < text.size() && !isBlank(text.at(end)))
        ++end;
    return text.mid(start, end - start);
}

// ":30" of "1:30", two digits of a sexagesimal number.
bool isSexagesimalPart(const QString &text, int i)
{
    return i + 2 < text.size() && text.at(i) == QLatin1Char(':') && isDigit(text.at(i + 1))
        && isDigit(text.at(i + 2)) && (i + 3 == text.size() || !isDigit(text.at(i + 3)))
        && QStringView(text).mid(i + 1, 2).toInt() < 60;
}

// A separator within a number: a point or a comma, and the language's own
// group separator; the spaces that group digits count as one another.
bool isSpaceGroupSeparator(QChar c)
{
    return c == QChar(0x00a0) || c == QChar(0x202f) || c == QChar(0x2009);
}

bool isGroupSeparator(QChar c, const NumberSeparators &separators)
{
    return c == separators.groupSeparator
        || (isSpaceGroupSeparator(c)
            && (isSpaceGroupSeparator(separators.groupSeparator) || separators.groupSeparator == QLatin1Char(' ')));
}

bool isNumberSeparator(QChar c, const NumberSeparators &language)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == language.decimalPoint
        || isGroupSeparator(c, language);
}

// The digits of a number written with the separators given ("1.234,5" in
// German) as the C locale writes them ("1234.5"); false where the
// separators do not read so: more than one decimal point, or groups of
// other than three digits after the first.
bool readDigits(QStringView token, const NumberSeparators &separators, QString *digits)
{
    digits->clear();
    bool grouped = false;
    bool fraction = false;
    int group = 0;
    for (const QChar c : token) {
        if (isDigit(c)) {
            digits->append(c);
            ++group;
        } else if (c == separators.decimalPoint && !fraction) {
            if (grouped && group != 3)
                return false;
            digits->append(QLatin1Char('.'));
            fraction = true;
        } else if (!fraction && isGroupSeparator(c, separators)) {
            if (grouped ? group != 3 : group < 1 || group > 3)
                return false;
            grouped = true;
            group = 0;
        } else {
            return false;
        }
    }
    if (grouped && !fraction && group != 3)
        return false;
    if (digits->startsWith(QLatin1Char('.')))
        digits->prepend(QLatin1Char('0'));
    return true;
}

Amount failed(Amount::Status status, const QString &text)
{
    Amount amount;
    amount.status = status;
    amount.text = text;
    return amount;
}

// A number whose digits fit a double: out of range above, underflow below.
Amount checked(double number, bool nonZero, int start, int end, const QString &text)
{
    Amount amount;
    amount.text = text.mid(start, end - start);
    amount.text.replace(boundary, QLatin1Char(' '));
    amount.end = end;
    if (!std::isfinite(number))
        amount.status = Amount::OutOfRange;
    else if (number == 0 && nonZero)
        amount.status = Amount::Underflow;
    else
        amount.status = Amount::Number;
    amount.number = number;
    return amount;
}

} // namespace

Amount readAmount(const QString &text, const NumberSeparators &language)
{
    int i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    const int start = i;
    double sign = 1;
    if (i < text.size()
        && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-') || text.at(i) == QChar(0x2212))) {
        sign = text.at(i) == QLatin1Char('+') ? 1 : -1;
        ++i;
    }
    const int integerStart = i;
    i = skipDigits(text, i);
    const QStringView integer = QStringView(text).mid(integerStart, i - integerStart);
    const auto wholeNumber = [&] { return integer.isEmpty() ? 0.0 : integer.toDouble(); };

    int numerator = 0;
    int denominator = 1;
    // 2¾
    if (i < text.size() && vulgarFraction(text.at(i), &numerator, &denominator)) {
        ++i;
        const double number = sign * (wholeNumber() + double(numerator) / denominator);
        return checked(number, false, start, i, text);
    }
    // 1:30 and 1:30:15, in sixtieths: hours and minutes, degrees and
    // minutes; the unit must be one of time or angle (QueryPrivate::convert).
    if (!integer.isEmpty() && isSexagesimalPart(text, i)) {
        double number = wholeNumber();
        double part = 1;
        while (isSexagesimalPart(text, i)) {
            part /= 60;
            number += part * QStringView(text).mid(i + 1, 2).toDouble();
            i += 3;
        }
        if (i < text.size() && (isDigit(text.at(i)) || text.at(i) == QLatin1Char(':')))
            return failed(Amount::Malformed, malformedWord(text, start));
        Amount amount = checked(sign * number, false, start, i, text);
        amount.sexagesimal = true;
        return amount;
    }
    // 3/4
    if (!integer.isEmpty() && i + 1 < text.size() && isFractionSlash(text.at(i))
        && isDigit(text.at(i + 1))) {
        const int denominatorStart = i + 1;
        i = skipDigits(text, denominatorStart);
        const double d = QStringView(text).mid(denominatorStart, i - denominatorStart).toDouble();
        if (d == 0 || (i < text.size() && (isDigit(text.at(i)) || text.at(i) == QLatin1Char('.'))))
            return failed(Amount::Malformed, malformedWord(text, start));
        return checked(sign * (wholeNumber() / d), hasNonZeroDigit(integer), start, i, text);
    }

    // A decimal number: digits and separators, each separator followed by
    // a digit, read as the language writes numbers and as English does.
    int tokenEnd = integerStart;
    bool separated = false;
    while (tokenEnd < text.size()) {
        const QChar c = text.at(tokenEnd);
        if (isDigit(c)) {
            ++tokenEnd;
        } else if (isNumberSeparator(c, language) && tokenEnd + 1 < text.size()
                   && isDigit(text.at(tokenEnd + 1))) {
            separated = true;
            ++tokenEnd;
        } else {
            break;
        }
    }
    const QStringView token = QStringView(text).mid(integerStart, tokenEnd - integerStart);
    if (token.isEmpty())
        return failed(Amount::NoAmount, firstWord(text, start));
    QString digits;
    QString otherDigits;
    if (!separated) {
        digits = token.toString();
    } else {
        const NumberSeparators english;
        const bool readsInLanguage = readDigits(token, language, &digits);
        const bool differs = language.decimalPoint != english.decimalPoint
            || language.groupSeparator != english.groupSeparator;
        QString inEnglish;
        const bool readsInEnglish = differs && readDigits(token, english, &inEnglish);
        if (readsInLanguage) {
            if (readsInEnglish && inEnglish.toDouble() != digits.toDouble())
                otherDigits = inEnglish;
        } else if (readsInEnglish) {
            digits = inEnglish;
        } else {
            // "1,5" in English: right with a decimal comma, which the
            // language does not write.
            QString withComma;
            const bool commaReads = language.decimalPoint != QLatin1Char(',')
                && readDigits(token, NumberSeparators{QLatin1Char(','), QLatin1Char('.')}, &withComma);
            return failed(commaReads ? Amount::DecimalComma : Amount::Malformed, malformedWord(text, start));
        }
    }
    i = tokenEnd;
    // "5." as "5": a point that nothing follows.
    bool point = separated;
    if (i < text.size() && (text.at(i) == QLatin1Char('.') || text.at(i) == language.decimalPoint)
        && !(i + 1 < text.size() && isDigit(text.at(i + 1)))) {
        ++i;
        point = true;
    }

    QString exponent;
    if (i + 1 < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        if (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-'))
            ++j;
        const int digitsEnd = skipDigits(text, j);
        if (digitsEnd > j) {
            exponent = text.mid(i, digitsEnd - i);
            i = digitsEnd;
        }
    }

    // What follows a number either ends it or starts its unit: more digits
    // or separators, or the letters of "0x10", make it no number at all.
    if (i < text.size()) {
        const QChar next = text.at(i);
        const bool radixPrefix = integer == QLatin1String("0") && !point
            && exponent.isEmpty() && QStringLiteral("xXbBoO").contains(next) && i + 1 < text.size()
            && text.at(i + 1).isLetterOrNumber();
        if (isDigit(next) || next == QLatin1Char('.') || next == QLatin1Char(',')
            || next == QLatin1Char('_') || isFractionSlash(next) || radixPrefix)
            return failed(Amount::Malformed, malformedWord(text, start));
    }

    // 1 1/2 and 1 ½: a whole number, blanks, and a fraction.
    if (!point && exponent.isEmpty() && !integer.isEmpty()) {
        int j = i;
        while (j < text.size() && isBlank(text.at(j)))
            ++j;
        if (j > i && j < text.size() && vulgarFraction(text.at(j), &numerator, &denominator)) {
            const double number = sign * (wholeNumber() + double(numerator) / denominator);
            return checked(number, false, start, j + 1, text);
        }
        const int numeratorEnd = skipDigits(text, j);
        if (j > i && numeratorEnd > j && numeratorEnd + 1 < text.size()
            && isFractionSlash(text.at(numeratorEnd)) && isDigit(text.at(numeratorEnd + 1))) {
            const int denominatorEnd = skipDigits(text, numeratorEnd + 1);
            const double n = QStringView(text).mid(j, numeratorEnd - j).toDouble();
            const double d =
                QStringView(text).mid(numeratorEnd + 1, denominatorEnd - numeratorEnd - 1).toDouble();
            if (d == 0)
                return failed(Amount::Malformed, malformedWord(text, j));
            return checked(sign * (wholeNumber() + n / d), false, start, denominatorEnd, text);
        }
    }

    const double value = sign * QString(digits + exponent).toDouble();
    Amount amount = checked(value, hasNonZeroDigit(digits), start, i, text);
    if (!otherDigits.isEmpty() && amount.status == Amount::Number) {
        amount.otherReading = true;
        amount.otherNumber = sign * QString(otherDigits + exponent).toDouble();
    }
    return amount;
}

namespace
{

struct Word {
    int start;
    int end;
};

QVector<Word> wordsOf(const QString &text)
{
    QVector<Word> words;
    int i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text.at(i)))
            ++i;
        const int start = i;
        while (i < text.size() && !isBlank(text.at(i)))
            ++i;
        if (i > start)
            words.append({start, i});
    }
    return words;
}

// A part of a query as a name: blanks around it dropped, and where it spans
// several arguments, one blank between them.
QString cleanName(QString text)
{
    text.replace(boundary, QLatin1Char(' '));
    return text.trimmed();
}

// The words of the language of the library's messages that stand where
// English writes "in" or "to": "nach" in German, "в" in Russian. Read
// exactly, before any rule of letter case, so that "в" is never the volt.
bool isTranslatedConnector(QStringView word)
{
    // gettext keeps the translation as long as the catalogue: a thread
    // splits it again only when the language changes.
    static const char source[] = "in|to";
    const char *translated = translateContextText(translationDomain, connectorContext, source);
    if (translated == source)
        return false;
    thread_local const char *splitFrom = nullptr;
    thread_local QStringList connectors;
    if (translated != splitFrom) {
        connectors = QString::fromUtf8(translated).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        splitFrom = translated;
    }
    for (const QString &connector : qAsConst(connectors)) {
        if (word == connector)
            return true;
    }
    return false;
}

// Whether a name finds a unit: exactly, or by every rule of catalogueName().
bool isName(const Converter &converter, const QString &typed);

// Where the target begins: "->", "→", "=" anywhere, or a connector word
// between two names ("in" alone is the inch: "12 in cm", "5 ft in"). Of
// several connector words the first whose two sides are names is the one:
// "километров в час в м/с" has the kilometre per hour before its second
// "в"; where no such word is, the first, and *named is false: the word may
// be part of a name ("километров в час м/с", "sq in cm²").
bool findSeparator(const QString &rest, const Converter &converter, int *from, int *to, bool *named)
{
    *named = true;
    int best = -1;
    int length = 0;
    for (const QString &glued : {QStringLiteral("->"), QStringLiteral("\u2192"), QStringLiteral("=")}) {
        const int at = rest.indexOf(glued);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            length = glued.size();
        }
    }
    const QVector<Word> words = wordsOf(rest);
    int firstWord = -1;
    for (int w = 1; w + 1 < words.size(); ++w) {
        if (best >= 0 && words[w].start > best)
            break;
        const QStringView word = QStringView(rest).mid(words[w].start, words[w].end - words[w].start);
        if (word != QLatin1String("in") && word != QLatin1String("to") && !isTranslatedConnector(word))
            continue;
        if (firstWord < 0)
            firstWord = w;
        if (isName(converter, cleanName(rest.left(words[w].start)))
            && isName(converter, cleanName(rest.mid(words[w].end)))) {
            firstWord = w;
            *named = true;
            break;
        }
        *named = false;
    }
    if (firstWord >= 0) {
        best = words[firstWord].start;
        length = words[firstWord].end - words[firstWord].start;
    }
    if (best < 0)
        return false;
    *from = best;
    *to = best + length;
    return true;
}

bool sharesACategory(const QList<Unit> &a, const QList<Unit> &b)
{
    for (const Unit &x : a) {
        for (const Unit &y : b) {
            if (x.categoryId() == y.categoryId())
                return true;
        }
    }
    return false;
}

// Names split from one text: the source's, and the target's if any.
struct Names {
    QString source;
    QString target;
};

using NameRule = QString (*)(const Converter &converter, const QString &typed);

bool isName(const Converter &converter, const QString &typed)
{
    return converter.unit(typed).isValid() || !catalogueName(converter, typed).isNull();
}

QString exactName(const Converter &converter, const QString &typed)
{
    return converter.unit(typed).isValid() ? typed : QString();
}

int splitNamesBy(const QString &part, const QVector<Word> &words, NameRule nameOf, const Converter &converter,
                 Names *names)
{
    // The first meanings tell whether a pair converts; units() is asked only
    // for the pairs whose first meanings do not.
    int bestTier = -1;
    int bestSplit = 0;
    for (int k = words.size() - 1; k >= 1 && bestTier < 3; --k) {
        const QString source = nameOf(converter, cleanName(part.left(words[k].start)));
        if (source.isNull())
            continue;
        const QString target = nameOf(converter, cleanName(part.mid(words[k].start)));
        const int tier = target.isNull() ? 1
            : converter.unit(source).categoryId() == converter.unit(target).categoryId()
                || sharesACategory(converter.units(source), converter.units(target))
            ? 3
            : 2;
        if (tier > bestTier) {
            bestTier = tier;
            bestSplit = k;
        }
    }
    if (bestTier < 0) {
        const int last = words.size() - 1;
        if (nameOf(converter, cleanName(part.mid(words[last].start))).isNull())
            return -1;
        bestSplit = last;
        bestTier = 0;
    }
    names->source = cleanName(part.left(words[bestSplit].start));
    names->target = cleanName(part.mid(words[bestSplit].start));
    return bestTier;
}

// One text without separator: the name of the source, or of the source and
// the target. The whole text when the catalogue knows it; else the split
// at a blank whose two sides convert, the longest source first; else one
// whose sides are both names, or whose source is one; else the last word
// as the target when it is a name, so that the error is about the rest.
// Exact names are tried first, for the whole text and for the split, and
// the rules of catalogueName() (letter case, spellings, ...) only where
// they find no pair that converts: those rules cost far more than a look-up.
// Returns how good the split is: 4 for a whole name, 3 for two names that
// convert, 2 for two names, 1 for a known source, 0 for a known target.
int splitNames(const QString &part, const Converter &converter, Names *names)
{
    names->source = part;
    names->target.clear();
    if (converter.unit(part).isValid())
        return 4;
    // No name of the catalogue has more than a few words: a longer text is
    // not split, which would take time in the square of its length.
    constexpr int mostWords = 16;
    const QVector<Word> words = wordsOf(part);
    if (words.size() > mostWords)
        return -1;
    Names exact;
    const int exactTier = words.size() < 2 ? -1 : splitNamesBy(part, words, exactName, converter, &exact);
    if (exactTier >= 3) {
        *names = exact;
        return exactTier;
    }
    if (!catalogueName(converter, part).isNull())
        return 4;
    Names spelled;
    const int spelledTier = words.size() < 2 ? -1 : splitNamesBy(part, words, catalogueName, converter, &spelled);
    if (spelledTier < 0 && exactTier < 0)
        return -1;
    *names = spelledTier >= exactTier ? spelled : exact;
    return std::max(spelledTier, exactTier);
}

// The text with the full-width digits, signs and separators of East Asian
// text as the ASCII ones that NFKC makes of them, so that the amount reads;
// names are normalised where they are looked up. A fraction such as "¾"
// is not normalised: NFKC makes "2¾" "23⁄4".
QString withAsciiNumbers(const QString &text)
{
    const auto fullWidth = [](QChar c) {
        return (c >= QChar(0xff10) && c <= QChar(0xff19)) || c == QChar(0xff0b) || c == QChar(0xff0c)
            || c == QChar(0xff0d) || c == QChar(0xff0e) || c == QChar(0xff0f) || c == QChar(0x3000);
    };
    if (std::none_of(text.cbegin(), text.cend(), fullWidth))
        return text;
    QString ascii = text;
    for (QChar &c : ascii) {
        if (c == QChar(0x3000))
            c = QLatin1Char(' ');
        else if (fullWidth(c))
            c = QChar(c.unicode() - 0xff00 + 0x20);
    }
    return ascii;
}

// Why a currency has no rate: downloads switched off, a feed read that does
// not list it, or no feed read at all.
Query::RateProblem rateProblemNow()
{
    if (Currency::conversionTableDate().isValid())
        return Query::NotInFeed;
    if (qEnvironmentVariableIsSet("QUOR5ZELMAR_NO_DOWNLOAD"))
        return Query::DownloadsOff;
    return Query::NeverFetched;
}

// The unit people expect a source in when they name no target: a U.S. or
// imperial unit goes to its metric counterpart, a metric unit back. The
// others go to their category's default unit. docs/query-grammar.md lists
// the same table.
constexpr struct {
    UnitId source;
    UnitId target;
} defaultTargets[] = {
    // Temperature
    {Fahrenheit, Celsius},
    {Celsius, Fahrenheit},
    {Kelvin, Celsius},
    {Rankine, Kelvin},
    // Length
    {Mile, Kilometer},
    {Kilometer, Mile},
    {Yard, Meter},
    {Foot, Meter},
    {Meter, Foot},
    {Inch, Centimeter},
    {Centimeter, Inch},
    {Millimeter, Inch},
    {NauticalMile, Kilometer},
    // Area
    {Acre, SquareHectometer},
    {SquareHectometer, Acre},
    {SquareMile, SquareKilometer},
    {SquareKilometer, SquareMile},
    {SquareFoot, SquareMeter},
    {SquareMeter, SquareFoot},
    {SquareInch, SquareCentimeter},
    {SquareCentimeter, SquareInch},
    // Volume: U.S. kitchen measures to millilitres, larger ones to litres
    {UsGallon, Liter},
    {ImperialGallon, Liter},
    {Liter, UsGallon},
    {UsPint, Liter},
    {ImperialPint, Liter},
    {Cup, Milliliter},
    {FluidOunce, Milliliter},
    {Tablespoon, Milliliter},
    {Teaspoon, Milliliter},
    {Milliliter, FluidOunce},
    {Centiliter, FluidOunce},
    {CubicFoot, CubicMeter},
    {CubicMeter, CubicFoot},
    {CubicInch, CubicCentimeter},
    {CubicCentimeter, CubicInch},
    // Speed
    {MilePerHour, KilometerPerHour},
    {KilometerPerHour, MilePerHour},
    {FootPerSecond, MeterPerSecond},
    {Knot, KilometerPerHour},
    // Mass
    {Pound, Kilogram},
    {Kilogram, Pound},
    {Stone, Kilogram},
    {Ounce, Gram},
    {Gram, Ounce},
    // Pressure
    {PoundForcePerSquareInch, Kilopascal},
    {Kilopascal, PoundForcePerSquareInch},
    {Bar, PoundForcePerSquareInch},
    {InchOfMercury, Hectopascal},
    {Hectopascal, InchOfMercury},
    {Atmosphere, Kilopascal},
    // Energy
    {Kilocalorie, Kilojoule},
    {Kilojoule, Kilocalorie},
    {BritishThermalUnit, Kilojoule},
    // Power
    {Horsepower, Kilowatt},
    {Kilowatt, Horsepower},
    // Fuel efficiency
    {MilePerUsGallon, LiterPer100Kilometers},
    {MilePerImperialGallon, LiterPer100Kilometers},
    {LiterPer100Kilometers, MilePerUsGallon},
    // Force
    {PoundForce, Newton},
    {Newton, PoundForce},
};

// The glyphs of feet and inches, which the catalogue has for arc minutes
// and seconds too: in a mixed amount they are feet and inches unless it
// starts with degrees of angle.
QString primeName(const QString &unit, bool angle)
{
    if (unit == QLatin1String("'") || unit == QStringLiteral("\u2032"))
        return angle ? QStringLiteral("'") : QStringLiteral("ft");
    if (unit == QLatin1String("\"") || unit == QStringLiteral("\u2033") || unit == QLatin1String("''")
        || unit == QStringLiteral("\u2032\u2032"))
        return angle ? QStringLiteral("\"") : QStringLiteral("in");
    return unit;
}

// Whether a number in the text at i starts a further term of a mixed
// amount: after a blank, or glued to a unit that is no word ("5'10\"",
// "12°30′"); never glued to letters, so that "m2" stays a name.
bool startsTerm(const QString &text, int i)
{
    if (i >= text.size() || !isDigit(text.at(i)))
        return false;
    if (i == 0)
        return true;
    const QChar before = text.at(i - 1);
    return isBlank(before) || (!before.isLetterOrNumber() && before != QLatin1Char('/')
                               && before != QLatin1Char('^') && before != QLatin1Char('.')
                               && before != QLatin1Char(','));
}

struct Term {
    double number;
    QList<Unit> units;
};

// Reads the unit of a term at i: the longest run of up to four words (the
// first of them ends at a digit) that names units sharing a category with
// the terms before, when there are any. Sets *end after it.
QList<Unit> termUnit(const QString &text, int i, bool angle, const QList<Unit> &before,
                     const Converter &converter, int *end)
{
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    int wordEnd = i;
    while (wordEnd < text.size() && !isBlank(text.at(wordEnd)) && !isDigit(text.at(wordEnd)))
        ++wordEnd;
    QList<Unit> found;
    for (int words = 1; words <= 4 && wordEnd > i; ++words) {
        const QString name = catalogueName(converter, primeName(cleanName(text.mid(i, wordEnd - i)), angle));
        const QList<Unit> units = name.isNull() ? QList<Unit>() : converter.units(name);
        if (!units.isEmpty() && (before.isEmpty() || sharesACategory(units, before))) {
            found = units;
            *end = wordEnd;
        }
        if (wordEnd >= text.size() || isDigit(text.at(wordEnd)))
            break;
        int next = wordEnd;
        while (next < text.size() && isBlank(text.at(next)))
            ++next;
        if (next >= text.size() || isDigit(text.at(next)))
            break;
        wordEnd = next;
        while (wordEnd < text.size() && !isBlank(text.at(wordEnd)))
            ++wordEnd;
    }
    return found;
}

// The connector at the start of what follows a mixed amount, if any: its
// length, 0 for none.
int leadingConnector(QStringView tail)
{
    for (const QLatin1String glued : {QLatin1String("->"), QLatin1String("=")}) {
        if (tail.startsWith(glued))
            return glued.size();
    }
    if (tail.startsWith(QChar(0x2192)))
        return 1;
    int wordEnd = 0;
    while (wordEnd < tail.size() && !isBlank(tail.at(wordEnd)))
        ++wordEnd;
    if (wordEnd == tail.size())
        return 0; // the target itself: "5 ft 10 in in"
    const QStringView word = tail.left(wordEnd);
    return word == QLatin1String("in") || word == QLatin1String("to") || isTranslatedConnector(word) ? wordEnd
                                                                                                    : 0;
}

} // namespace

bool QueryPrivate::readMixed(const QString &rest, const NumberSeparators &separators, const Converter &converter)
{
    // The common query has no digit after its amount: nothing to read.
    int next = 0;
    while (next < rest.size() && !startsTerm(rest, next))
        ++next;
    if (next >= rest.size())
        return false;

    // The first term's unit is the text up to the second number.
    const QString firstName = cleanName(rest.left(next));
    const QString first = catalogueName(converter, primeName(firstName, false));
    const QList<Unit> firstUnits = first.isNull() ? QList<Unit>() : converter.units(first);
    if (firstUnits.isEmpty())
        return false;
    const bool angle = std::any_of(firstUnits.cbegin(), firstUnits.cend(),
                                   [](const Unit &u) { return u.categoryId() == AngleCategory; });
    QVector<Term> terms{{amount, firstUnits}};
    QList<Unit> shared = firstUnits;
    int end = next;
    while (startsTerm(rest, next)) {
        const Amount term = readAmount(rest.mid(next), separators);
        if (term.status != Amount::Number || term.sexagesimal)
            return false;
        int unitEnd = 0;
        const QList<Unit> units = termUnit(rest, next + term.end, angle, shared, converter, &unitEnd);
        if (units.isEmpty())
            return false;
        terms.append({term.number, units});
        shared = units;
        end = unitEnd;
        next = unitEnd;
        while (next < rest.size() && isBlank(rest.at(next)))
            ++next;
    }

    // One category that every term has; its units must be proportional
    // (no temperatures) for a sum to mean anything.
    const UnitCategory category = [&] {
        for (const Unit &candidate : firstUnits) {
            const bool everyTerm = std::all_of(terms.cbegin(), terms.cend(), [&](const Term &t) {
                return std::any_of(t.units.cbegin(), t.units.cend(),
                                   [&](const Unit &u) { return u.categoryId() == candidate.categoryId(); });
            });
            if (everyTerm)
                return candidate.category();
        }
        return UnitCategory();
    }();
    if (category.isNull() || category.id() == TemperatureCategory)
        return false;
    const auto inCategory = [&](const QList<Unit> &units) {
        return *std::find_if(units.cbegin(), units.cend(),
                             [&](const Unit &u) { return u.categoryId() == category.id(); });
    };

    // 5 ft 10 in is 5 ft + 10 in; -5 ft 10 in is -(5 ft + 10 in).
    const Unit unit = inCategory(firstUnits);
    const double sign = std::signbit(amount) ? -1 : 1;
    double total = 0;
    for (const Term &t : qAsConst(terms))
        total += inCategory(t.units).toDefault(std::fabs(t.number));
    amount = sign * unit.fromDefault(total);
    mixedSource = UnitPrivate::get(unit);
    sourceText = cleanName(rest.left(end));

    QString tail = cleanName(rest.mid(end));
    const int connector = leadingConnector(tail);
    if (connector > 0) {
        const QString separator = tail.left(connector);
        tail = cleanName(tail.mid(connector));
        if (tail.isEmpty()) {
            error = Query::MissingTarget;
            errorText = separator;
        }
    }
    targetText = tail;
    return true;
}

void requestReaderTexts()
{
    isTranslatedConnector(QStringView());
}

bool QueryPrivate::readCommon(const QString &typed)
{
    // Digits, with a point where the language writes one, then a blank.
    const int size = typed.size();
    int i = 0;
    bool point = false;
    while (i < size && (isDigit(typed.at(i)) || (typed.at(i) == QLatin1Char('.') && !point && i > 0))) {
        point = point || typed.at(i) == QLatin1Char('.');
        ++i;
    }
    constexpr int longestNumber = 32;
    if (i == 0 || i > longestNumber || i >= size || typed.at(i) != QLatin1Char(' ')
        || !isDigit(typed.at(i - 1)))
        return false;
    const int amountEnd = i;

    // One to three words, each after one blank, none with a digit or a
    // connector glued to it; the middle one of three "in" or "to".
    int starts[3];
    int ends[3];
    int words = 0;
    while (i < size) {
        if (typed.at(i) != QLatin1Char(' ') || words == 3)
            return false;
        const int start = ++i;
        while (i < size && typed.at(i) != QLatin1Char(' ')) {
            const QChar c = typed.at(i);
            if (isDigit(c) || c == QLatin1Char('=') || c == QLatin1Char('>') || c == QChar(0x2192)
                || c.unicode() == boundary.unicode() || c < QLatin1Char(' '))
                return false;
            ++i;
        }
        if (i == start)
            return false;
        starts[words] = start;
        ends[words] = i;
        ++words;
    }
    const QStringView view(typed);
    const auto word = [&](int w) { return QStringView(view.data() + starts[w], ends[w] - starts[w]); };
    if (words == 3 && word(1) != QLatin1String("in") && word(1) != QLatin1String("to"))
        return false;

    // Names of one category each, found exactly, and the pair of one
    // category: what the general reader finds for them too.
    const ConverterPrivate *registry = processRegistry();
    const auto entryOf = [registry](QStringView name) -> const ConverterPrivate::NameEntry * {
        const ConverterPrivate::NameEntry *entry = registry->names.find(name);
        return entry && entry->unit && !entry->shared ? entry : nullptr;
    };
    const ConverterPrivate::NameEntry *from = entryOf(word(0));
    if (!from)
        return false;
    const ConverterPrivate::NameEntry *to = nullptr;
    if (words > 1) {
        // Two words that are one name are that name ("fl oz").
        if (words == 2 && registry->names.find(QStringView(view.data() + starts[0], ends[1] - starts[0])))
            return false;
        to = entryOf(word(words - 1));
        if (!to || to->category != from->category)
            return false;
    }
    if (point && messageNumberSeparators().decimalPoint != QLatin1Char('.'))
        return false;

    // Up to 15 digits are a whole number a double holds exactly; otherwise
    // at most 32 characters, read as the C locale reads them.
    double number = 0;
    if (!point && amountEnd <= 15) {
        qint64 whole = 0;
        for (int c = 0; c < amountEnd; ++c)
            whole = whole * 10 + (typed.at(c).unicode() - '0');
        number = double(whole);
    } else {
        char digits[longestNumber];
        for (int c = 0; c < amountEnd; ++c)
            digits[c] = char(typed.at(c).unicode());
        if (std::from_chars(digits, digits + amountEnd, number).ec != std::errc())
            return false;
    }

    fast = true;
    error = Query::NoError;
    amount = number;
    amountSpan = {0, amountEnd};
    sourceSpan = {starts[0], ends[0] - starts[0]};
    targetSpan = words > 1 ? Span{starts[words - 1], ends[words - 1] - starts[words - 1]} : Span{0, 0};
    source = from->unit;
    target = to ? to->unit : UnitPrivate::get(Query::defaultTarget(UnitPrivate::handle(source)));
    finish();
    return true;
}

Query QueryPrivate::read(const QString &typed)
{
    auto *query = new QueryPrivate(typed);
    const Query answer(query);
    if (query->readCommon(typed))
        return answer;
    query->readAny(QStringList{typed});
    return answer;
}

Query QueryPrivate::read(const QStringList &pieces)
{
    auto *query = new QueryPrivate;
    const Query answer(query);
    query->readAny(pieces);
    return answer;
}

void QueryPrivate::readAny(const QStringList &pieces)
{
    QueryPrivate *query = this;
    query->text = pieces.join(QLatin1Char(' '));
    QStringList parts = pieces;
    for (QString &part : parts)
        part.replace(boundary, QLatin1Char(' '));
    if (!parts.isEmpty())
        parts.first() = withAsciiNumbers(parts.first()).trimmed();
    const QString text = parts.join(boundary);

    const NumberSeparators separators = messageNumberSeparators();
    const Amount amount = readAmount(text, separators);
    query->amountText = amount.text;
    query->amount = amount.number;
    query->otherReading = amount.otherReading;
    query->otherAmount = amount.otherNumber;
    switch (amount.status) {
    case Amount::Number:
        break;
    case Amount::NoAmount:
        query->error = Query::NoAmount;
        query->errorText = amount.text;
        return;
    case Amount::Malformed:
        query->error = Query::NotANumber;
        query->errorText = amount.text;
        return;
    case Amount::DecimalComma:
        query->error = Query::DecimalComma;
        query->errorText = amount.text;
        return;
    case Amount::OutOfRange:
        query->error = Query::AmountOutOfRange;
        query->errorText = amount.text;
        return;
    case Amount::Underflow:
        query->error = Query::AmountUnderflow;
        query->errorText = amount.text;
        return;
    }

    const Converter converter;
    query->sexagesimal = amount.sexagesimal;
    query->split(text, amount.end, separators, converter);
    if (query->error == Query::NoError)
        query->convert(converter);
    return;
}

void QueryPrivate::split(const QString &text, int after, const NumberSeparators &separators,
                         const Converter &converter)
{
    int i = after;
    while (i < text.size() && text.at(i) != boundary && isBlank(text.at(i)))
        ++i;
    if (i < text.size() && text.at(i) == boundary)
        ++i;
    const QString rest = text.mid(i);
    if (rest.isEmpty()) {
        error = Query::MissingUnit;
        errorText = amountText;
        return;
    }

    error = Query::NoError;
    if (readMixed(cleanName(rest), separators, converter))
        return;
    int from = 0;
    int to = 0;
    bool named = true;
    Names whole;
    if (findSeparator(rest, converter, &from, &to, &named)
        && (named || splitNames(cleanName(rest), converter, &whole) < 3)) {
        sourceText = cleanName(rest.left(from));
        targetText = cleanName(rest.mid(to));
        const QString separator = rest.mid(from, to - from);
        if (sourceText.isEmpty()) {
            error = Query::MissingSource;
            errorText = separator;
        } else if (targetText.isEmpty()) {
            error = Query::MissingTarget;
            errorText = separator;
        }
        return;
    }

    const QStringList names = rest.split(boundary);
    Names split;
    if (names.size() > 2) {
        // "2 nautical miles km" as four arguments: read as one text when
        // that finds names that convert.
        if (splitNames(cleanName(rest), converter, &split) < 3) {
            error = Query::TooManyArguments;
            errorText = names.at(2);
            return;
        }
    } else if (names.size() == 2) {
        split = {names.at(0), names.at(1)};
    } else {
        splitNames(names.at(0), converter, &split);
    }
    sourceText = split.source;
    targetText = split.target;
}

void QueryPrivate::convert(const Converter &converter)
{
    sourceCandidates = mixedSource ? QList<Unit>{UnitPrivate::handle(mixedSource)}
                                   : converter.units(catalogueName(converter, sourceText));
    if (sourceCandidates.isEmpty()) {
        error = Query::UnknownUnit;
        errorText = sourceText;
        suggestions = suggestUnits(converter, sourceText);
        return;
    }

    // The pair decides the category: the first of the source's that also
    // knows the target.
    Unit from = sourceCandidates.first();
    Unit to;
    if (targetText.isEmpty()) {
        to = Query::defaultTarget(from);
    } else {
        Unit mixedFirst;
        mixed = mixedUnitsNamed(targetText, &mixedFirst);
        targetCandidates = mixed != Query::NotMixed ? QList<Unit>{mixedFirst}
                                                    : converter.units(catalogueName(converter, targetText));
        if (targetCandidates.isEmpty()) {
            source = UnitPrivate::get(from);
            error = Query::UnknownTarget;
            errorText = targetText;
            suggestions = suggestUnits(converter, targetText);
            return;
        }
        for (const Unit &s : qAsConst(sourceCandidates)) {
            for (const Unit &t : qAsConst(targetCandidates)) {
                if (to.isNull() && s.categoryId() == t.categoryId()) {
                    from = s;
                    to = t;
                }
            }
        }
        if (to.isNull()) {
            source = UnitPrivate::get(from);
            target = UnitPrivate::get(targetCandidates.first());
            error = Query::CategoriesDiffer;
            return;
        }
    }
    source = UnitPrivate::get(from);
    target = UnitPrivate::get(to);
    finish();
}

void QueryPrivate::finish()
{
    // The units' data, read in place: the common query is this and little
    // more (bench/compare, the query row).
    const UnitPrivate *from = source;
    const UnitPrivate *to = target;
    UnitCategoryPrivate *category = from->category;
    if (sexagesimal && category->id != TimeCategory && category->id != AngleCategory) {
        error = Query::NotANumber;
        errorText = amountText;
        return;
    }

    if (category->id == TemperatureCategory) {
        // Nothing is colder than absolute zero; a little rounding is.
        const UnitPrivate *kelvin = processRegistry()->unit(Kelvin);
        if (kelvin->fromDefault(from->toDefault(amount)) < -1e-9) {
            limit = from->fromDefault(kelvin->toDefault(0));
            error = Query::BelowAbsoluteZero;
            return;
        }
    }

    double number = 0;
    if (category->hasOnlineConversionTable()) {
        // The currencies convert through their rate table, which may fetch
        // rates first. A currency whose rate the table has not given yet
        // has a NaN factor, and so does every amount converted from or to it.
        const Value converted = category->convert(Value(amount, UnitPrivate::handle(source)), UnitPrivate::handle(target));
        number = converted.isValid() ? converted.number() : qQNaN();
        if (std::isnan(number)) {
            unrated = std::isnan(from->toDefault(1)) ? source : std::isnan(to->toDefault(1)) ? target : nullptr;
            if (unrated) {
                error = Query::NoExchangeRate;
                rateProblem = rateProblemNow();
                return;
            }
        }
    } else {
        number = to->fromDefault(from->toDefault(amount));
    }
    if (std::isnan(number)) {
        error = Query::NoNumber;
        return;
    }
    if (!std::isfinite(number)) {
        error = Query::NotFinite;
        return;
    }
    result = number;
}

Query::Query() = default;

Query::Query(QueryPrivate *data)
    : d(data)
{
}

Query::Query(const Query &other) = default;
Query::~Query() = default;
Query &Query::operator=(const Query &other) = default;

Query Query::read(const QString &text)
{
    return QueryPrivate::read(text);
}

Query Query::read(const QStringList &arguments)
{
    return QueryPrivate::read(arguments);
}

Query::Error Query::error() const
{
    return d ? d->error : NoAmount;
}

bool Query::isValid() const
{
    return d && d->error == NoError;
}

// An empty query reads as the default data; only error() is not a member's
// default, so each accessor answers for a null d itself.
#define TAVRIM_QUERY_FIELD(type, name)                                                             \
    type Query::name() const { return d ? d->name : type(); }

TAVRIM_QUERY_FIELD(QString, errorText)
TAVRIM_QUERY_FIELD(QString, text)
TAVRIM_QUERY_FIELD(double, amount)

TAVRIM_QUERY_FIELD(QList<QuerySuggestion>, suggestions)
TAVRIM_QUERY_FIELD(double, otherAmount)

#undef TAVRIM_QUERY_FIELD

// A query the common reader read keeps its parts as places in its text,
// and its names' single units.
QString Query::amountText() const
{
    return !d ? QString() : d->fast ? d->part(d->amountSpan) : d->amountText;
}

QString Query::sourceText() const
{
    return !d ? QString() : d->fast ? d->part(d->sourceSpan) : d->sourceText;
}

QString Query::targetText() const
{
    return !d ? QString() : d->fast ? d->part(d->targetSpan) : d->targetText;
}

QList<Unit> Query::sourceCandidates() const
{
    return !d ? QList<Unit>() : d->fast ? QList<Unit>{UnitPrivate::handle(d->source)} : d->sourceCandidates;
}

QList<Unit> Query::targetCandidates() const
{
    if (!d || (d->fast && d->targetSpan.size == 0))
        return QList<Unit>();
    return d->fast ? QList<Unit>{UnitPrivate::handle(d->target)} : d->targetCandidates;
}

Query::MixedUnits Query::mixedTarget() const
{
    return d ? d->mixed : NotMixed;
}

bool Query::hasOtherReading() const
{
    return d && d->otherReading;
}

Value Query::result() const
{
    return d && d->error == NoError ? Value(d->result, UnitPrivate::handle(d->target)) : Value();
}

Unit Query::source() const
{
    return d && d->source ? UnitPrivate::handle(d->source) : Unit();
}

Unit Query::target() const
{
    return d && d->target ? UnitPrivate::handle(d->target) : Unit();
}

Value Query::limit() const
{
    return d && d->error == BelowAbsoluteZero ? Value(d->limit, source()) : Value();
}

Query::RateProblem Query::rateProblem() const
{
    return d ? d->rateProblem : NoRateProblem;
}

Unit Query::unratedCurrency() const
{
    return d && d->unrated ? UnitPrivate::handle(d->unrated) : Unit();
}

Unit Query::defaultTarget(const Unit &source)
{
    if (!source.isValid())
        return Unit();
    const UnitCategory category = source.category();
    for (const auto &row : defaultTargets) {
        if (row.source == source.id()) {
            const Unit target = category.unit(row.target);
            if (target.isValid())
                return target;
        }
    }
    return category.defaultUnit();
}

QList<QuerySuggestion> Query::unitSuggestions(const QString &typed)
{
    return suggestUnits(Converter(), typed);
}

QList<UnitCategory> Query::categorySuggestions(const QString &typed)
{
    return suggestCategories(Converter(), typed);
}

} // namespace Tavrim
