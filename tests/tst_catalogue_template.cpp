// The committed catalogue template must list exactly the messages that the
// library requests while it builds its registry: nothing missing, so every
// text can be translated, and nothing unused. Regenerate it with the build
// target "pot".

#include "query/query_p.h"
#include "translation/translatabletext_p.h"

#include <Tavrim/converter.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <QtTest>

using namespace Tavrim;

namespace
{

QByteArray unquote(const QByteArray &quoted)
{
    QByteArray out;
    for (int i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted.at(i);
        if (c == '\\' && i + 2 < quoted.size()) {
            c = quoted.at(++i);
            if (c == 'n')
                c = '\n';
        }
        out += c;
    }
    return out;
}

// Reads the entries of a template written as the generator writes it, with
// continuation lines allowed; the header entry is skipped.
QVector<CatalogueMessage> readTemplate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVector<CatalogueMessage> messages;
    CatalogueMessage current;
    QByteArray *field = nullptr;
    bool contextPending = false; // a msgctxt opened the entry its msgid belongs to
    auto finish = [&] {
        if (!current.text.isEmpty())
            messages.append(current);
        current = CatalogueMessage();
        field = nullptr;
    };
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("msgctxt ")) {
            finish();
            contextPending = true;
            current.context = unquote(line.mid(8));
            field = &current.context;
        } else if (line.startsWith("msgid ")) {
            if (!contextPending)
                finish();
            contextPending = false;
            current.text = unquote(line.mid(6));
            field = &current.text;
        } else if (line.startsWith("msgid_plural ")) {
            current.plural = unquote(line.mid(13));
            field = &current.plural;
        } else if (line.startsWith("msgstr")) {
            field = nullptr;
        } else if (line.startsWith('"') && field) {
            *field += unquote(line);
        }
    }
    finish();
    return messages;
}

QString describe(const CatalogueMessage &m)
{
    return QStringLiteral("[%1] \"%2\"%3")
        .arg(QString::fromUtf8(m.context), QString::fromUtf8(m.text),
             m.plural.isEmpty() ? QString()
                                : QStringLiteral(" / \"%1\"").arg(QString::fromUtf8(m.plural)));
}

} // namespace

class TestCatalogueTemplate : public QObject
{
    Q_OBJECT

private slots:
    void templateMatchesTheRegistry()
    {
        startRecordingMessages();
        const Converter converter;
        requestReaderTexts();
        QVERIFY(!converter.categories().isEmpty());
        const QVector<CatalogueMessage> requested = recordedMessages();
        QVERIFY(requested.size() > 100);

        const QVector<CatalogueMessage> listed =
            readTemplate(QStringLiteral(TAVRIM_SOURCE_DIR "/po/tavrim5.pot"));
        QVERIFY2(!listed.isEmpty(), "po/tavrim5.pot is missing or empty");

        // gettext keys a message by context and text; the template lists a
        // key once, with the plural form of its first request.
        auto sameKey = [](const CatalogueMessage &a, const CatalogueMessage &b) {
            return a.context == b.context && a.text == b.text;
        };
        QVector<CatalogueMessage> expected;
        for (const CatalogueMessage &m : requested) {
            if (std::none_of(expected.cbegin(), expected.cend(),
                             [&](const CatalogueMessage &e) { return sameKey(e, m); }))
                expected.append(m);
        }

        QStringList missing;
        for (const CatalogueMessage &m : expected) {
            if (!listed.contains(m))
                missing.append(describe(m));
        }
        QStringList unused;
        for (const CatalogueMessage &m : listed) {
            if (!expected.contains(m))
                unused.append(describe(m));
        }
        QCOMPARE(listed.size(), expected.size());
        const QString hint = QStringLiteral("; regenerate with: cmake --build <build> --target pot");
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in the template: ") + missing.join(QLatin1String(", ")) + hint));
        QVERIFY2(unused.isEmpty(),
                 qPrintable(QStringLiteral("unused in the template: ") + unused.join(QLatin1String(", ")) + hint));
    }

    // Comments, flags and header are the generator's too: the committed
    // template is what it writes, the creation date aside, which it keeps
    // while nothing else changes.
    void templateIsTheGeneratorsOutput()
    {
        QTemporaryDir scratch;
        const QString written = scratch.filePath(QStringLiteral("tavrim5.pot"));
        QVERIFY(QFile::copy(QStringLiteral(TAVRIM_SOURCE_DIR "/po/tavrim5.pot"), written));
        QFile::setPermissions(written, QFile::ReadOwner | QFile::WriteOwner);
        QProcess generator;
        generator.start(QStringLiteral(TAVRIM_POT_TOOL),
                        {QStringLiteral("--version"), QStringLiteral(TAVRIM_VERSION),
                         QStringLiteral("--bug-address"), QStringLiteral(TAVRIM_BUG_ADDRESS),
                         written});
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitCode(), 0);
        QVERIFY2(generator.readAllStandardOutput().contains("unchanged"),
                 "po/tavrim5.pot is out of date; regenerate with: cmake --build <build> --target pot");
    }

    void templateTellsTranslatorsWhatTheyNeed()
    {
        QFile file(QStringLiteral(TAVRIM_SOURCE_DIR "/po/tavrim5.pot"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pot = file.readAll();
        const QByteArray header = pot.left(pot.indexOf("\n\n"));
        for (const char *field : {"\"POT-Creation-Date: 2", "\"Report-Msgid-Bugs-To: ",
                                  "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"",
                                  "\"Content-Type: text/plain; charset=UTF-8\\n\""})
            QVERIFY2(header.contains(field), field);
        // msginit copies the header's comment into every new catalogue.
        QVERIFY(!header.toLower().contains("do not edit"));

        int placeholders = 0;
        int synonyms = 0;
        const QStringList entries =
            QString::fromUtf8(pot.mid(header.size())).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
        const QRegularExpression placeholder(QStringLiteral("msgid(_plural)? \"[^\n]*%[0-9]"));
        for (const QString &text : entries) {
            const QByteArray entry = text.toUtf8();
            const bool hasPlaceholder = placeholder.match(text).hasMatch();
            const bool isSynonyms = entry.contains("unit synonyms for matching user input\"");
            const bool commented = entry.startsWith("#. ") || entry.contains("\n#. ");
            if (hasPlaceholder) {
                ++placeholders;
                QVERIFY2(entry.contains("#, qt-format\n") && commented, entry.constData());
            } else {
                QVERIFY2(!entry.contains("qt-format"), entry.constData());
            }
            if (isSynonyms) {
                ++synonyms;
                QVERIFY2(commented, entry.constData());
            }
            if (entry.contains("msgctxt \"amount in units (real)\""))
                QVERIFY2(entry.contains("fractional, large and explicitly formatted"),
                         entry.constData());
        }
        QVERIFY(placeholders > 0 && synonyms > 0);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueTemplate)
#include "tst_catalogue_template.moc"
