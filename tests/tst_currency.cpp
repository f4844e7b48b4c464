#include "cataloguecheck.h"

#include "translation/translatabletext_p.h"
#include "core/unit_p.h"
#include "units/currency_p.h"

#include <Tavrim/converter.h>

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QtTest>

using namespace Tavrim;
using namespace CatalogueCheck;

namespace
{

// NaN is unequal even to itself, so the slots below test for it with qIsNaN and never with ==.
const double noRate = qQNaN();
using C = QLocale;

struct Currency {
    UnitId id;
    const char *code;
    double perEuro; // 1 for the euro, the legal rate of a fixed one, NaN for a floating one
    // Default marks the euro, the category's default unit. The Common rows, together with it, form
    // the list that category() expects from mostCommonUnits().
    Registration registration;
    const char *sign; // "" for none
    QLocale::Country country; // AnyCountry for none
    const char *description;
    // Lookup keys separated by semicolons. The whole string is also one translatable message, so
    // texts() looks for it unsplit.
    const char *synonyms;
    // Pattern for fractional amounts, with %1 standing for the number. It can match either of the
    // other two: 1.5 prints as "1.5 litas" like the singular, but as "1.5 lati" like the plural.
    const char *real;
    const char *singular;
    const char *plural;
    // Set where the context departs from the usual form, as for HUF with its small "hungarian" or
    // NOK without its code. Rows that leave it out get nullptr from this initializer.
    const char *synonymContext = nullptr; // nullptr: "<code> <description> - unit synonyms ..."
};

// In registration order.
const Currency currencies[] = {
    {Eur, "EUR", 1, Default, "€", C::AnyCountry, "Euro", "euro;euros", "%1 euros", "%1 euro", "%1 euros"},
    {Ats, "ATS", 13.7603, Plain, "", C::Austria, "Austrian Schilling", "schilling;schillings", "%1 schillings", "%1 schilling", "%1 schillings"},
    {Bef, "BEF", 40.3399, Plain, "", C::Belgium, "Belgian Franc", "franc;francs", "%1 Belgian francs", "%1 Belgian franc", "%1 Belgian francs"},
    {Nlg, "NLG", 2.20371, Plain, "", C::Netherlands, "Netherlands Guilder", "guilder;guilders", "%1 guilders", "%1 guilder", "%1 guilders"},
    {Fim, "FIM", 5.94573, Plain, "", C::Finland, "Finnish Markka", "markka;markkas;markkaa", "%1 markkas", "%1 markka", "%1 markkas"},
    {Frf, "FRF", 6.55957, Plain, "", C::France, "French Franc", "franc;francs", "%1 French francs", "%1 French franc", "%1 French francs"},
    {Dem, "DEM", 1.95583, Plain, "", C::Germany, "German Mark", "mark;marks", "%1 marks", "%1 mark", "%1 marks"},
    {Iep, "IEP", 0.787564, Plain, "", C::Ireland, "Irish Pound", "Irish pound;Irish pounds", "%1 Irish pounds", "%1 Irish pound", "%1 Irish pounds"},
    {Itl, "ITL", 1936.27, Plain, "", C::Italy, "Italian Lira", "lira;liras", "%1 Italian lira", "%1 Italian lira", "%1 Italian lira"},
    {Luf, "LUF", 40.3399, Plain, "", C::Luxembourg, "Luxembourgish Franc", "franc;francs", "%1 Luxembourgish francs", "%1 Luxembourgish franc", "%1 Luxembourgish francs"},
    {Pte, "PTE", 200.482, Plain, "", C::Portugal, "Portuguese Escudo", "escudo;escudos", "%1 escudos", "%1 escudo", "%1 escudos"},
    {Esp, "ESP", 166.386, Plain, "", C::Spain, "Spanish Peseta", "peseta;pesetas", "%1 pesetas", "%1 peseta", "%1 pesetas"},
    {Grd, "GRD", 340.750, Plain, "", C::Greece, "Greek Drachma", "drachma;drachmas", "%1 drachmas", "%1 drachma", "%1 drachmas"},
    {Sit, "SIT", 239.640, Plain, "", C::Slovenia, "Slovenian Tolar", "tolar;tolars;tolarjev", "%1 tolars", "%1 tolar", "%1 tolars"},
    {Cyp, "CYP", 0.585274, Plain, "", C::Cyprus, "Cypriot Pound", "Cypriot pound;Cypriot pounds", "%1 Cypriot pounds", "%1 Cypriot pound", "%1 Cypriot pounds"},
    {Mtl, "MTL", 0.429300, Plain, "", C::Malta, "Maltese Lira", "Maltese lira", "%1 Maltese lira", "%1 Maltese lira", "%1 Maltese lira"},
    {Skk, "SKK", 30.1260, Plain, "", C::Slovakia, "Slovak Koruna", "koruna;korunas;koruny;korun", "%1 Slovak korunas", "%1 Slovak koruna", "%1 Slovak korunas"},
    {Usd, "USD", noRate, Common, "$", C::UnitedStates, "United States Dollar", "dollar;dollars", "%1 United States dollars", "%1 United States dollar", "%1 United States dollars"},
    {Jpy, "JPY", noRate, Common, "¥", C::Japan, "Japanese Yen", "yen", "%1 yen", "%1 yen", "%1 yen"},
    {Bgn, "BGN", 1.95583, Plain, "", C::Bulgaria, "Bulgarian Lev", "lev;leva", "%1 leva", "%1 lev", "%1 leva"},
    {Czk, "CZK", noRate, Plain, "", C::CzechRepublic, "Czech Koruna", "koruna;korunas", "%1 Czech korunas", "%1 Czech koruna", "%1 Czech korunas"},
    {Dkk, "DKK", noRate, Plain, "", C::Denmark, "Danish Krone", "Danish krone;Danish kroner", "%1 Danish kroner", "%1 Danish krone", "%1 Danish kroner"},
    {Eek, "EEK", 15.6466, Plain, "", C::Estonia, "Estonian Kroon", "kroon;kroons;krooni", "%1 kroons", "%1 kroon", "%1 kroons"},
    {Gbp, "GBP", noRate, Common, "£", C::UnitedKingdom, "British Pound", "pound;pounds;pound sterling;pounds sterling", "%1 pounds sterling", "%1 pound sterling", "%1 pounds sterling"},
    {Huf, "HUF", noRate, Plain, "", C::Hungary, "Hungarian Forint", "forint", "%1 forint", "%1 forint", "%1 forint", "HUF hungarian Forint - unit synonyms for matching user input"},
    {Ils, "ILS", noRate, Plain, "", C::Israel, "Israeli New Shekel", "shekel;shekels;sheqel;sheqels;sheqalim", "%1 shekels", "%1 shekel", "%1 shekels"},
    {Ltl, "LTL", 3.45280, Plain, "", C::Lithuania, "Lithuanian Litas", "litas;litai;litu", "%1 litas", "%1 litas", "%1 litai"},
    {Lvl, "LVL", 0.702804, Plain, "", C::Latvia, "Latvian Lats", "lats;lati", "%1 lati", "%1 lats", "%1 lati"},
    {Pln, "PLN", noRate, Plain, "", C::Poland, "Polish Zloty", "zloty;zlotys;zloties", "%1 zlotys", "%1 zloty", "%1 zlotys"},
    {Ron, "RON", noRate, Plain, "", C::Romania, "Romanian Leu", "leu;lei", "%1 lei", "%1 leu", "%1 lei"},
    {Sek, "SEK", noRate, Plain, "", C::Sweden, "Swedish Krona", "krona;kronor", "%1 kronor", "%1 krona", "%1 kronor"},
    {Chf, "CHF", noRate, Plain, "", C::Switzerland, "Swiss Franc", "franc;francs", "%1 Swiss francs", "%1 Swiss franc", "%1 Swiss francs"},
    {Nok, "NOK", noRate, Plain, "", C::Norway, "Norwegian Krone", "Norwegian krone;Norwegian kroner", "%1 Norwegian kroner", "%1 Norwegian krone", "%1 Norwegian kroner", "Norwegian Krone - unit synonyms for matching user input"},
    {Hrk, "HRK", 7.53450, Plain, "", C::Croatia, "Croatian Kuna", "kuna;kune", "%1 kune", "%1 kuna", "%1 kune"},
    {Rub, "RUB", noRate, Plain, "", C::RussianFederation, "Russian Ruble", "ruble;rubles;rouble;roubles", "%1 rubles", "%1 ruble", "%1 rubles"},
    {Try, "TRY", noRate, Plain, "", C::Turkey, "Turkish Lira", "lira", "%1 Turkish lira", "%1 Turkish lira", "%1 Turkish lira"},
    {Aud, "AUD", noRate, Plain, "", C::Australia, "Australian Dollar", "Australian dollar;Australian dollars", "%1 Australian dollars", "%1 Australian dollar", "%1 Australian dollars"},
    {Brl, "BRL", noRate, Plain, "", C::Brazil, "Brazilian Real", "real;reais", "%1 reais", "%1 real", "%1 reais"},
    {Cad, "CAD", noRate, Common, "", C::Canada, "Canadian Dollar", "Canadian dollar;Canadian dollars", "%1 Canadian dollars", "%1 Canadian dollar", "%1 Canadian dollars", "Canadian Dollar - unit synonyms for matching user input"},
    {Cny, "CNY", noRate, Plain, "", C::China, "Chinese Yuan", "yuan", "%1 yuan", "%1 yuan", "%1 yuan", "Chinese Yuan - unit synonyms for matching user input"},
    {Hkd, "HKD", noRate, Plain, "", C::HongKong, "Hong Kong Dollar", "Hong Kong dollar;Hong Kong dollars", "%1 Hong Kong dollars", "%1 Hong Kong dollar", "%1 Hong Kong dollars", "Hong Kong Dollar - unit synonyms for matching user input"},
    {Idr, "IDR", noRate, Plain, "", C::Indonesia, "Indonesian Rupiah", "rupiah;rupiahs", "%1 rupiahs", "%1 rupiah", "%1 rupiahs"},
    {Inr, "INR", noRate, Plain, "", C::India, "Indian Rupee", "rupee;rupees", "%1 rupees", "%1 rupee", "%1 rupees"},
    {Krw, "KRW", noRate, Plain, "", C::SouthKorea, "Korean Won", "won", "%1 won", "%1 won", "%1 won"},
    {Mxn, "MXN", noRate, Plain, "", C::Mexico, "Mexican Peso", "Mexican peso;Mexican pesos", "%1 Mexican pesos", "%1 Mexican peso", "%1 Mexican pesos"},
    {Myr, "MYR", noRate, Plain, "", C::Malaysia, "Malaysian Ringgit", "ringgit;ringgits", "%1 ringgit", "%1 ringgit", "%1 ringgit"},
    {Nzd, "NZD", noRate, Plain, "", C::NewZealand, "New Zealand Dollar", "New Zealand dollar;New Zealand dollars", "%1 New Zealand dollars", "%1 New Zealand dollar", "%1 New Zealand dollars"},
    {Php, "PHP", noRate, Plain, "", C::Philippines, "Philippine Peso", "Philippine peso;Philippine pesos", "%1 Philippine pesos", "%1 Philippine peso", "%1 Philippine pesos"},
    {Sgd, "SGD", noRate, Plain, "", C::Singapore, "Singapore Dollar", "Singapore dollar;Singapore dollars", "%1 Singapore dollars", "%1 Singapore dollar", "%1 Singapore dollars"},
    {Thb, "THB", noRate, Plain, "", C::Thailand, "Thai Baht", "baht", "%1 baht", "%1 baht", "%1 baht"},
    {Zar, "ZAR", noRate, Plain, "", C::SouthAfrica, "South African Rand", "rand", "%1 rand", "%1 rand", "%1 rand", "South African Rand - unit synonyms for matching user input"},
    {Isk, "ISK", noRate, Plain, "", C::Iceland, "Icelandic Krona", "Icelandic krona;Icelandic crown", "%1 Icelandic kronar", "%1 Icelandic krona", "%1 Icelandic kronar", "Icelandic Krona - unit synonyms for matching user input"},
};

// The match string as the currency's pieces make it, with nothing of the
// currency translated: synonyms, code, sign, country, name.
QString matchString(const Currency &c)
{
    // The synonyms go in as one piece that already contains semicolons, so the final join gives a
    // flat list. DEM, which has no sign, becomes "mark;marks;DEM;Germany;German Mark".
    QStringList pieces{QString::fromUtf8(c.synonyms), QString::fromLatin1(c.code)};
    if (*c.sign)
        pieces.append(QString::fromUtf8(c.sign));
    // The euro has no country. Without this test it would get one more piece, and its match string
    // would no longer agree with the five keys counted in category().
    if (c.country != QLocale::AnyCountry)
        pieces.append(QLocale::countryToString(c.country));
    pieces.append(QString::fromUtf8(c.description));
    return pieces.join(QLatin1Char(';'));
}

// Builds the context under which the synonyms are recorded, unless the row brings its own. For DEM
// this is "DEM German Mark - unit synonyms for matching user input".
QByteArray synonymContext(const Currency &c)
{
    return c.synonymContext ? QByteArray(c.synonymContext)
                            : QByteArray(c.code) + ' ' + c.description
            + " - unit synonyms for matching user input";
}

// Makes a temporary Converter on each call, so the category returned has to remain usable after
// that Converter is gone. The first call, from initTestCase, is also what triggers the building of
// the registry.
UnitCategory currency()
{
    return Converter().category(CurrencyCategory);
}

} // namespace

class TestCurrency : public QObject
{
    Q_OBJECT

    QVector<CatalogueMessage> m_messages; // those made while the registry was built

private slots:
    void initTestCase()
    {
        // Must precede currency(). Messages made before the recording starts would be absent from
        // the list, and texts() would fail.
        startRecordingMessages();
        const UnitCategory category = currency();
        // Copied right after the build, so messages that later slots may cause do not get into the
        // list.
        m_messages = recordedMessages();
        QVERIFY(!category.isNull());

        // The private category is reached through its default unit. dynamic_cast gives a null
        // pointer if it is of another type, so the check of d must come before the access to
        // rates.
        const auto *d = dynamic_cast<const CurrencyCategoryPrivate *>(
            UnitPrivate::get(category.defaultUnit())->category);
        QVERIFY(d);
        // Building the category must not load any rates. The NaN results expected in catalogue()
        // and withoutRate() depend on this.
        QVERIFY(!d->rates.initialized);
    }

    void catalogue()
    {
        QVector<QByteArray> keys; // storage for the expected rows' synonyms
        for (const Currency &c : currencies)
            keys.append(matchString(c).toUtf8());
        QVector<ExpectedUnit> expected;
        for (int i = 0; i < keys.size(); ++i) {
            const Currency &c = currencies[i];
            // Fixed rates divide, and are checked against the law in legalRates().
            expected.append({c.id, c.code, 1 / c.perEuro, c.registration, c.description,
                             keys.at(i).constData(), c.real, c.singular, c.plural, c.id == Eur});
        }
        verifyCategory(CurrencyCategory, expected);
        if (QTest::currentTestFailed())
            return;

        const UnitCategory category = currency();
        for (const Currency &c : currencies) {
            const Unit unit = category.unit(c.id);
            QCOMPARE(UnitPrivate::get(unit)->matchString, matchString(c));
            QCOMPARE(isFixedRate(UnitPrivate::get(unit)), c.id != Eur && !qIsNaN(c.perEuro));
            if (qIsNaN(c.perEuro)) {
                QVERIFY2(qIsNaN(unit.toDefault(1)), c.code);
                QVERIFY2(qIsNaN(unit.fromDefault(1)), c.code);
            }
        }
    }

    void texts()
    {
        // Looks for an exact match of context and text, with the third field of the message empty.
        auto made = [this](const QByteArray &context, const QByteArray &text) {
            return m_messages.contains({context, text, QByteArray()});
        };
        QVERIFY(made(QByteArray(), "Currency"));
        QVERIFY(made(QByteArray(), "From ECB"));
        QVERIFY(made("%1 value, %2 unit symbol (currency)", "%1 %2"));
        for (const Currency &c : currencies) {
            // The currency code serves as the failure message, which shows the row that broke the
            // loop.
            QVERIFY2(made(synonymContext(c), c.synonyms), c.code);
            QVERIFY2(made("currency name", c.description), c.code);
            // Codes are not translatable.
            for (const CatalogueMessage &m : qAsConst(m_messages))
                QVERIFY2(m.text != c.code, c.code);
        }
    }

    void category()
    {
        const UnitCategory category = currency();
        QCOMPARE(category.name(), QStringLiteral("Currency"));
        QCOMPARE(category.description(), QStringLiteral("From ECB"));
        QCOMPARE(category.defaultUnit().id(), Eur);
        QList<UnitId> common;
        for (const Unit &unit : category.mostCommonUnits())
            common.append(unit.id());
        // The order is that of registration, with the euro first. The extra parentheses keep the
        // macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(common, (QList<UnitId>{Eur, Usd, Jpy, Gbp, Cad}));

        // Five keys find the euro, none of them a country.
        int euroKeys = 0;
        // The comparison adds 1 for a key that leads to the euro and 0 for any other.
        for (const QString &key : category.allUnits())
            euroKeys += category.unit(key).id() == Eur;
        // The keys are "euro", "euros", "EUR", the euro sign and "Euro", the pieces that
        // matchString() joins for this row.
        QCOMPARE(euroKeys, 5);

        // Currency must be the one category that reports an online table, and each other category
        // must deny it.
        for (const UnitCategory &c : Converter().categories())
            QCOMPARE(c.hasOnlineConversionTable(), c.id() == CurrencyCategory);
    }

    // The conversion rates as the Council fixed them (units per euro, six
    // significant figures) and the day each took effect, from the
    // regulations themselves: (EC) No 2866/98 for the first eleven, amended
    // by (EC) No 1478/2000 (GRD), (EC) No 1086/2006 (SIT), (EC) No 1135/2007
    // (CYP), (EC) No 1134/2007 (MTL), (EC) No 694/2008 (SKK), (EU) No
    // 671/2010 (EEK), (EU) No 870/2013 (LVL), (EU) No 851/2014 (LTL), (EU)
    // 2022/1208 (HRK) and (EU) 2025/1407 (BGN). One euro converts to exactly
    // the figure, an amount to euros by dividing by it (never by an
    // inverse rate: Regulation (EC) No 1103/97 Art. 4).
    void legalRates_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("figure"); // as the regulation writes it
        QTest::addColumn<QDate>("since");
        QTest::newRow("BEF") << int(Bef) << QStringLiteral("40.3399") << QDate(1999, 1, 1);
        QTest::newRow("DEM") << int(Dem) << QStringLiteral("1.95583") << QDate(1999, 1, 1);
        QTest::newRow("ESP") << int(Esp) << QStringLiteral("166.386") << QDate(1999, 1, 1);
        QTest::newRow("FRF") << int(Frf) << QStringLiteral("6.55957") << QDate(1999, 1, 1);
        QTest::newRow("IEP") << int(Iep) << QStringLiteral("0.787564") << QDate(1999, 1, 1);
        QTest::newRow("ITL") << int(Itl) << QStringLiteral("1936.27") << QDate(1999, 1, 1);
        QTest::newRow("LUF") << int(Luf) << QStringLiteral("40.3399") << QDate(1999, 1, 1);
        QTest::newRow("NLG") << int(Nlg) << QStringLiteral("2.20371") << QDate(1999, 1, 1);
        QTest::newRow("ATS") << int(Ats) << QStringLiteral("13.7603") << QDate(1999, 1, 1);
        QTest::newRow("PTE") << int(Pte) << QStringLiteral("200.482") << QDate(1999, 1, 1);
        QTest::newRow("FIM") << int(Fim) << QStringLiteral("5.94573") << QDate(1999, 1, 1);
        QTest::newRow("GRD") << int(Grd) << QStringLiteral("340.750") << QDate(2001, 1, 1);
        QTest::newRow("SIT") << int(Sit) << QStringLiteral("239.640") << QDate(2007, 1, 1);
        QTest::newRow("CYP") << int(Cyp) << QStringLiteral("0.585274") << QDate(2008, 1, 1);
        QTest::newRow("MTL") << int(Mtl) << QStringLiteral("0.429300") << QDate(2008, 1, 1);
        QTest::newRow("SKK") << int(Skk) << QStringLiteral("30.1260") << QDate(2009, 1, 1);
        QTest::newRow("EEK") << int(Eek) << QStringLiteral("15.6466") << QDate(2011, 1, 1);
        QTest::newRow("LVL") << int(Lvl) << QStringLiteral("0.702804") << QDate(2014, 1, 1);
        QTest::newRow("LTL") << int(Ltl) << QStringLiteral("3.45280") << QDate(2015, 1, 1);
        QTest::newRow("HRK") << int(Hrk) << QStringLiteral("7.53450") << QDate(2023, 1, 1);
        QTest::newRow("BGN") << int(Bgn) << QStringLiteral("1.95583") << QDate(2026, 1, 1);
    }

    void legalRates()
    {
        QFETCH(int, unit);
        QFETCH(QString, figure);
        QFETCH(QDate, since);
        const double perEuro = figure.toDouble();
        const Unit currency = Converter().unit(UnitId(unit));
        QVERIFY(isFixedRate(UnitPrivate::get(currency)));
        TAVRIM_COMPARE_EXACT(static_cast<const FixedRateCurrencyPrivate *>(UnitPrivate::get(currency))->perEuro,
                             perEuro);
        TAVRIM_COMPARE_EXACT(Value(1, Eur).convertTo(UnitId(unit)).number(), perEuro);
        TAVRIM_COMPARE_EXACT(Value(1000000, UnitId(unit)).convertTo(Eur).number(), 1000000 / perEuro);
        // Printed to six figures, one euro reads as the regulation's figure.
        QCOMPARE(QString::number(Value(1, Eur).convertTo(UnitId(unit)).number(), 'g', 6).toDouble(), perEuro);
        // The README lists it, with the day it took effect.
        QFile readme(QStringLiteral(TAVRIM_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString row = QStringLiteral("| %1 | %2 | %3 |")
                                .arg(currency.symbol(), figure, since.toString(Qt::ISODate));
        QVERIFY2(QString::fromUtf8(readme.readAll()).contains(row), qPrintable(row));
    }

    void fixedRates_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("expected"); // worked by hand from the legal rates
        QTest::addColumn<double>("within");

        // 1,000,000 / 40.3399 = 24 789.352 48...: 24 789.35 EUR to the cent
        // (a rounded inverse, 0.0247894, gives 24 789.40).
        QTest::newRow("1,000,000 BEF in EUR") << 1e6 << int(Bef) << int(Eur) << 24789.35 << 0.005;
        QTest::newRow("1 EUR in BEF") << 1.0 << int(Eur) << int(Bef) << 40.3399 << 0.0;
        QTest::newRow("1 EUR in IEP") << 1.0 << int(Eur) << int(Iep) << 0.787564 << 0.0;
        QTest::newRow("1 EUR in MTL") << 1.0 << int(Eur) << int(Mtl) << 0.4293 << 0.0;
        // 100 / 1.95583 = 51.129 188...
        QTest::newRow("100 DEM in EUR") << 100.0 << int(Dem) << int(Eur) << 51.129188 << 5e-7;
        QTest::newRow("7.5345 HRK in EUR") << 7.5345 << int(Hrk) << int(Eur) << 1.0 << 0.0;
        // Through the euro: 1000 / 40.3399 = 24.789 352 48; x 1.95583 =
        // 49.578 704 96 - 1.094 945 70 = 48.483 759 26.
        QTest::newRow("1000 BEF in DEM") << 1000.0 << int(Bef) << int(Dem) << 48.4837593 << 5e-7;
        // The lev since 2026: 1.95583 per euro, as the mark was.
        QTest::newRow("1 DEM in BGN") << 1.0 << int(Dem) << int(Bgn) << 1.0 << 1e-15;
        QTest::newRow("15.6466 EEK in EUR") << 15.6466 << int(Eek) << int(Eur) << 1.0 << 0.0;
    }

    void fixedRates()
    {
        QFETCH(double, amount);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, expected);
        QFETCH(double, within);
        const Value result = Value(amount, UnitId(from)).convertTo(UnitId(to));
        QVERIFY(result.isValid());
        QCOMPARE(result.unit().id(), UnitId(to));
        if (within == 0)
            TAVRIM_COMPARE_EXACT(result.number(), expected);
        else
            QVERIFY2(qAbs(result.number() - expected) <= within,
                     qPrintable(QString::number(result.number(), 'g', 17)));
    }

    void toTheDefault()
    {
        const Value euros = currency().convert(Value(100, Dem), QString());
        QCOMPARE(euros.unit().id(), Eur);
        TAVRIM_COMPARE_EXACT(euros.number(), 100 / 1.95583);
    }

    void withoutRate_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");

        QTest::newRow("USD to EUR") << int(Usd) << int(Eur);
        QTest::newRow("EUR to USD") << int(Eur) << int(Usd);
        QTest::newRow("DEM to JPY") << int(Dem) << int(Jpy);
        QTest::newRow("RUB to EUR") << int(Rub) << int(Eur);
    }

    void withoutRate()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const Value result = Value(10, UnitId(from)).convertTo(UnitId(to));
        // A missing rate differs from a refused conversion: the result is not null and keeps the
        // target unit, but its number is NaN and it is therefore not valid.
        QVERIFY(!result.isNull());
        QVERIFY(qIsNaN(result.number()));
        QVERIFY(!result.isValid());
        QCOMPARE(result.unit().id(), UnitId(to));
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");

        // Shared synonyms find the currency registered last.
        QTest::newRow("franc") << "franc" << int(Chf);
        // BEF, FRF, LUF and CHF all list "franc" and "francs", and CHF comes last in the table.
        // Moving a row can thus change the answer here.
        QTest::newRow("francs") << "francs" << int(Chf);
        QTest::newRow("koruna") << "koruna" << int(Czk);
        QTest::newRow("korunas") << "korunas" << int(Czk);
        // Only SKK lists this form, so it still finds the Slovak currency although CZK has taken
        // over "koruna".
        QTest::newRow("koruny") << "koruny" << int(Skk);
        QTest::newRow("korun") << "korun" << int(Skk);
        QTest::newRow("lira") << "lira" << int(Try);
        // TRY lists only "lira", so the plural stays with ITL, which comes earlier.
        QTest::newRow("liras") << "liras" << int(Itl);
        // No other row has the bare word. The Irish and Cypriot rows use "Irish pound" and
        // "Cypriot pound", which are different keys.
        QTest::newRow("pound") << "pound" << int(Gbp);
        QTest::newRow("pounds") << "pounds" << int(Gbp);
        QTest::newRow("euro sign") << "€" << int(Eur);
        QTest::newRow("dollar sign") << "$" << int(Usd);
        QTest::newRow("yen sign") << "¥" << int(Jpy);
        QTest::newRow("pound sign") << "£" << int(Gbp);
        // The country names come from QLocale, as in matchString(), so the rows follow the
        // spelling of the Qt in use.
        QTest::newRow("Germany") << QLocale::countryToString(QLocale::Germany) << int(Dem);
        QTest::newRow("United States")
            << QLocale::countryToString(QLocale::UnitedStates) << int(Usd);
        QTest::newRow("Israel") << QLocale::countryToString(QLocale::Israel) << int(Ils);
        QTest::newRow("EUR") << "EUR" << int(Eur);
        QTest::newRow("eur") << "eur" << int(InvalidUnit);
        QTest::newRow("Euro") << "Euro" << int(Eur);
        QTest::newRow("EUR with a blank") << "EUR " << int(InvalidUnit);
        // Currency names are keys because the description is the last piece of the match string.
        QTest::newRow("name") << "Swiss Franc" << int(Chf);
        QTest::newRow("name in other case") << "swiss franc" << int(InvalidUnit);
    }

    void lookups()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QCOMPARE(int(currency().unit(name).id()), id);
    }

    void printing()
    {
        const UnitCategory category = currency();
        // The Lithuanian row has the same pattern for 1 and for fractions but another for 2, so
        // these three calls show which pattern each amount selects.
        QCOMPARE(category.unit(Ltl).toString(1), QStringLiteral("1 litas"));
        QCOMPARE(category.unit(Ltl).toString(2), QStringLiteral("2 litai"));
        QCOMPARE(category.unit(Ltl).toString(1.5), QStringLiteral("1.5 litas"));
        QCOMPARE(category.unit(Lvl).toString(1.5), QStringLiteral("1.5 lati"));
        // The symbol form prints the code and not the euro sign, with a blank between number and
        // code.
        QCOMPARE(Value(100, Dem).convertTo(Eur).toSymbolString(0, 'g', -1, QLatin1Char(' ')),
                 QStringLiteral("51.1292 EUR"));
        // The dollar has no rate, so the converted value is not valid and must print as an empty
        // string, not as "nan" with a unit.
        QCOMPARE(Value(10, Usd).convertTo(Eur).toString(0, 'g', -1, QLatin1Char(' ')), QString());
    }
};

// The test needs only a QCoreApplication, so it can run where there is no display.
QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
