// The query reader against typed queries: each form it reads, each error
// it reports, in English and in languages whose catalogues the build
// compiles. The registry is built untranslated (English names are keys in
// every language); what a language changes at reading time, its number
// separators and its connectors, is switched with LANGUAGE per row.
//
// Expected values are worked from the definitions: the international mile
// is 1609.344 m, the foot 0.3048 m, the inch 0.0254 m, the pound
// 0.45359237 kg, the US cup 236.5882365 ml, °F = °C × 9/5 + 32.

#include <Tavrim/converter.h>
#include <Tavrim/query.h>

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace Tavrim;

Q_DECLARE_METATYPE(Tavrim::Query::Error)
Q_DECLARE_METATYPE(Tavrim::Query::RateProblem)
Q_DECLARE_METATYPE(Tavrim::Query::MixedUnits)
Q_DECLARE_METATYPE(Tavrim::UnitId)

namespace
{

constexpr double mile = 1609.344;
constexpr double foot = 0.3048;
constexpr double inch = 0.0254;

// Numbers that differ only in their last bits, as factors of different
// paths do.
bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

class LanguageScope
{
public:
    explicit LanguageScope(const QByteArray &language)
        : m_before(qgetenv("LANGUAGE"))
    {
        qputenv("LANGUAGE", language);
    }
    ~LanguageScope() { qputenv("LANGUAGE", m_before); }

private:
    QByteArray m_before;
};

// The keys of every unit and the connectors of one language's catalogue,
// from its source (po/<language>.po): the entries as gettext reads them.
struct CatalogueWords {
    QSet<QString> unitKeys;
    QStringList connectors;
};

CatalogueWords catalogueWords(const QString &language)
{
    QFile file(QStringLiteral(TAVRIM_SOURCE_DIR "/po/%1.po").arg(language));
    CatalogueWords words;
    if (!file.open(QIODevice::ReadOnly))
        return words;
    const QString po = QString::fromUtf8(file.readAll());
    static const QRegularExpression entry(
        QStringLiteral("msgctxt \"([^\"]*)\"\\nmsgid \"[^\"]*\"\\nmsgstr \"([^\"]*)\""));
    for (auto it = entry.globalMatch(po); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).endsWith(QLatin1String("unit synonyms for matching user input"))) {
            for (const QString &key : m.captured(2).split(QLatin1Char(';')))
                words.unitKeys.insert(key);
        } else if (m.captured(1) == QLatin1String("connectors of a typed query")) {
            words.connectors = m.captured(2).split(QLatin1Char('|'));
        }
    }
    return words;
}

} // namespace

class TestQuery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(Converter().unit(QStringLiteral("km")).isValid());
    }

    void conversions_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<UnitId>("source");
        QTest::addColumn<UnitId>("target");
        QTest::addColumn<double>("number");

        const QByteArray en;
        // The forms of a query.
        QTest::newRow("two names") << en << "12 km mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("in") << en << "12 km in mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("to") << en << "12 km to mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("=") << en << "12 km = mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("-> glued") << en << "12km->mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("→") << en << "12 km → mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("in is the inch alone") << en << "12 in cm" << Inch << Centimeter << 12 * 2.54;
        QTest::newRow("in in in") << en << "12 in in cm" << Inch << Centimeter << 12 * 2.54;
        QTest::newRow("a name of two words") << en << "2 fl oz ml" << FluidOunce << Milliliter
                                             << 2 * 29.5735295625;
        // Without a target: the unit people expect, else the default unit.
        // (72 - 32) × 5/9 = 22.2 °C; the US cup is 236.5882365 ml.
        QTest::newRow("no target: km in mi") << en << "12 km" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("no target: °F in °C") << en << "72 °F" << Fahrenheit << Celsius << 40 * 5.0 / 9;
        QTest::newRow("no target: lb in kg") << en << "2 lb" << Pound << Kilogram << 2 * 0.45359237;
        QTest::newRow("no target: cup in ml") << en << "1 cup" << Cup << Milliliter << 236.5882365;
        QTest::newRow("no target: outside the table") << en << "2 hm" << Hectometer << Meter << 200.0;
        // The pair decides a shared name: N is the degree Newton, the
        // newton of force and of mass; with lbf it is the force.
        QTest::newRow("a shared name, decided by the target")
            << en << "1 N lbf" << Newton << PoundForce << 1 / (0.45359237 * 9.80665);

        // Amounts.
        QTest::newRow("fraction") << en << "3/4 mi ft" << Mile << Foot << 0.75 * mile / foot;
        QTest::newRow("whole and fraction") << en << "1 1/2 in cm" << Inch << Centimeter << 1.5 * 2.54;
        QTest::newRow("vulgar fraction") << en << "½ cup to ml" << Cup << Milliliter << 236.5882365 / 2;
        QTest::newRow("whole and vulgar") << en << "2¾ in cm" << Inch << Centimeter << 2.75 * 2.54;
        QTest::newRow("minus sign") << en << "\u221240 °C °F" << Celsius << Fahrenheit << -40.0;
        QTest::newRow("exponent") << en << "1.5e3 m km" << Meter << Kilometer << 1.5;
        QTest::newRow("full-width digits") << en << "\uff11\uff12 km m" << Kilometer << Meter << 12000.0;

        // Mixed amounts: the sum of their terms, in the first term's unit.
        QTest::newRow("ft in") << en << "5 ft 10 in cm" << Foot << Centimeter << 70 * 2.54;
        QTest::newRow("ft in in") << en << "5 ft 10 in in cm" << Foot << Centimeter << 70 * 2.54;
        QTest::newRow("ft in in: the last in is the target") << en << "5 ft 10 in in" << Foot << Inch << 70.0;
        QTest::newRow("ft in, no target") << en << "5 ft 10 in" << Foot << Meter << 70 * inch;
        QTest::newRow("apostrophe and quote") << en << "5'10\" cm" << Foot << Centimeter << 70 * 2.54;
        QTest::newRow("primes") << en << "5\u203210\u2033 cm" << Foot << Centimeter << 70 * 2.54;
        QTest::newRow("negative") << en << "-5 ft 10 in m" << Foot << Meter << -70 * inch;
        QTest::newRow("h min") << en << "3 h 20 min min" << Hour << Minute << 200.0;
        QTest::newRow("hours minutes") << en << "2 hours 30 minutes in min" << Hour << Minute << 150.0;
        QTest::newRow("three terms") << en << "1 h 1 min 1 s s" << Hour << Second << 3661.0;
        QTest::newRow("lb oz") << en << "1 lb 4 oz g" << Pound << Gram << 1.25 * 453.59237;
        QTest::newRow("degrees, minutes, seconds") << en << "12°30′15″ deg" << Degree << Degree
                                                   << 12 + 30 / 60.0 + 15 / 3600.0;
        QTest::newRow("1:30 h") << en << "1:30 h min" << Hour << Minute << 90.0;
        QTest::newRow("1:30:15 h") << en << "1:30:15 h s" << Hour << Second << 5415.0;
        QTest::newRow("1 1/2 cups") << en << "1 1/2 cups ml" << Cup << Milliliter << 1.5 * 236.5882365;
        QTest::newRow("m2 is a name, no mixed amount") << en << "1 m2 ft2" << SquareMeter << SquareFoot
                                                       << 1 / (foot * foot);

        // Numbers as the language writes them.
        QTest::newRow("English groups") << en << "1,000 m km" << Meter << Kilometer << 1.0;
        QTest::newRow("English groups and point") << en << "12,345.5 m km" << Meter << Kilometer << 12.3455;
        QTest::newRow("English 1.000") << en << "1.000 m km" << Meter << Kilometer << 0.001;
        QTest::newRow("German comma") << QByteArray("de") << "1,5 km m" << Kilometer << Meter << 1500.0;
        QTest::newRow("German groups") << QByteArray("de") << "1.000,5 m km" << Meter << Kilometer << 1.0005;
        QTest::newRow("German reads 1.5 as English") << QByteArray("de") << "1.5 km m" << Kilometer << Meter
                                                      << 1500.0;
        QTest::newRow("German 1.500: the language's reading") << QByteArray("de") << "1.500 m km" << Meter
                                                               << Kilometer << 1.5;
        QTest::newRow("French groups: a no-break space")
            << QByteArray("fr") << "1\u202f000 m km" << Meter << Kilometer << 1.0;
        QTest::newRow("Russian comma") << QByteArray("ru") << "2,5 km m" << Kilometer << Meter << 2500.0;

        // Connectors in the language of the messages, English's too.
        QTest::newRow("German nach") << QByteArray("de") << "12 km nach mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("German, English to") << QByteArray("de") << "12 km to mi" << Kilometer << Mile
                                             << 12000 / mile;
        QTest::newRow("French en") << QByteArray("fr") << "12 km en mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("French vers") << QByteArray("fr") << "12 km vers mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("Spanish a") << QByteArray("es") << "12 km a mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("Spanish a alone is the year") << QByteArray("es") << "1 a d" << JulianYear << Day
                                                      << 365.25;
        // в is read as the connector before letter case could make it the volt (В).
        QTest::newRow("Russian в") << QByteArray("ru") << "12 km в mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("Russian на") << QByteArray("ru") << "12 km на mi" << Kilometer << Mile << 12000 / mile;
        // na is not the nanoampere (nA) here.
        QTest::newRow("Polish na") << QByteArray("pl") << "12 km na mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("Polish w") << QByteArray("pl") << "12 km w mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("Japanese から") << QByteArray("ja") << "12 km から mi" << Kilometer << Mile << 12000 / mile;
        // A connector inside a name is the name's: the square inch ("sq
        // in"; 1 in² is 2.54² = 6.4516 cm²); the Russian "километров в
        // час" runs in data/languages/ru.tsv, in a registry built in Russian.
        QTest::newRow("in inside a name") << en << "1 sq in cm²" << SquareInch << SquareCentimeter << 6.4516;
        QTest::newRow("in inside a name, and the connector") << en << "1 sq in in cm²" << SquareInch
                                                              << SquareCentimeter << 6.4516;
        QTest::newRow("Japanese を") << QByteArray("ja") << "12 km を mi" << Kilometer << Mile << 12000 / mile;

        // What people type reaches the unit.
        // The fraction slash (U+2044) as a slash: 3/4 mi are 0.75 × 1609.344 m.
        QTest::newRow("fraction slash") << en << QString::fromUtf8("3\u2044""4 mi km") << Mile << Kilometer
                                        << 0.75 * mile / 1000;
        QTest::newRow("KM MI") << en << "12 KM MI" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("Kg") << en << "3 Kg lb" << Kilogram << Pound << 3 / 0.45359237;
        QTest::newRow("celsius") << en << "20 celsius fahrenheit" << Celsius << Fahrenheit << 68.0;
        QTest::newRow("MPH") << en << "1 MPH km/h" << MilePerHour << KilometerPerHour << mile / 1000;
        QTest::newRow("metres") << en << "5 metres ft" << Meter << Foot << 5 / foot;
        QTest::newRow("litre") << en << "1 litre ml" << Liter << Milliliter << 1000.0;
        QTest::newRow("kilometre") << en << "12 kilometre mi" << Kilometer << Mile << 12000 / mile;
        QTest::newRow("square metres") << en << "1 square metres ft²" << SquareMeter << SquareFoot
                                       << 1 / (foot * foot);
        QTest::newRow("Kilometres in two rules") << en << "2 Kilometres m" << Kilometer << Meter << 2000.0;
        QTest::newRow("degrees F to C") << en << "350 degrees F to C" << Fahrenheit << Celsius
                                        << (350 - 32) * 5.0 / 9;
        QTest::newRow("degree Celsius") << en << "100 degree celsius in F" << Celsius << Fahrenheit << 212.0;
        QTest::newRow("ha is the hectare") << en << "1 ha m²" << SquareHectometer << SquareMeter << 10000.0;
        QTest::newRow("sec") << en << "90 sec min" << Second << Minute << 1.5;
        // NFKC: ℃ is °C, full-width letters, the micro sign and the Greek mu.
        QTest::newRow("℃") << en << "100 ℃ °F" << Celsius << Fahrenheit << 212.0;
        QTest::newRow("full-width km") << en << "12 \uff4b\uff4d m" << Kilometer << Meter << 12000.0;
        QTest::newRow("micro sign") << en << "1 \u00b5m nm" << Micrometer << Nanometer << 1000.0;
        QTest::newRow("Greek mu") << en << "1 \u03bcm nm" << Micrometer << Nanometer << 1000.0;
    }

    void conversions()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, text);
        QFETCH(UnitId, source);
        QFETCH(UnitId, target);
        QFETCH(double, number);
        const LanguageScope scope(language);
        const Query query = Query::read(text);
        QVERIFY2(query.isValid(), qPrintable(QStringLiteral("error %1 about \"%2\"")
                                                 .arg(int(query.error()))
                                                 .arg(query.errorText())));
        QCOMPARE(query.error(), Query::NoError);
        QCOMPARE(query.source().id(), source);
        QCOMPARE(query.target().id(), target);
        QCOMPARE(query.result().unit(), query.target());
        QVERIFY2(close(query.result().number(), number),
                 qPrintable(QString::number(query.result().number(), 'g', 17)));
    }

    // Where English reads a number otherwise, the result says so.
    void otherReading_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("other");
        QTest::addColumn<double>("otherAmount");

        QTest::newRow("German 1.500") << QByteArray("de") << "1.500 m" << 1500.0 << true << 1.5;
        QTest::newRow("German 1,500") << QByteArray("de") << "1,500 m" << 1.5 << true << 1500.0;
        QTest::newRow("German 1.5: one reading") << QByteArray("de") << "1.5 m" << 1.5 << false << 0.0;
        QTest::newRow("German 1,5: one reading") << QByteArray("de") << "1,5 m" << 1.5 << false << 0.0;
        QTest::newRow("English 1,000") << QByteArray() << "1,000 m" << 1000.0 << false << 0.0;
        QTest::newRow("Japanese writes as English") << QByteArray("ja") << "1,000 m" << 1000.0 << false << 0.0;
    }

    void otherReading()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, text);
        QFETCH(double, amount);
        QFETCH(bool, other);
        QFETCH(double, otherAmount);
        const LanguageScope scope(language);
        const Query query = Query::read(text);
        QCOMPARE(query.error(), Query::NoError);
        QCOMPARE(query.amount(), amount);
        QCOMPARE(query.hasOtherReading(), other);
        if (other)
            QCOMPARE(query.otherAmount(), otherAmount);
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Query::Error>("error");
        QTest::addColumn<QString>("errorText");

        const QByteArray en;
        QTest::newRow("nothing") << en << "" << Query::NoAmount << "";
        QTest::newRow("a word") << en << "km mi" << Query::NoAmount << "km";
        QTest::newRow("two points") << en << "1.2.3 m" << Query::NotANumber << "1.2.3";
        QTest::newRow("hexadecimal") << en << "0x10 m" << Query::NotANumber << "0x10";
        QTest::newRow("division by zero") << en << "3/0 m" << Query::NotANumber << "3/0";
        QTest::newRow("English decimal comma") << en << "1,5 m cm" << Query::DecimalComma << "1,5";
        QTest::newRow("German 1.2.3") << QByteArray("de") << "1.2.3 m" << Query::NotANumber << "1.2.3";
        // Groups after the first are of three digits, in the middle too.
        QTest::newRow("German 1.50.000") << QByteArray("de") << "1.50.000 m" << Query::NotANumber << "1.50.000";
        QTest::newRow("English 1,00,000") << QByteArray() << "1,00,000 m" << Query::NotANumber << "1,00,000";
        QTest::newRow("out of range") << en << "1e400 m" << Query::AmountOutOfRange << "1e400";
        QTest::newRow("underflow") << en << "1e-400 m" << Query::AmountUnderflow << "1e-400";
        QTest::newRow("no unit") << en << "12" << Query::MissingUnit << "12";
        QTest::newRow("nothing before ->") << en << "12 -> mi" << Query::MissingSource << "->";
        QTest::newRow("nothing after =") << en << "12 km =" << Query::MissingTarget << "=";
        QTest::newRow("unknown unit") << en << "12 blorp mi" << Query::UnknownUnit << "blorp";
        QTest::newRow("unknown target") << en << "12 km to blorp" << Query::UnknownTarget << "blorp";
        // Letter case that two units answer stays an error.
        QTest::newRow("MM") << en << "1 MM m" << Query::UnknownUnit << "MM";
        QTest::newRow("English nach is no connector") << en << "12 km nach mi" << Query::UnknownTarget
                                                      << "nach mi";
        QTest::newRow("categories differ") << en << "3 km kg" << Query::CategoriesDiffer << "";
        QTest::newRow("below absolute zero") << en << "-300 °C K" << Query::BelowAbsoluteZero << "";
        QTest::newRow("below absolute zero in F") << en << "-500 °F" << Query::BelowAbsoluteZero << "";
        QTest::newRow("a hundredth of a kelvin below") << en << "-0.01 K" << Query::BelowAbsoluteZero << "";
        // 1e308 km are 1e314 mm; 0 mpg is no consumption per distance.
        QTest::newRow("overflow") << en << "1e308 km mm" << Query::NotFinite << "";
        QTest::newRow("zero mpg") << en << "0 mpg l/100 km" << Query::NotFinite << "";
        QTest::newRow("no rate") << en << "10 USD EUR" << Query::NoExchangeRate << "";
        QTest::newRow("1:30 of a length") << en << "1:30 m" << Query::NotANumber << "1:30";
        QTest::newRow("mixed amount, nothing after ->") << en << "5 ft 10 in ->" << Query::MissingTarget << "->";
    }

    void errors()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, text);
        QFETCH(Query::Error, error);
        QFETCH(QString, errorText);
        const LanguageScope scope(language);
        const Query query = Query::read(text);
        QCOMPARE(query.error(), error);
        QVERIFY(!query.isValid());
        QVERIFY(query.result().isNull());
        if (!errorText.isEmpty())
            QCOMPARE(query.errorText(), errorText);
    }

    void errorDetails()
    {
        // Suggestions, with their units.
        const Query mm = Query::read(QStringLiteral("1 MM m"));
        QCOMPARE(mm.suggestions().size(), 2);
        QCOMPARE(mm.suggestions().at(0).unit.id(), Megameter);
        QCOMPARE(mm.suggestions().at(1).unit.id(), Millimeter);
        const Query target = Query::read(QStringLiteral("1 km mlie"));
        QCOMPARE(target.error(), Query::UnknownTarget);
        QCOMPARE(target.source().id(), Kilometer);
        QVERIFY(!target.suggestions().isEmpty());
        QCOMPARE(target.suggestions().first().name, QStringLiteral("mile"));

        // Both sides' categories: newtons are mass and force, mi a length.
        const Query differ = Query::read(QStringLiteral("10 newtons mi"));
        QCOMPARE(differ.error(), Query::CategoriesDiffer);
        QCOMPARE(differ.sourceCandidates().size(), 2);
        QCOMPARE(differ.targetCandidates().size(), 1);
        QCOMPARE(differ.targetCandidates().first().id(), Mile);

        // Absolute zero in the source's unit: -273.15 °C, -459.67 °F.
        const Query cold = Query::read(QStringLiteral("-300 °C"));
        QCOMPARE(cold.limit().unit().id(), Celsius);
        QVERIFY(close(cold.limit().number(), -273.15));
        const Query colder = Query::read(QStringLiteral("-500 °F in K"));
        QVERIFY(close(colder.limit().number(), -459.67));
        QCOMPARE(Query::read(QStringLiteral("-273.15 °C K")).error(), Query::NoError);

        // No rate: downloads are off in the tests, and no feed was read.
        const Query rate = Query::read(QStringLiteral("10 EUR in JPY"));
        QCOMPARE(rate.error(), Query::NoExchangeRate);
        QCOMPARE(rate.rateProblem(), Query::DownloadsOff);
        QCOMPARE(rate.unratedCurrency().symbol(), QStringLiteral("JPY"));

        // Neither currency has a rate: the source is the one named.
        const Query bothUnrated = Query::read(QStringLiteral("1 USD JPY"));
        QCOMPARE(bothUnrated.error(), Query::NoExchangeRate);
        QCOMPARE(bothUnrated.unratedCurrency().symbol(), QStringLiteral("USD"));

        // A four-letter name gets suggestions one edit away only: nothing is
        // one edit from "zzft" ("ft" and "Bft" are two).
        QVERIFY(Query::unitSuggestions(QStringLiteral("zzft")).isEmpty());

        // A shared name without a target: the first category, and the others.
        const Query shared = Query::read(QStringLiteral("5 ms"));
        QCOMPARE(shared.error(), Query::NoError);
        QVERIFY(shared.sourceCandidates().size() > 1);
        QCOMPARE(shared.sourceCandidates().first(), shared.source());
    }

    // Arguments: an argument after the first is a name as given.
    void arguments()
    {
        const Query split = Query::read(QStringList{QStringLiteral("2"), QStringLiteral("fl oz"),
                                                    QStringLiteral("ml")});
        QCOMPARE(split.error(), Query::NoError);
        QCOMPARE(split.sourceText(), QStringLiteral("fl oz"));
        QCOMPARE(split.targetText(), QStringLiteral("ml"));
        QCOMPARE(split.text(), QStringLiteral("2 fl oz ml"));
        const Query many = Query::read(QStringList{QStringLiteral("2"), QStringLiteral("km"),
                                                   QStringLiteral("mi"), QStringLiteral("m")});
        QCOMPARE(many.error(), Query::TooManyArguments);
        QCOMPARE(many.errorText(), QStringLiteral("m"));
    }

    void emptyQuery()
    {
        Query query;
        QCOMPARE(query.error(), Query::NoAmount);
        QVERIFY(query.result().isNull());
        QVERIFY(query.source().isNull());
        Query moved = Query::read(QStringLiteral("1 m cm"));
        query = std::move(moved);
        QCOMPARE(query.result().number(), 100.0);
        const Query copy = query;
        QCOMPARE(copy.result().number(), 100.0);
    }

    // A target written as a sum: 1.778 m are 70 in, 5 ft 10 in; 100 min
    // are 1 h 40 min; 20 oz are 1 lb 4 oz; 12.5042° are 12° 30′ 15.12″.
    // The words and the list pattern are CLDR's, as ICU writes them.
    void mixedTargets_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Query::MixedUnits>("units");
        QTest::addColumn<bool>("symbols");
        QTest::addColumn<QString>("written");

        QTest::newRow("ft+in") << QByteArray() << "1.778 m in ft+in" << Query::FeetAndInches << false
                               << "5 feet, 10 inches";
        QTest::newRow("ft+in, symbols") << QByteArray() << "1.778 m in ft+in" << Query::FeetAndInches << true
                                        << "5\u2032 10\u2033";
        QTest::newRow("the last term rounds up") << QByteArray() << "179.99 cm ft+in" << Query::FeetAndInches
                                                 << false << "5 feet, 10.86 inches";
        QTest::newRow("carried") << QByteArray() << "71.999 in ft+in" << Query::FeetAndInches << false
                                 << "6 feet, 0 inches";
        QTest::newRow("lb+oz") << QByteArray() << "20 oz lb+oz" << Query::PoundsAndOunces << false
                               << "1 pound, 4 ounces";
        QTest::newRow("h+min+s") << QByteArray() << "100 min h+min+s" << Query::HoursMinutesSeconds << false
                                 << "1 hour, 40 minutes, 0 seconds";
        QTest::newRow("°+′+″") << QByteArray() << "12.5042 deg to °+′+″" << Query::DegreesMinutesSeconds << true
                               << "12° 30\u2032 15.12\u2033";
        QTest::newRow("German h+min+s") << QByteArray("de") << "100 min h+min+s" << Query::HoursMinutesSeconds
                                        << false << "1 Stunde, 40 Minuten und 0 Sekunden";
    }

    void mixedTargets()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, text);
        QFETCH(Query::MixedUnits, units);
        QFETCH(bool, symbols);
        QFETCH(QString, written);
        const LanguageScope scope(language);
        const Query query = Query::read(text);
        QCOMPARE(query.error(), Query::NoError);
        QCOMPARE(query.mixedTarget(), units);
        QCOMPARE(Query::mixedString(query.result(), units, symbols), written);
    }

    void mixedStringOfNothing()
    {
        QVERIFY(Query::mixedString(Value(), Query::FeetAndInches).isNull());
        QVERIFY(Query::mixedString(Value(3, Kilogram), Query::FeetAndInches).isNull());
        QVERIFY(Query::mixedString(Value(3, Meter), Query::NotMixed).isNull());
    }

    void categorySuggestions()
    {
        const QList<UnitCategory> found = Query::categorySuggestions(QStringLiteral("Lenght"));
        QVERIFY(!found.isEmpty());
        QCOMPARE(found.first().id(), LengthCategory);
    }

    // Every connector of a catalogue is read as one, and none of them is a
    // unit's name in that catalogue but "in", "a" and "w" (the inch, the
    // are or year, the week), names that are read as connectors only
    // between two names.
    void connectorsAreNoNames_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language :
             {"cs", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "uk", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void connectorsAreNoNames()
    {
        QFETCH(QString, language);
        const CatalogueWords words = catalogueWords(language);
        QVERIFY(!words.unitKeys.isEmpty());
        QVERIFY(!words.connectors.isEmpty());
        const LanguageScope scope(language.toLatin1());
        for (const QString &connector : words.connectors) {
            QVERIFY2(!connector.isEmpty(), "an empty connector");
            if (connector != QLatin1String("in") && connector != QLatin1String("a")
                && connector != QLatin1String("w"))
                QVERIFY2(!words.unitKeys.contains(connector), qPrintable(connector));
            const Query query = Query::read(QStringLiteral("12 km %1 mi").arg(connector));
            QCOMPARE(query.error(), Query::NoError);
            QCOMPARE(query.target().id(), Mile);
        }
    }

    void threads()
    {
        // Threads read at once, through the indexes of the spelling rules
        // too, and all read the same.
        QVector<QThread *> threads;
        QAtomicInt good;
        for (int t = 0; t < 8; ++t) {
            threads.append(QThread::create([&good] {
                for (int i = 0; i < 200; ++i) {
                    const Query query = Query::read(QStringLiteral("12 KILOMETRES in MI"));
                    if (query.isValid() && close(query.result().number(), 12000 / mile))
                        good.fetchAndAddRelaxed(1);
                }
            }));
        }
        for (QThread *thread : qAsConst(threads))
            thread->start();
        for (QThread *thread : qAsConst(threads)) {
            thread->wait();
            delete thread;
        }
        QCOMPARE(good.loadRelaxed(), 8 * 200);
    }
};

QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
