#ifndef TAVRIM_RATEFEED_P_H
#define TAVRIM_RATEFEED_P_H

#include <QByteArray>
#include <QDate>
#include <QStringView>

#include <functional>

class QIODevice;

namespace Tavrim
{

/**
 * The daily euro reference-rate feed as this library reads it: an XML
 * document in which each rate is a "Cube" element with the attributes
 * "currency" and "rate" (units of the currency one euro buys), inside a
 * "Cube" whose "time" attribute is the feed's date. Nothing else of the
 * document is used.
 */
namespace RateFeed
{

/// The largest feed taken, downloaded or cached; the bank's feed is about
/// 1.5 KB. A larger body or file is refused whole.
constexpr qint64 maxBytes = 1024 * 1024;
/// The deepest element nesting taken; the feed nests four deep. A deeper
/// document is refused as not well-formed, before its depth costs memory.
constexpr int maxDepth = 16;

/// What device holds, up to one byte beyond maxBytes: more tells that it
/// is too large. Read in pieces, so a small feed costs no megabyte.
QByteArray readBounded(QIODevice *device);

/// A rate worth applying: finite, above 1e-12 and at most 1e12, so that a
/// factor and every amount it converts stay finite.
bool isUsableRate(double rate);

/// Reads the "Cube" elements of a feed as a stream and calls apply for each
/// one with a "currency" attribute (an absent or malformed rate reads as 0),
/// and dated for each one with a "time" attribute that is an ISO date.
/// Returns false when the document is not well-formed XML or nests deeper
/// than maxDepth.
bool readRates(QIODevice *device,
               const std::function<void(QStringView currency, double rate)> &apply,
               const std::function<void(const QDate &date)> &dated = {});

/// Whether a body is a rate feed worth taking: at most maxBytes, well-formed
/// XML with at least one entry whose currency isKnown and whose rate is
/// usable.
bool isRateFeed(const QByteArray &body,
                const std::function<bool(QStringView currency)> &isKnown);

} // namespace RateFeed
} // namespace Tavrim

#endif
