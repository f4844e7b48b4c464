#include "units/builders_p.h"
#include "units/categorybuilder_p.h"
#include "units/currency_p.h"

#include "support/qtcompat_p.h"
#include "translation/languagedata_p.h"

#include <Tavrim/converter.h>

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <cstring>
#include <utility>

namespace Tavrim
{

namespace
{

/// One currency as the catalogue lists it.
struct CurrencyRow {
    UnitId id;
    const char *code; // the symbol; never translated
    // Units per euro: the euro's 1, a rate fixed by law, or NaN for a
    // floating currency, whose rate the feed gives.
    double perEuro;
    // The euro is the one Default row, in keeping with its multiplier of 1. The US dollar, the
    // yen, the pound sterling and the Canadian dollar are Common.
    Registration registration;
    // Used as a lookup key only; the unit's symbol is the code. It must not be null, because the
    // loop reads its first character to see whether there is a sign.
    const char *sign; // "" for none
    // Adds the country's name to the lookup keys, so that "Japan" leads to the yen.
    QLocale::Country country; // AnyCountry for none (the euro)
    // The English source of the translated name, and at the same time a part of the regular
    // synonym context. Rewording it changes both catalogue lookups.
    const char *description;
    // Translated as one text, semicolons included. The words need not be unique: "franc;francs"
    // stands in four rows, which only their other keys, such as code and name, tell apart.
    const char *synonyms;
    // For amounts that are not whole. It has to be filled in even where it equals the plural,
    // since the fallback that UnitRow has for an empty real form is not applied here.
    const char *real;
    const char *singular;
    // Differs from the real form only for the litas: "%1 litai" here, "%1 litas" there.
    const char *plural;
};

// Synonym contexts that do not follow "<code> <description> - unit synonyms
// for matching user input". They are catalogue keys, so they stay as they are.
const std::pair<UnitId, const char *> irregularSynonymContexts[] = {
    {Huf, "HUF hungarian Forint - unit synonyms for matching user input"},
    {Nok, "Norwegian Krone - unit synonyms for matching user input"},
    {Cad, "Canadian Dollar - unit synonyms for matching user input"},
    {Cny, "Chinese Yuan - unit synonyms for matching user input"},
    {Hkd, "Hong Kong Dollar - unit synonyms for matching user input"},
    {Zar, "South African Rand - unit synonyms for matching user input"},
    {Isk, "Icelandic Krona - unit synonyms for matching user input"},
};

// Gives the catalogue context for a currency's synonyms: the listed one if its id is irregular,
// otherwise one composed from code and description. Usd yields "USD United States Dollar - unit
// synonyms for matching user input". Huf needs its entry because the key is spelled with a small
// h, which the composed text would not match.
QByteArray synonymContext(const CurrencyRow &row)
{
    for (const auto &irregular : irregularSynonymContexts) {
        if (irregular.first == row.id)
            return irregular.second;
    }
    // The composed text belongs to the returned byte array, so a pointer from constData() is good
    // only as long as that array lives. The loop below uses it within a single expression.
    return QByteArray(row.code) + ' ' + row.description
        + " - unit synonyms for matching user input";
}

// The loop uses the result twice, as the unit's description and as its last lookup key, so users
// can type the name just as they see it.
QString currencyName(const char *description)
{
    return arenaString(translateContextText(translationDomain, "currency name", description));
}

// The country's names as keys: the English one, then CLDR's in the
// language of the messages where it differs ("Austria;Österreich").
QString countryKeys(QLocale::Country country, const LanguageData *language)
{
    const QString english = QLocale::countryToString(country);
    QString keys = english;
    if (language) {
        const QByteArray code = countryCode(country).toLatin1();
        for (const QString &name : language->countryNames(code.constData())) {
            if (name != english)
                keys += QLatin1Char(';') + name;
        }
    }
    return keys;
}

} // namespace

UnitCategory buildCurrencyCategory()
{
    const QString name = makeText(translationDomain, "Currency").toString();
    const QString description = makeText(translationDomain, "From ECB").toString();
    // Codes are not translated, so there is no symbol context.
    CategoryBuilder currencies(new CurrencyCategoryPrivate(CurrencyCategory, name, description),
                               {nullptr, "%1 value, %2 unit symbol (currency)"});

    const double noRate = qSNaN();
    using C = QLocale;
    // In registration order: Ils is registered between Huf and Ltl, Isk last.
    const CurrencyRow rows[] = {
        {Eur, "EUR", 1, Default, "€", C::AnyCountry, "Euro", "euro;euros",
         "%1 euros", "%1 euro", "%1 euros"},
        // The euro-area legacy currencies at their conversion rates, units per
        // euro to six significant figures as the Council fixed them, each
        // from the date in brackets: Council Regulation (EC) No 2866/98 for
        // the first eleven [1999-01-01], amended for GRD by (EC) No 1478/2000
        // [2001-01-01], SIT by (EC) No 1086/2006 [2007-01-01], CYP and MTL by
        // (EC) No 1135/2007 and No 1134/2007 [2008-01-01], SKK by (EC) No
        // 694/2008 [2009-01-01], EEK by (EU) No 671/2010 [2011-01-01], LVL by
        // (EU) No 870/2013 [2014-01-01], LTL by (EU) No 851/2014 [2015-01-01],
        // HRK by (EU) 2022/1208 [2023-01-01] and BGN by (EU) 2025/1407
        // [2026-01-01]. They convert by dividing by the rate, as Regulation
        // (EC) No 1103/97 Art. 4 requires: never by an inverse rate.
        {Ats, "ATS", 13.7603, Plain, "", C::Austria, "Austrian Schilling",
         "schilling;schillings", "%1 schillings", "%1 schilling", "%1 schillings"},
        {Bef, "BEF", 40.3399, Plain, "", C::Belgium, "Belgian Franc", "franc;francs",
         "%1 Belgian francs", "%1 Belgian franc", "%1 Belgian francs"},
        {Nlg, "NLG", 2.20371, Plain, "", C::Netherlands, "Netherlands Guilder",
         "guilder;guilders", "%1 guilders", "%1 guilder", "%1 guilders"},
        {Fim, "FIM", 5.94573, Plain, "", C::Finland, "Finnish Markka", "markka;markkas;markkaa",
         "%1 markkas", "%1 markka", "%1 markkas"},
        {Frf, "FRF", 6.55957, Plain, "", C::France, "French Franc", "franc;francs",
         "%1 French francs", "%1 French franc", "%1 French francs"},
        {Dem, "DEM", 1.95583, Plain, "", C::Germany, "German Mark", "mark;marks",
         "%1 marks", "%1 mark", "%1 marks"},
        {Iep, "IEP", 0.787564, Plain, "", C::Ireland, "Irish Pound", "Irish pound;Irish pounds",
         "%1 Irish pounds", "%1 Irish pound", "%1 Irish pounds"},
        {Itl, "ITL", 1936.27, Plain, "", C::Italy, "Italian Lira", "lira;liras",
         "%1 Italian lira", "%1 Italian lira", "%1 Italian lira"},
        {Luf, "LUF", 40.3399, Plain, "", C::Luxembourg, "Luxembourgish Franc", "franc;francs",
         "%1 Luxembourgish francs", "%1 Luxembourgish franc", "%1 Luxembourgish francs"},
        {Pte, "PTE", 200.482, Plain, "", C::Portugal, "Portuguese Escudo", "escudo;escudos",
         "%1 escudos", "%1 escudo", "%1 escudos"},
        {Esp, "ESP", 166.386, Plain, "", C::Spain, "Spanish Peseta", "peseta;pesetas",
         "%1 pesetas", "%1 peseta", "%1 pesetas"},
        {Grd, "GRD", 340.750, Plain, "", C::Greece, "Greek Drachma", "drachma;drachmas",
         "%1 drachmas", "%1 drachma", "%1 drachmas"},
        {Sit, "SIT", 239.640, Plain, "", C::Slovenia, "Slovenian Tolar", "tolar;tolars;tolarjev",
         "%1 tolars", "%1 tolar", "%1 tolars"},
        {Cyp, "CYP", 0.585274, Plain, "", C::Cyprus, "Cypriot Pound", "Cypriot pound;Cypriot pounds",
         "%1 Cypriot pounds", "%1 Cypriot pound", "%1 Cypriot pounds"},
        {Mtl, "MTL", 0.429300, Plain, "", C::Malta, "Maltese Lira", "Maltese lira",
         "%1 Maltese lira", "%1 Maltese lira", "%1 Maltese lira"},
        {Skk, "SKK", 30.1260, Plain, "", C::Slovakia, "Slovak Koruna",
         "koruna;korunas;koruny;korun", "%1 Slovak korunas", "%1 Slovak koruna",
         "%1 Slovak korunas"},
        // Floating currencies, and the later euro-area currencies where they
        // fall in registration order.
        {Usd, "USD", noRate, Common, "$", C::UnitedStates, "United States Dollar",
         "dollar;dollars", "%1 United States dollars", "%1 United States dollar",
         "%1 United States dollars"},
        {Jpy, "JPY", noRate, Common, "¥", C::Japan, "Japanese Yen", "yen",
         "%1 yen", "%1 yen", "%1 yen"},
        {Bgn, "BGN", 1.95583, Plain, "", C::Bulgaria, "Bulgarian Lev", "lev;leva",
         "%1 leva", "%1 lev", "%1 leva"},
        {Czk, "CZK", noRate, Plain, "", C::CzechRepublic, "Czech Koruna", "koruna;korunas",
         "%1 Czech korunas", "%1 Czech koruna", "%1 Czech korunas"},
        {Dkk, "DKK", noRate, Plain, "", C::Denmark, "Danish Krone", "Danish krone;Danish kroner",
         "%1 Danish kroner", "%1 Danish krone", "%1 Danish kroner"},
        {Eek, "EEK", 15.6466, Plain, "", C::Estonia, "Estonian Kroon", "kroon;kroons;krooni",
         "%1 kroons", "%1 kroon", "%1 kroons"},
        {Gbp, "GBP", noRate, Common, "£", C::UnitedKingdom, "British Pound",
         "pound;pounds;pound sterling;pounds sterling", "%1 pounds sterling",
         "%1 pound sterling", "%1 pounds sterling"},
        {Huf, "HUF", noRate, Plain, "", C::Hungary, "Hungarian Forint", "forint",
         "%1 forint", "%1 forint", "%1 forint"},
        {Ils, "ILS", noRate, Plain, "", C::Israel, "Israeli New Shekel",
         "shekel;shekels;sheqel;sheqels;sheqalim", "%1 shekels", "%1 shekel", "%1 shekels"},
        {Ltl, "LTL", 3.45280, Plain, "", C::Lithuania, "Lithuanian Litas", "litas;litai;litu",
         "%1 litas", "%1 litas", "%1 litai"},
        {Lvl, "LVL", 0.702804, Plain, "", C::Latvia, "Latvian Lats", "lats;lati",
         "%1 lati", "%1 lats", "%1 lati"},
        {Pln, "PLN", noRate, Plain, "", C::Poland, "Polish Zloty", "zloty;zlotys;zloties",
         "%1 zlotys", "%1 zloty", "%1 zlotys"},
        {Ron, "RON", noRate, Plain, "", C::Romania, "Romanian Leu", "leu;lei",
         "%1 lei", "%1 leu", "%1 lei"},
        {Sek, "SEK", noRate, Plain, "", C::Sweden, "Swedish Krona", "krona;kronor",
         "%1 kronor", "%1 krona", "%1 kronor"},
        {Chf, "CHF", noRate, Plain, "", C::Switzerland, "Swiss Franc", "franc;francs",
         "%1 Swiss francs", "%1 Swiss franc", "%1 Swiss francs"},
        {Nok, "NOK", noRate, Plain, "", C::Norway, "Norwegian Krone",
         "Norwegian krone;Norwegian kroner", "%1 Norwegian kroner", "%1 Norwegian krone",
         "%1 Norwegian kroner"},
        {Hrk, "HRK", 7.53450, Plain, "", C::Croatia, "Croatian Kuna", "kuna;kune",
         "%1 kune", "%1 kuna", "%1 kune"},
        {Rub, "RUB", noRate, Plain, "", C::RussianFederation, "Russian Ruble",
         "ruble;rubles;rouble;roubles", "%1 rubles", "%1 ruble", "%1 rubles"},
        {Try, "TRY", noRate, Plain, "", C::Turkey, "Turkish Lira", "lira",
         "%1 Turkish lira", "%1 Turkish lira", "%1 Turkish lira"},
        {Aud, "AUD", noRate, Plain, "", C::Australia, "Australian Dollar",
         "Australian dollar;Australian dollars", "%1 Australian dollars",
         "%1 Australian dollar", "%1 Australian dollars"},
        {Brl, "BRL", noRate, Plain, "", C::Brazil, "Brazilian Real", "real;reais",
         "%1 reais", "%1 real", "%1 reais"},
        {Cad, "CAD", noRate, Common, "", C::Canada, "Canadian Dollar",
         "Canadian dollar;Canadian dollars", "%1 Canadian dollars", "%1 Canadian dollar",
         "%1 Canadian dollars"},
        {Cny, "CNY", noRate, Plain, "", C::China, "Chinese Yuan", "yuan",
         "%1 yuan", "%1 yuan", "%1 yuan"},
        {Hkd, "HKD", noRate, Plain, "", C::HongKong, "Hong Kong Dollar",
         "Hong Kong dollar;Hong Kong dollars", "%1 Hong Kong dollars", "%1 Hong Kong dollar",
         "%1 Hong Kong dollars"},
        {Idr, "IDR", noRate, Plain, "", C::Indonesia, "Indonesian Rupiah", "rupiah;rupiahs",
         "%1 rupiahs", "%1 rupiah", "%1 rupiahs"},
        {Inr, "INR", noRate, Plain, "", C::India, "Indian Rupee", "rupee;rupees",
         "%1 rupees", "%1 rupee", "%1 rupees"},
        {Krw, "KRW", noRate, Plain, "", C::SouthKorea, "Korean Won", "won",
         "%1 won", "%1 won", "%1 won"},
        {Mxn, "MXN", noRate, Plain, "", C::Mexico, "Mexican Peso", "Mexican peso;Mexican pesos",
         "%1 Mexican pesos", "%1 Mexican peso", "%1 Mexican pesos"},
        {Myr, "MYR", noRate, Plain, "", C::Malaysia, "Malaysian Ringgit", "ringgit;ringgits",
         "%1 ringgit", "%1 ringgit", "%1 ringgit"},
        {Nzd, "NZD", noRate, Plain, "", C::NewZealand, "New Zealand Dollar",
         "New Zealand dollar;New Zealand dollars", "%1 New Zealand dollars",
         "%1 New Zealand dollar", "%1 New Zealand dollars"},
        {Php, "PHP", noRate, Plain, "", C::Philippines, "Philippine Peso",
         "Philippine peso;Philippine pesos", "%1 Philippine pesos", "%1 Philippine peso",
         "%1 Philippine pesos"},
        {Sgd, "SGD", noRate, Plain, "", C::Singapore, "Singapore Dollar",
         "Singapore dollar;Singapore dollars", "%1 Singapore dollars", "%1 Singapore dollar",
         "%1 Singapore dollars"},
        {Thb, "THB", noRate, Plain, "", C::Thailand, "Thai Baht", "baht",
         "%1 baht", "%1 baht", "%1 baht"},
        {Zar, "ZAR", noRate, Plain, "", C::SouthAfrica, "South African Rand", "rand",
         "%1 rand", "%1 rand", "%1 rand"},
        {Isk, "ISK", noRate, Plain, "", C::Iceland, "Icelandic Krona",
         "Icelandic krona;Icelandic crown", "%1 Icelandic kronar", "%1 Icelandic krona",
         "%1 Icelandic kronar"},
    };

    // Country names are taken in the language of the registry's names.
    const LanguageData *language = currentLanguageData(translationDomain);
    for (const CurrencyRow &row : rows) {
        const QString currency = currencyName(row.description);
        const QString code = arenaString(row.code);
        // Found by the synonyms, the code, the sign, the country and the
        // name, ";"-separated; an empty piece is skipped when the unit is
        // registered.
        QString keys = CategoryBuilder::synonyms(row.synonyms, synonymContext(row).constData())
            + QLatin1Char(';') + code;
        if (*row.sign)
            keys += QLatin1Char(';') + QString::fromUtf8(row.sign);
        if (row.country != QLocale::AnyCountry)
            keys += QLatin1Char(';') + countryKeys(row.country, language);
        keys += QLatin1Char(';') + currency;
        // The real form is usually the plural one: one text serves both.
        const QByteArray realText = arenaLiteral(row.real);
        const TranslatableText real = CategoryBuilder::realString(realText);
        const TranslatableText integer = CategoryBuilder::integerString(
            arenaLiteral(row.singular),
            std::strcmp(row.plural, row.real) == 0 ? realText : arenaLiteral(row.plural));

        const bool fixed = row.id != Eur && !std::isnan(row.perEuro);
        currencies.add(fixed ? new FixedRateCurrencyPrivate(row.id, row.perEuro, code, currency,
                                                            arenaString(keys),
                                                            currencies.symbolString(), real, integer)
                             : new UnitPrivate(CurrencyCategory, row.id, 1 / row.perEuro, code,
                                               currency, arenaString(keys),
                                               currencies.symbolString(), real, integer),
                       row.registration);
    }
    return currencies.category();
}

bool isFixedRate(const UnitPrivate *unit)
{
    return dynamic_cast<const FixedRateCurrencyPrivate *>(unit) != nullptr;
}

RateTable &currencyRateTable()
{
    // The registry's currency category is the one buildCurrencyCategory()
    // makes, a CurrencyCategoryPrivate.
    const UnitCategory category = Converter().category(CurrencyCategory);
    return static_cast<CurrencyCategoryPrivate *>(UnitCategoryPrivate::get(category))->rates;
}

} // namespace Tavrim
