#include "query.h"

namespace TavrimCli
{

// A name or an argument in a message: cut short when long, and with its
// control characters written out, so that a message stays one line.
QString quoted(const QString &text)
{
    QString shown = shortened(text);
    for (int i = shown.size() - 1; i >= 0; --i) {
        const ushort c = shown.at(i).unicode();
        if (c < 0x20 || c == 0x7f) {
            const QString escape = c == '\n' ? QStringLiteral("\\n")
                : c == '\t'                  ? QStringLiteral("\\t")
                                             : QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
            shown.replace(i, 1, escape);
        }
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString shortened(const QString &name)
{
    constexpr int longest = 40;
    if (name.size() <= longest)
        return name;
    int cut = longest - 1;
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return name.left(cut) + QChar(0x2026);
}

} // namespace TavrimCli
