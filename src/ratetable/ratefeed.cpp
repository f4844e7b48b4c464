/*
 * Streams the "Cube" elements of a feed to callbacks and judges whether a body is worth taking.
 * isRateFeed() runs readRates() with a callback that only looks, so a body can be checked to its
 * end before another pass applies it. readRates() hands rates on unfiltered; its callers sort them
 * with isUsableRate().
 */
#include "ratetable/ratefeed_p.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <cmath>

namespace Tavrim
{
namespace RateFeed
{

QByteArray readBounded(QIODevice *device)
{
    QByteArray content;
    char piece[16 * 1024];
    while (content.size() <= maxBytes) {
        const qint64 read = device->read(piece, sizeof piece);
        if (read <= 0)
            break;
        content.append(piece, int(read));
    }
    // The last piece may overshoot by up to 16 KiB; the cut leaves maxBytes + 1 bytes, still
    // enough for isRateFeed() to refuse the size.
    return content.left(int(maxBytes + 1));
}

bool isUsableRate(double rate)
{
    return std::isfinite(rate) && rate > 1e-12 && rate <= 1e12;
}

bool readRates(QIODevice *device,
               const std::function<void(QStringView currency, double rate)> &apply,
               const std::function<void(const QDate &date)> &dated)
{
    QXmlStreamReader reader(device);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The reader keeps every open element; a document nested millions
        // deep would cost every later reader hundreds of megabytes.
        if (++depth > maxDepth) {
            // The raised error, not the break, makes the result false; a seventeenth open element
            // gets here.
            reader.raiseError(QStringLiteral("elements nested too deeply"));
            break;
        }
        if (reader.name() != QLatin1String("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (dated) {
            const QStringView time = attributes.value(QLatin1String("time"));
            if (!time.isNull()) {
                const QDate date = QDate::fromString(time.toString(), Qt::ISODate);
                if (date.isValid())
                    dated(date);
            }
        }
        const QStringView currency = attributes.value(QLatin1String("currency"));
        if (currency.isNull())
            continue;
        apply(currency, attributes.value(QLatin1String("rate")).toDouble());
    }
    // A document cut short is an error too, but calls already made to apply stand.
    return reader.error() == QXmlStreamReader::NoError;
}

bool isRateFeed(const QByteArray &body,
                const std::function<bool(QStringView currency)> &isKnown)
{
    if (body.size() > maxBytes)
        return false;
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    bool usable = false;
    const bool wellFormed = readRates(&buffer, [&](QStringView currency, double rate) {
        // After one usable entry isKnown is no longer asked, yet reading goes on: an error further
        // down still refuses the body.
        usable = usable || (isUsableRate(rate) && isKnown(currency));
    });
    return wellFormed && usable;
}

} // namespace RateFeed
} // namespace Tavrim
