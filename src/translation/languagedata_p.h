#ifndef TAVRIM_LANGUAGEDATA_P_H
#define TAVRIM_LANGUAGEDATA_P_H

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <memory>

namespace Tavrim
{

/**
 * What the Unicode CLDR data, through ICU, says of the language a catalogue
 * is written in: its plural rule for fractions and its names of countries.
 * Made once per language on first use and kept for the process, so that a
 * message's language costs a pointer once it is known.
 */
class LanguageData
{
public:
    /// The data of a language as a catalogue's "Language:" names it ("fr",
    /// "pt_BR"); never null. Safe to call from any thread.
    static const LanguageData *of(const QByteArray &name);

    ~LanguageData();
    LanguageData(const LanguageData &) = delete;
    LanguageData &operator=(const LanguageData &) = delete;

    QByteArray name() const { return m_name; }

    /// Whether the language's plural rule puts the number, as printed in C
    /// digits ("1.5", "-0.50", "2.5e+03"), in the category "one": French
    /// and Brazilian Portuguese 0,5 and 1,5, where English, German,
    /// Russian and Polish put every fraction in another.
    bool isOne(QStringView number) const
    {
        // Inline, for the common answer: printing a fraction in a language
        // whose rule makes none "one" costs a load.
        return m_rules.load(std::memory_order_acquire) != NoFractionIsOne && askIsOne(number);
    }

    /// The country or region of an ISO 3166 code ("AT") in the language,
    /// as CLDR names it ("Österreich"), then its short name where CLDR has
    /// one ("Sonderverwaltungsregion Hongkong", "Hongkong"); none where
    /// CLDR has no name.
    QStringList countryNames(const char *code) const;

private:
    explicit LanguageData(const QByteArray &name);
    /// The rules, made at the first fraction: a process that prints none,
    /// or builds its registry in the language only, loads no plural data.
    void makeRules() const;
    bool askIsOne(QStringView number) const;

    struct Icu;
    QByteArray m_name;
    std::unique_ptr<Icu> m_icu;
    // ICU says nothing of display names used by several threads at once;
    // registries are built one country at a time.
    mutable QMutex m_namesLock;
    /// What the rule says of fractions, once made. NoFractionIsOne is the
    /// common case, decided once, which spares asking ICU for each number.
    enum Rules { NotMade, NoFractionIsOne, FractionsMayBeOne };
    mutable std::atomic<int> m_rules{NotMade};
};

} // namespace Tavrim

#endif
