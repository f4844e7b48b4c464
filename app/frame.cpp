#include "frame.h"

#include "text.h"

#include <QVector>

#include <unicode/uchar.h>

namespace TavrimCli
{

QString joinedList(const QStringList &items)
{
    // TRANSLATORS: what comes between the items of a list ("km, m, mi"),
    // blanks included; Japanese writes "、".
    return items.join(tr(", "));
}

QLocale messagesLocale()
{
    const QString language = messageLanguage();
    QLocale locale = language == QLatin1String("C") ? QLocale::c() : QLocale(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

int displayWidth(const QString &text)
{
    int width = 0;
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        const auto eastAsian = UEastAsianWidth(u_getIntPropertyValue(UChar32(c), UCHAR_EAST_ASIAN_WIDTH));
        const int8_t type = u_charType(UChar32(c));
        if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR)
            continue;
        width += eastAsian == U_EA_WIDE || eastAsian == U_EA_FULLWIDTH ? 2 : 1;
    }
    return width;
}

QString padded(const QString &text, int width)
{
    const int blanks = width - displayWidth(text);
    return blanks > 0 ? text + QString(blanks, QLatin1Char(' ')) : text;
}

} // namespace TavrimCli
