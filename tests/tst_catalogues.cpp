// Checks every catalogue that po/LINGUAS ships, as gettext compiles it and as
// the registry reads it, and shows with small broken catalogues
// (data/catalogue-checks/) that each check catches the slip it is for:
//
// - complete against the template and sound for msgfmt --check, with the
//   template's format flags, so that a lost %1 fails;
// - synonym lists well formed: ";" between keys, no blank around it, no
//   empty key, no "," as a separator; placeholders as %1, not Qt's %L1;
// - in French, every accented key with its unaccented twin;
// - in the registry built in the language: every unit still found by its
//   symbol and its English singular and plural names, and every key that
//   the translation gives to another unit than English does (or to two
//   units of a category) listed in po/<language>.accepted.
//
// The registry is built once per process, so each language's is read from
// a child process of this program (--dump), in that language.

#include "core/unit_p.h"
#include "support/testsupport_p.h"

#include <Tavrim/converter.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>

#include <libintl.h>

using namespace Tavrim;

namespace
{

// The macros must expand to string literals, as the preprocessor's neighbours are joined with them
// into one literal when this is compiled.
const QString poDir = QStringLiteral(TAVRIM_SOURCE_DIR "/po");
const QString fixtureDir = QStringLiteral(TAVRIM_TEST_DATA "/catalogue-checks");

// The languages po/LINGUAS lists, "#" starting a comment.
QStringList listedLanguages()
{
    // An unreadable LINGUAS gives an empty list. everyCatalogueIsListed fails on that; the data
    // functions would merely have no rows for languages.
    QFile file(poDir + QLatin1String("/LINGUAS"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList languages;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The comment is cut before the split, so "de fr # later" gives "de" and "fr", and a line
        // that is all comment gives nothing.
        const int comment = line.indexOf('#');
        const QString text = QString::fromUtf8(comment < 0 ? line : line.left(comment));
        languages += text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    return languages;
}

// The listed languages whose catalogue is in po/: the shipped ones.
QStringList shippedLanguages()
{
    QStringList shipped;
    for (const QString &language : listedLanguages()) {
        // A listed language without a .po file is passed over in silence. The opposite case, a .po
        // file that is not listed, fails in everyCatalogueIsListed.
        if (QFile::exists(poDir + QLatin1Char('/') + language + QLatin1String(".po")))
            shipped.append(language);
    }
    return shipped;
}

// The msgid_plural is not kept. An empty id marks the header, which readCatalogue drops.
struct Entry {
    QString context;
    QString id;
    QStringList translations; // msgstr, or msgstr[0], msgstr[1], ...
};

// Takes the text with its quotes: the loop starts after the first character and stops before the
// last. An empty argument gives an empty string.
QString unescape(const QString &quoted)
{
    QString out;
    for (int i = 1; i + 1 < quoted.size(); ++i) {
        QChar c = quoted.at(i);
        if (c == QLatin1Char('\\') && i + 2 < quoted.size()) {
            c = quoted.at(++i);
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
            else if (c == QLatin1Char('t'))
                c = QLatin1Char('\t');
        }
        out += c;
    }
    return out;
}

// The entries of a catalogue, header and obsolete entries aside.
QVector<Entry> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVector<Entry> entries;
    Entry current;
    // The string that a following line of bare quoted text continues, or null where such text is
    // to be ignored. It points into current, so finish must clear it together with current.
    QString *field = nullptr;
    bool started = false;
    // Stores the entry read so far and starts afresh. The header has the empty msgid and is left
    // out here; the test comes only now because a long msgid starts as "" and gets its text from
    // continuation lines.
    auto finish = [&] {
        if (started && !current.id.isEmpty())
            entries.append(current);
        current = Entry();
        field = nullptr;
        started = false;
    };
    for (const QByteArray &raw : file.readAll().split('\n')) {
        // Trimming also takes the "\r" of CRLF files. Obsolete entries begin with "#~", so they
        // end in the comment branch below and no keyword matches them.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1String("msgctxt "))) {
            finish();
            started = true;
            current.context = unescape(line.mid(8));
            field = &current.context;
        } else if (line.startsWith(QLatin1String("msgid "))) {
            // A msgid belongs to the entry that a msgctxt has just opened; after an id or a
            // translation it opens a new one. Entries thus come apart even without a blank line
            // between them.
            if (!started || !current.id.isEmpty() || !current.translations.isEmpty())
                finish();
            started = true;
            current.id = unescape(line.mid(6));
            field = &current.id;
        } else if (line.startsWith(QLatin1String("msgid_plural "))) {
            // Without this, the continuation lines of the plural source would be added to the
            // singular id.
            field = nullptr;
        } else if (line.startsWith(QLatin1String("msgstr"))) {
            // Searching for the quote serves both "msgstr" and "msgstr[1]". The forms are appended
            // in file order; the index in the brackets is not read.
            current.translations.append(unescape(line.mid(line.indexOf(QLatin1Char('"')))));
            // Taken anew after each append, since an append may move the list's elements.
            field = &current.translations.last();
        } else if (line.startsWith(QLatin1Char('"')) && field) {
            *field += unescape(line);
        } else if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            field = nullptr;
        }
    }
    // No later keyword closes the last entry, so it is stored here.
    finish();
    return entries;
}

// What a translator may get wrong that msgfmt does not see.
QStringList textProblems(const QString &path)
{
    // Problems come in catalogue order, and for one translation in the order of the checks below.
    // texts() compares the whole list, so reordering the checks can break its fixture row.
    QStringList problems;
    for (const Entry &e : readCatalogue(path)) {
        for (const QString &t : e.translations) {
            if (t.contains(QLatin1String("%L")))
                problems.append(QLatin1Char('"') + e.id + QLatin1String("\": write %1, not Qt's %L1"));
            // The other checks are for synonym lists only, known by the end of their context. An
            // empty translation would split into one empty key; that it is missing is for
            // compileProblems to report.
            if (!e.context.endsWith(QLatin1String("unit synonyms for matching user input"))
                || t.isEmpty())
                continue;
            // Empty parts are kept on purpose: "yd;;yard" and "yd;" each yield an empty key for
            // the next check to find.
            const QStringList keys = t.split(QLatin1Char(';'));
            const QStringList sourceKeys = e.id.split(QLatin1Char(';'));
            if (std::any_of(keys.cbegin(), keys.cend(), [](const QString &k) { return k.isEmpty(); }))
                problems.append(QStringLiteral("\"%1\": an empty key").arg(e.id));
            if (std::any_of(keys.cbegin(), keys.cend(),
                            [](const QString &k) { return k != k.trimmed(); }))
                problems.append(QStringLiteral("\"%1\": a blank around a key").arg(e.id));
            // A key with a comma passes if the English list has the very same key. Otherwise
            // "Meile, mi" counts as one key written with the wrong separator.
            if (std::any_of(keys.cbegin(), keys.cend(), [&](const QString &k) {
                    return k.contains(QLatin1Char(',')) && !sourceKeys.contains(k);
                }))
                problems.append(QStringLiteral("\"%1\": \",\" in a key; keys are separated by \";\"")
                                    .arg(e.id));
        }
    }
    return problems;
}

// A key as it is typed without accents: the letters without their marks,
// and the ligatures and the Nordic "ø" spelled out ("nœud" → "noeud",
// "Rømer" → "Romer").
QString withoutAccents(const QString &key)
{
    QString plain;
    for (const QChar c : key.normalized(QString::NormalizationForm_D)) {
        switch (c.unicode()) {
        case 0x00C6: plain += QLatin1String("AE"); break;
        case 0x00E6: plain += QLatin1String("ae"); break;
        case 0x0152: plain += QLatin1String("OE"); break;
        case 0x0153: plain += QLatin1String("oe"); break;
        case 0x00D8: plain += QLatin1Char('O'); break;
        case 0x00F8: plain += QLatin1Char('o'); break;
        default:
            if (c.category() != QChar::Mark_NonSpacing)
                plain += c;
        }
    }
    return plain;
}

// The accented keys of a catalogue whose unaccented twin is not in their
// synonym list, so that "5 kilometres m" would not be found. A twin that
// another list has is left out on purpose: it would find that list's unit
// ("Å" of the ångström and "A" of the ampere).
QStringList missingTwins(const QString &path)
{
    QVector<QStringList> lists;
    QStringList sources;
    QHash<QString, int> listsWith; // key: how many synonym lists have it
    for (const Entry &e : readCatalogue(path)) {
        if (!e.context.endsWith(QLatin1String("unit synonyms for matching user input"))
            || e.translations.value(0).isEmpty())
            continue;
        QStringList keys = e.translations.at(0).split(QLatin1Char(';'));
        keys.removeDuplicates();
        for (const QString &key : keys)
            ++listsWith[key];
        lists.append(keys);
        sources.append(e.id);
    }
    QStringList problems;
    for (int i = 0; i < lists.size(); ++i) {
        for (const QString &key : lists.at(i)) {
            const QString twin = withoutAccents(key);
            if (twin != key && !lists.at(i).contains(twin) && !listsWith.contains(twin))
                problems.append(QStringLiteral("\"%1\": \"%2\" without \"%3\"")
                                    .arg(sources.at(i), key, twin));
        }
    }
    problems.removeDuplicates();
    return problems;
}

// The code is the exit status, or -1 when the tool crashed or did not finish.
struct Tool {
    int code;
    QString output;
};

// Both output channels are merged because msgfmt writes its statistics and diagnostics to stderr,
// and the callers search one text for them.
Tool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // This is false also when the program cannot be started. On return the destructor of QProcess
    // kills a process that still runs.
    if (!process.waitForFinished(60000))
        return {-1, QStringLiteral("%1 did not finish").arg(program)};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// The catalogue with the template's format flag on every entry whose
// source has a placeholder, as msgmerge would give it: a catalogue written
// before the flags, or without them, is checked all the same.
QByteArray withFormatFlags(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Matches the numbered placeholders, such as %1, in the raw text of the catalogue.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    QByteArray out;
    bool inEntry = false; // between an entry's first keyword and its end
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // The blank after "msgid" keeps msgid_plural out. The msgid after a msgctxt is a keyword
        // too, but inEntry is set by then, so the entry gets one flag, above its first keyword.
        const bool keyword = line.startsWith("msgctxt ") || line.startsWith("msgid ");
        if (keyword && !inEntry) {
            inEntry = true;
            // The msgid and msgid_plural, continuation lines included.
            QByteArray source;
            bool context = false;
            // Looks ahead to the first msgstr, because the flag has to stand before the keywords
            // while the placeholder comes after them. Lines of the msgctxt are left out: a "%1"
            // there is no format.
            for (int j = i; j < lines.size() && !lines.at(j).startsWith("msgstr"); ++j) {
                if (lines.at(j).startsWith("msgctxt "))
                    context = true;
                else if (lines.at(j).startsWith("msgid"))
                    context = false;
                // A continuation line has no keyword and so follows the last one seen: after
                // msgctxt it is skipped, after msgid or msgid_plural it is added.
                if (!context)
                    source += lines.at(j);
            }
            if (QString::fromUtf8(source).contains(placeholder))
                out += "#, qt-format\n";
        }
        // A blank line is what ends an entry here, so entries need one between them to get their
        // own flag, which readCatalogue does not ask for.
        if (line.trimmed().isEmpty())
            inEntry = false;
        out += line + '\n';
    }
    return out;
}

QString entryKey(const QString &context, const QString &id)
{
    return context.isEmpty() ? id : context + QLatin1Char('\t') + id;
}

// The entries that may wait for their translation: one a line, the context
// and a tab before the msgid where there is a context; lines starting with
// "#" are comments. The list is made when new messages reach the
// catalogues, for the translators to empty.
QSet<QString> readPending(const QString &path)
{
    QSet<QString> keys;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return keys;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            keys.insert(QString::fromUtf8(line));
    }
    return keys;
}

// The catalogue as gettext finds it: complete against the template (msgmerge
// marks a translation fuzzy when its placeholders do not fit) but for the
// entries listed as pending, and sound for msgfmt --check with the
// template's format flags. A pending entry that is translated or that the
// template lost is a problem too, so the list only shrinks.
QStringList compileProblems(const QString &path, const QString &pendingPath = QString())
{
    QTemporaryDir scratch;
    QStringList problems;
    const QString merged = scratch.filePath(QStringLiteral("merged.po"));
    const Tool merge = run(QStringLiteral(TAVRIM_MSGMERGE),
                           {QStringLiteral("--quiet"), QStringLiteral("--no-fuzzy-matching"),
                            path, poDir + QLatin1String("/tavrim5.pot"), QStringLiteral("-o"),
                            merged});
    const Tool statistics = run(QStringLiteral(TAVRIM_MSGFMT),
                                {QStringLiteral("--statistics"), QStringLiteral("-o"),
                                 QStringLiteral("/dev/null"), merged});
    if (merge.code != 0 || statistics.code != 0) {
        problems.append(merge.output + statistics.output);
    } else {
        const QSet<QString> pending = readPending(pendingPath);
        QSet<QString> untranslated;
        QSet<QString> translated;
        for (const Entry &e : readCatalogue(merged)) {
            const bool empty = std::all_of(e.translations.cbegin(), e.translations.cend(),
                                           [](const QString &t) { return t.isEmpty(); });
            (empty ? untranslated : translated).insert(entryKey(e.context, e.id));
        }
        if (statistics.output.contains(QLatin1String("fuzzy")) || !(untranslated - pending).isEmpty())
            problems.append(QStringLiteral("incomplete: ") + statistics.output.trimmed());
        for (const QString &key : pending) {
            if (translated.contains(key))
                problems.append(QStringLiteral("pending but translated: ") + key);
            else if (!untranslated.contains(key))
                problems.append(QStringLiteral("pending but not in the template: ") + key);
        }
    }

    QFile flagged(scratch.filePath(QStringLiteral("flagged.po")));
    if (!flagged.open(QIODevice::WriteOnly) || flagged.write(withFormatFlags(path)) < 0)
        return problems << QStringLiteral("cannot write ") + flagged.fileName();
    flagged.close();
    const Tool check = run(QStringLiteral(TAVRIM_MSGFMT),
                           {QStringLiteral("--check"), QStringLiteral("-o"),
                            QStringLiteral("/dev/null"), flagged.fileName()});
    for (const QString &line : check.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.contains(QLatin1String("warning:")))
            problems.append(QString(line).replace(flagged.fileName(), QFileInfo(path).fileName()));
    }
    if (check.code != 0 && problems.isEmpty())
        problems.append(check.output);
    return problems;
}

// One registry, as a child process of this program prints it.
struct Registry {
    // readRegistry fills this by position, so the order of the fields must match its braces.
    struct UnitData {
        int category;
        QString symbol;
        QStringList names;    // English singular and plural name, from the amount forms
        QStringList keys;     // its synonyms
    };
    // Categories and units are held by their numeric ids, as the dump passes them in text form.
    QMap<int, QString> categoryNames;
    QMap<int, UnitData> units;
    QMap<int, QMap<QString, int>> owners; // category, key: the unit it finds
    QMap<QString, int> converterOwners;   // key: the unit Converter::unit finds

    // Used on the English registry for both sides of a message, so units appear under their
    // English symbols. An id without a unit is given as its number.
    QString describe(int unit) const
    {
        return units.contains(unit) ? units.value(unit).symbol : QString::number(unit);
    }
};

// --dump: the registry, one line per unit, category key and converter key.
int dumpRegistry()
{
    const Converter converter;
    QByteArray out;
    QSet<QString> allKeys;
    for (const UnitCategory &category : converter.categories()) {
        out += "C\t" + QByteArray::number(int(category.id())) + '\t' + category.name().toUtf8()
            + '\n';
        for (const Unit &unit : category.units()) {
            const UnitPrivate *d = UnitPrivate::get(unit);
            QByteArray names;
            for (const QByteArray &form : {TestSupport::sourceText(d->integerString),
                                           TestSupport::sourcePlural(d->integerString)}) {
                if (form.startsWith("%1 "))
                    names += '\t' + form.mid(3);
            }
            out += "U\t" + QByteArray::number(int(category.id())) + '\t'
                + QByteArray::number(int(unit.id())) + '\t' + unit.symbol().toUtf8() + '\t'
                + d->matchString.toUtf8() + names + '\n';
        }
        for (const QString &key : category.allUnits()) {
            allKeys.insert(key);
            out += "K\t" + QByteArray::number(int(category.id())) + '\t' + key.toUtf8() + '\t'
                + QByteArray::number(int(category.unit(key).id())) + '\n';
        }
    }
    for (const QString &key : allKeys)
        out += "G\t" + key.toUtf8() + '\t' + QByteArray::number(int(converter.unit(key).id()))
            + '\n';
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

// The registry in language (none: untranslated), with the catalogues of
// localeDir.
Registry readRegistry(const QString &language, const QString &localeDir, QString *error)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // gettext takes the catalogue from LANGUAGE; an empty value leaves the texts untranslated.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    // LC_ALL overrides the caller's locale settings, so the dump does not depend on them and comes
    // in UTF-8, as it is decoded below.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    // The child is this same executable, whose path QCoreApplication knows; main must have created
    // one.
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--dump"), localeDir});
    Registry registry;
    // On failure the registry returned is empty and error is set, so callers must look at error
    // first.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QStringLiteral("the registry in \"%1\" could not be read: %2")
                     .arg(language, QString::fromUtf8(process.readAllStandardError()));
        return registry;
    }
    for (const QByteArray &raw : process.readAllStandardOutput().split('\n')) {
        // A split gives at least one part, so at(0) holds even for the empty text after the last
        // newline. Lines with an unexpected number of fields are skipped.
        const QStringList f = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        if (f.at(0) == QLatin1String("C") && f.size() == 3) {
            registry.categoryNames.insert(f.at(1).toInt(), f.at(2));
        } else if (f.at(0) == QLatin1String("U") && f.size() >= 5) {
            registry.units.insert(f.at(2).toInt(),
                                  {f.at(1).toInt(), f.at(3), f.mid(5),
                                   f.at(4).split(QLatin1Char(';'))});
        } else if (f.at(0) == QLatin1String("K") && f.size() == 4) {
            registry.owners[f.at(1).toInt()].insert(f.at(2), f.at(3).toInt());
        } else if (f.at(0) == QLatin1String("G") && f.size() == 3) {
            registry.converterOwners.insert(f.at(1), f.at(2).toInt());
        }
    }
    return registry;
}

// The keys a language accepts to find another unit than in English: one a
// line, then "  # why"; lines starting with "#" are comments.
QSet<QString> readAccepted(const QString &path)
{
    QSet<QString> keys;
    QFile file(path);
    // An empty path or a missing file means that nothing is accepted.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return keys;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A "#" starts a comment only after a blank, so a key may contain one. "ft  # why" is cut
        // at index 3 and trimmed to "ft".
        const int comment = line.indexOf(QRegularExpression(QStringLiteral("\\s#")));
        keys.insert((comment >= 0 ? line.left(comment) : line).trimmed());
    }
    return keys;
}

// How the registry in a language differs from the English one where it
// must not. A key the language accepts may find another unit; a symbol or
// English name that finds nothing any more is always a fault.
QStringList registryProblems(const Registry &english, const Registry &translated,
                             const QSet<QString> &accepted, QSet<QString> *acceptedUsed)
{
    QMap<QString, QString> moved; // one reason per key
    QStringList lost;
    for (auto c = english.owners.cbegin(); c != english.owners.cend(); ++c) {
        const QString category = english.categoryNames.value(c.key());
        const QMap<QString, int> there = translated.owners.value(c.key());
        for (auto k = c.value().cbegin(); k != c.value().cend(); ++k) {
            if (there.contains(k.key()) && there.value(k.key()) != k.value() && !moved.contains(k.key()))
                moved.insert(k.key(), QStringLiteral("%1: \"%2\" finds %3, in English %4")
                                          .arg(category, k.key(),
                                               english.describe(there.value(k.key())),
                                               english.describe(k.value())));
        }
        // Keys new to the language that two units of the category list.
        QMap<QString, QList<int>> listedBy;
        for (auto u = translated.units.cbegin(); u != translated.units.cend(); ++u) {
            if (u.value().category != c.key())
                continue;
            for (const QString &key : u.value().keys) {
                QList<int> &units = listedBy[key];
                if (!c.value().contains(key) && !units.contains(u.key()))
                    units.append(u.key());
            }
        }
        for (auto k = listedBy.cbegin(); k != listedBy.cend(); ++k) {
            QStringList units;
            for (int unit : k.value())
                units.append(english.describe(unit));
            if (units.size() > 1 && !moved.contains(k.key()))
                moved.insert(k.key(), QStringLiteral("%1: \"%2\" is a key of %3")
                                          .arg(category, k.key(), units.join(QLatin1String(" and "))));
        }
    }
    for (auto k = english.converterOwners.cbegin(); k != english.converterOwners.cend(); ++k) {
        const int there = translated.converterOwners.value(k.key(), -1);
        if (there >= 0 && there != k.value() && !moved.contains(k.key())) {
            auto where = [&english](int unit) {
                return english.categoryNames.value(english.units.value(unit).category)
                    + QLatin1Char(' ') + english.describe(unit);
            };
            moved.insert(k.key(), QStringLiteral("\"%1\" finds %2, in English %3")
                                      .arg(k.key(), where(there), where(k.value())));
        }
    }
    for (auto u = english.units.cbegin(); u != english.units.cend(); ++u) {
        const QMap<QString, int> here = english.owners.value(u.value().category);
        const QMap<QString, int> there = translated.owners.value(u.value().category);
        for (const QString &key : QStringList{u.value().symbol} + u.value().names) {
            if (here.contains(key) && !there.contains(key))
                lost.append(QStringLiteral("%1: \"%2\" no longer finds %3")
                                .arg(english.categoryNames.value(u.value().category), key,
                                     u.value().symbol));
        }
    }
    // A translated symbol is printed: it must be typed back to its unit.
    for (auto u = translated.units.cbegin(); u != translated.units.cend(); ++u) {
        const QMap<QString, int> there = translated.owners.value(u.value().category);
        if (there.value(u.value().symbol, -1) != u.key())
            lost.append(QStringLiteral("%1: the symbol \"%2\" does not find %3")
                            .arg(english.categoryNames.value(u.value().category), u.value().symbol,
                                 english.describe(u.key())));
    }
    QStringList problems = lost;
    for (auto m = moved.cbegin(); m != moved.cend(); ++m) {
        if (accepted.contains(m.key()))
            acceptedUsed->insert(m.key());
        else
            problems.append(m.value());
    }
    problems.removeDuplicates();
    std::sort(problems.begin(), problems.end());
    return problems;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

    Registry english;

private slots:
    void initTestCase()
    {
        QString error;
        english = readRegistry(QString(), QStringLiteral(TAVRIM_STAGE_LOCALEDIR), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A dump that was cut short or not understood would leave few units and make the later
        // comparisons pass for lack of data.
        QVERIFY(english.units.size() > 400);
        QCOMPARE(english.describe(Foot), QStringLiteral("ft"));
        qInfo("shipped catalogues: %s", qPrintable(shippedLanguages().join(QLatin1Char(' '))));
    }

    void everyCatalogueIsListed()
    {
        const QStringList listed = listedLanguages();
        QVERIFY(!listed.isEmpty());
        // Only the last suffix is removed from the file name, so "pt_BR.po" is looked up as
        // "pt_BR".
        for (const QString &file : QDir(poDir).entryList({QStringLiteral("*.po")}, QDir::Files))
            QVERIFY2(listed.contains(QFileInfo(file).completeBaseName()),
                     qPrintable(file + QLatin1String(" is not in po/LINGUAS")));
    }

    void compiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("expected"); // a problem it must report; empty: none

        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language))
                << poDir + QLatin1Char('/') + language + QLatin1String(".po")
                << poDir + QLatin1Char('/') + language + QLatin1String(".pending") << QString();
        QTest::newRow("fixture: a form without its %1")
            << fixtureDir + QLatin1String("/missing-placeholder.po") << QString()
            << "for argument 1 doesn't exist in 'msgstr'"; // msgfmt's own words
        QTest::newRow("fixture: incomplete")
            << fixtureDir + QLatin1String("/missing-placeholder.po") << QString() << "incomplete: ";
        QTest::newRow("fixture: a pending entry that is translated")
            << fixtureDir + QLatin1String("/missing-placeholder.po")
            << fixtureDir + QLatin1String("/translated.pending")
            << "pending but translated: amount in units (real)\t%1 miles";
        QTest::newRow("fixture: a pending entry that the template lost")
            << fixtureDir + QLatin1String("/missing-placeholder.po")
            << fixtureDir + QLatin1String("/translated.pending")
            << "pending but not in the template: %1 furlongs per fortnight";
    }

    void compiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, pending);
        QFETCH(QString, expected);
        const QStringList problems = compileProblems(path, pending);
        if (expected.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        else
            QVERIFY2(!problems.filter(expected).isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void hasItsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
        // The empty language makes hasItsLanguage skip with a message when there is nothing to
        // test.
        if (shippedLanguages().isEmpty())
            QTest::newRow("none shipped") << QString();
    }

    // The header names the language, whose decimal point numbers take, and
    // its plural rule.
    void hasItsLanguage()
    {
        QFETCH(QString, language);
        if (language.isEmpty())
            QSKIP("po/LINGUAS lists no catalogue that po/ has");
        QFile file(poDir + QLatin1Char('/') + language + QLatin1String(".po"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The search is in the raw file, where the header line ends in a backslash, an "n" and a
        // quote. Including them keeps "de" from matching "de_AT".
        QVERIFY(text.contains("\"Language: " + language.toUtf8() + "\\n\""));
        QVERIFY(text.contains("\"Plural-Forms: nplurals="));
    }

    void texts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");

        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language))
                << poDir + QLatin1Char('/') + language + QLatin1String(".po") << QStringList();
        QTest::newRow("fixture: slips in synonyms and placeholders")
            << fixtureDir + QLatin1String("/malformed-synonyms.po")
            << QStringList{
                   "\"mile;miles;mi\": \",\" in a key; keys are separated by \";\"",
                   "\"foot;feet;ft\": a blank around a key",
                   "\"yard;yards;yd\": an empty key",
                   "\"%1 nautical miles\": write %1, not Qt's %L1",
               };
    }

    void texts()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        // readCatalogue returns no entries for a missing file, which would pass as a catalogue
        // without problems.
        QVERIFY(QFile::exists(path));
        const QStringList problems = textProblems(path);
        QVERIFY2(problems == expected, qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void unaccentedTwins_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");

        // French is often typed without its accents.
        QTest::newRow("fr") << poDir + QLatin1String("/fr.po") << QStringList();
        QTest::newRow("fixture: accented keys alone")
            << fixtureDir + QLatin1String("/missing-twins.po")
            << QStringList{
                   "\"kilometer;kilometers;km\": \"kilomètres\" without \"kilometres\"",
                   "\"knot;knots;kt\": \"nœud\" without \"noeud\"",
                   "\"Rømer;°Rø;Rø;Romer;°Ro;Ro\": \"degré Rømer\" without \"degre Romer\"",
               };
    }

    void unaccentedTwins()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        QVERIFY(QFile::exists(path));
        const QStringList problems = missingTwins(path);
        QVERIFY2(problems == expected, qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void registry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("localeDir");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QStringList>("expected");

        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language))
                << language << QStringLiteral(TAVRIM_STAGE_LOCALEDIR)
                << poDir + QLatin1Char('/') + language + QLatin1String(".accepted")
                << QStringList();
        // data/catalogue-checks/moved-key.po: "ft" among the yard's
        // synonyms, so that the foot's printed symbol finds the yard, and
        // the mile without its English names.
        const QStringList moved{
            "Length: \"ft\" finds yd, in English ft",
            "Length: \"mile\" no longer finds mi",
            "Length: \"miles\" no longer finds mi",
            "Length: the symbol \"ft\" does not find ft",
        };
        QTest::newRow("fixture: a moved key and lost names")
            << "xm" << QStringLiteral(TAVRIM_FIXTURE_LOCALEDIR) << QString() << moved;
        QTest::newRow("fixture: the moved key accepted")
            << "xm" << QStringLiteral(TAVRIM_FIXTURE_LOCALEDIR)
            << fixtureDir + QLatin1String("/moved-key.accepted") << QStringList(moved.mid(1));
    }

    void registry()
    {
        QFETCH(QString, language);
        QFETCH(QString, localeDir);
        QFETCH(QString, accepted);
        QFETCH(QStringList, expected);
        QString error;
        const Registry translated = readRegistry(language, localeDir, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The catalogue was really used.
        QVERIFY(translated.units.size() == english.units.size());
        // Translated synonyms change the keys. Equal maps would mean that the child ran in
        // English, and then the comparison would prove nothing.
        QVERIFY(translated.owners != english.owners);

        const QSet<QString> acceptedKeys = readAccepted(accepted);
        QSet<QString> used;
        const QStringList problems = registryProblems(english, translated, acceptedKeys, &used);
        // An accepted key that is no longer needed is reported for information and does not fail
        // the test.
        for (const QString &key : acceptedKeys - used)
            qInfo("%s: \"%s\" is accepted but finds the unit it finds in English",
                  qPrintable(language), qPrintable(key));
        QVERIFY2(problems == expected, qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    // Handled before QtTest sees the arguments, which it would not understand. The child needs no
    // application object.
    if (argc == 3 && std::strcmp(argv[1], "--dump") == 0) {
        // The locale from the environment and the directory of the catalogues must be set before
        // dumpRegistry builds the registry, whose texts would otherwise be looked up without them.
        std::setlocale(LC_ALL, "");
        bindtextdomain("tavrim5", argv[2]);
        return dumpRegistry();
    }
    QCoreApplication app(argc, argv);
    TestCatalogues test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_catalogues.moc"
