// Reads the JSON of the benchmark runs and prints one Markdown table: each
// Tavrim figure beside its peers and its floor, as ratios measured in the
// same run, and whether it meets its target.
//
//   tavrim-bench-report RUN.json...

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cmath>

namespace
{

// Each field starts as NaN, meaning not measured. NaN carries through the later divisions, so a
// missing run ends as "n/a" in a ratio or verdict instead of passing for a zero.
struct Figure {
    double nanoseconds = NAN;  // median time of one iteration
    // Set only when the run reports a throughput; the thread and batch rows read this instead of
    // the time.
    double itemsPerSecond = NAN;
    double peakKiB = NAN;
};

// Brings the time units of the JSON to one scale so that figures from different benchmarks can be
// divided: 2.5 with "us" gives 2500. A unit not tested for here, "ns" included, leaves the number
// as it is.
double toNanoseconds(double time, const QString &unit)
{
    if (unit == QLatin1String("us"))
        return time * 1e3;
    if (unit == QLatin1String("ms"))
        return time * 1e6;
    if (unit == QLatin1String("s"))
        return time * 1e9;
    return time;
}

// The median of the repetitions, or the single run when there is no median.
QHash<QString, Figure> readRuns(const QStringList &files)
{
    QHash<QString, Figure> figures;
    // Remembers for each name whether the stored figure is a median, so the choice between runs
    // does not depend on their order in the files.
    QHash<QString, bool> fromMedian;
    for (const QString &file : files) {
        QFile f(file);
        // An unreadable file is reported on stderr, which keeps the message out of the table on
        // stdout, and the other files still count.
        if (!f.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << "cannot read " << file << '\n';
            continue;
        }
        // Text that is not valid JSON, or has no "benchmarks" array, yields an empty array here,
        // so such a file adds no figures and gives no message.
        const QJsonArray runs = QJsonDocument::fromJson(f.readAll()).object().value(
            QLatin1String("benchmarks")).toArray();
        for (const QJsonValue &value : runs) {
            const QJsonObject run = value.toObject();
            // The presence of the key is enough to drop the run; its value is not read.
            if (run.contains(QLatin1String("error_occurred")))
                continue;
            const QString aggregate = run.value(QLatin1String("aggregate_name")).toString();
            const bool median = aggregate == QLatin1String("median");
            // Single runs have no aggregate name and pass, as does the median. Other aggregates,
            // such as a mean or a deviation, must not be stored as if they were times of the
            // benchmark.
            if (!aggregate.isEmpty() && !median)
                continue;
            // The run name is the same for the repetitions and their aggregates, which lets a
            // median replace the single runs stored before it.
            const QString name = run.value(QLatin1String("run_name")).toString();
            // A single run never replaces a median, even one from an earlier file. Between two of
            // the same kind the later one wins, so the order of the arguments matters when files
            // repeat a benchmark.
            if (fromMedian.value(name) && !median)
                continue;
            Figure figure;
            figure.nanoseconds = toNanoseconds(run.value(QLatin1String("real_time")).toDouble(),
                                               run.value(QLatin1String("time_unit")).toString());
            if (run.contains(QLatin1String("items_per_second")))
                figure.itemsPerSecond = run.value(QLatin1String("items_per_second")).toDouble();
            if (run.contains(QLatin1String("peak_rss_KiB")))
                figure.peakKiB = run.value(QLatin1String("peak_rss_KiB")).toDouble();
            figures.insert(name, figure);
            fromMedian.insert(name, median);
        }
    }
    return figures;
}

// Picks the unit by size: 12345 gives "12.3 µs" and 2500000 gives "2.50 ms". Microseconds start
// only at 10000 ns, so 9999 still prints as "9999 ns".
QString time(double ns)
{
    if (std::isnan(ns))
        return QStringLiteral("n/a");
    if (ns >= 1e6)
        return QString::number(ns / 1e6, 'f', 2) + QLatin1String(" ms");
    if (ns >= 1e4)
        return QString::number(ns / 1e3, 'f', 1) + QStringLiteral(" µs");
    return QString::number(ns, 'f', ns < 100 ? 1 : 0) + QLatin1String(" ns");
}

// Formats a quotient of times, where smaller is better. Below 1 it adds the inverse as a speed-up:
// 0.025 gives "0.025 (40× faster)", while 2.5 gives just "2.50". It does not suit quotients of
// rates, where a larger number is the better one.
QString ratio(double r)
{
    if (std::isnan(r))
        return QStringLiteral("n/a");
    QString text = QString::number(r, 'f', r < 0.1 ? 3 : 2);
    if (r < 1)
        text += QStringLiteral(" (%1× faster)").arg(QString::number(1 / r, 'f', 0));
    return text;
}

// One line of the table, already formatted. A dash left from the defaults means the column does
// not apply to this row, whereas "n/a" means a figure was expected but not found.
struct Row {
    QString measure;
    QString tavrim;
    QString udunits = QStringLiteral("—");
    QString qalculate = QStringLiteral("—");
    QString floor = QStringLiteral("—");
    QString byUdunits = QStringLiteral("—");
    QString byFloor = QStringLiteral("—");
    QString target = QStringLiteral("—");
    QString met = QStringLiteral("—");
};

// The caller passes whether the figures exist separately, because a comparison with NaN is false
// and a missing run would otherwise read as a missed target.
QString verdict(bool known, bool met)
{
    return !known ? QStringLiteral("n/a") : met ? QStringLiteral("yes") : QStringLiteral("**no**");
}

class Report
{
public:
    explicit Report(const QHash<QString, Figure> &figures)
        : m_figures(figures)
    {
    }

    // A name that was not measured gives a default Figure, hence NaN.
    double ns(const QString &name) const { return m_figures.value(name).nanoseconds; }
    Figure figure(const QString &name) const { return m_figures.value(name); }

    // The key completes four benchmark names, one for each library and one for the floor, so they
    // must all use the same key. The label is only for display.
    void nameToName(const QString &key, const QString &label, bool targeted)
    {
        Row row;
        const double t = ns(QLatin1String("tavrim/name/") + key);
        const double u = ns(QLatin1String("udunits/name/") + key);
        const double f = ns(QLatin1String("floor/name/") + key);
        row.measure = QStringLiteral("name to name, ") + label;
        row.tavrim = time(t);
        row.udunits = time(u);
        row.qalculate = time(ns(QLatin1String("qalculate/name/") + key));
        row.floor = time(f);
        row.byUdunits = ratio(t / u);
        row.byFloor = ratio(t / f);
        if (targeted) {
            row.target = QStringLiteral("÷ UDUNITS-2 ≤ 0.05, ÷ floor ≤ 3");
            // Both quotients must be known and both limits kept. With 500 ns against 20000 for
            // UDUNITS-2 and 200 for the floor, they are 0.025 and 2.5, and the target is met.
            row.met = verdict(!std::isnan(t / u) && !std::isnan(t / f),
                              t / u <= 0.05 && t / f <= 3);
        }
        m_rows.append(row);
    }

    // Reading a typed query costs at most twice the conversion of its names.
    void query(const QString &key, const QString &label)
    {
        Row row;
        const double q = ns(QLatin1String("tavrim/query/") + key);
        const double n = ns(QLatin1String("tavrim/name/") + key);
        row.measure = QStringLiteral("query, %1, read and convert").arg(label);
        row.tavrim = time(q);
        row.target = QStringLiteral("÷ name to name %1 ≤ 2").arg(ratio(q / n));
        row.met = verdict(!std::isnan(q / n), q / n <= 2);
        m_rows.append(row);
    }

    // Adds two rows that share one UDUNITS-2 time as their yardstick; only the second has a
    // target.
    void resolved(const QString &key, const QString &label)
    {
        const double u = ns(QLatin1String("udunits/cv_convert/") + key);
        Row convert;
        const double c = ns(QLatin1String("tavrim/convert/") + key);
        convert.measure = QStringLiteral("Converter::convert, ") + label;
        convert.tavrim = time(c);
        convert.udunits = time(u);
        convert.byUdunits = ratio(c / u);
        m_rows.append(convert);

        Row defaults;
        const double d = ns(QLatin1String("tavrim/default/") + key);
        defaults.measure = QStringLiteral("toDefault/fromDefault, ") + label;
        defaults.tavrim = time(d);
        defaults.udunits = time(u);
        defaults.byUdunits = ratio(d / u);
        defaults.target = QStringLiteral("÷ UDUNITS-2 ≤ 2");
        defaults.met = verdict(!std::isnan(d / u), d / u <= 2);
        m_rows.append(defaults);
    }

    // A conversion resolved once (Conversion), beside UDUNITS-2's converter.
    void conversion(const QString &key, const QString &label)
    {
        const double u = ns(QLatin1String("udunits/cv_convert/") + key);
        const double c = ns(QLatin1String("tavrim/conversion/") + key);
        Row row;
        row.measure = QStringLiteral("resolved conversion, ") + label;
        row.tavrim = time(c);
        row.udunits = time(u);
        row.byUdunits = ratio(c / u);
        row.target = QStringLiteral("÷ UDUNITS-2 ≤ 1");
        row.met = verdict(!std::isnan(c / u), c / u <= 1);
        m_rows.append(row);
    }

    void array()
    {
        const double t = ns(QStringLiteral("tavrim/array/km_mi"));
        const double u = ns(QStringLiteral("udunits/cv_convert_doubles/km_mi"));
        const double f = ns(QStringLiteral("floor/memcpy"));
        Row row;
        row.measure = QStringLiteral("array of 1,000,000 values, km to mi");
        row.tavrim = time(t);
        row.udunits = time(u);
        row.floor = time(f) + QStringLiteral(" (memcpy)");
        row.byUdunits = ratio(t / u);
        row.byFloor = ratio(t / f);
        row.target = QStringLiteral("÷ UDUNITS-2 ≤ 1, ÷ floor ≤ 2");
        row.met = verdict(!std::isnan(t / u) && !std::isnan(t / f), t / u <= 1 && t / f <= 2);
        m_rows.append(row);
    }

    // The floor benchmark depends on the operation: "toString" is held against "floor/arg/", any
    // other operation against "floor/symbolArg/".
    void printing(const QString &operation, const QString &form, bool targeted)
    {
        const QString floorName = (operation == QLatin1String("toString")
                                       ? QStringLiteral("floor/arg/")
                                       : QStringLiteral("floor/symbolArg/"))
            + form;
        const double f = ns(floorName);
        // The empty suffix names the run without a catalogue, as in "tavrim/toString/real", and
        // the other gives "tavrim/toString/real/catalogue". Both are divided by the same floor.
        for (const QString &suffix : {QString(), QStringLiteral("/catalogue")}) {
            Row row;
            const double t = ns(QStringLiteral("tavrim/%1/%2%3").arg(operation, form, suffix));
            row.measure = QStringLiteral("%1, %2 form, %3")
                              .arg(operation, form,
                                   suffix.isEmpty() ? QStringLiteral("no catalogue")
                                                    : QStringLiteral("catalogue"));
            row.tavrim = time(t);
            row.floor = time(f);
            row.byFloor = ratio(t / f);
            if (targeted) {
                row.target = QStringLiteral("÷ QString::arg ≤ 2");
                row.met = verdict(!std::isnan(t / f), t / f <= 2);
            }
            m_rows.append(row);
        }
    }

    void startUp()
    {
        Row registry;
        const double r = ns(QStringLiteral("tavrim/registry/manual_time"));
        registry.measure = QStringLiteral("building the registry (597 units)");
        registry.tavrim = time(r);
        registry.target = QStringLiteral("well under 1 ms");
        registry.met = verdict(!std::isnan(r), r < 0.5e6);
        m_rows.append(registry);

        const Figure t = figure(QStringLiteral("process/tavrim/manual_time"));
        const Figure q = figure(QStringLiteral("process/qt/manual_time"));
        Row process;
        process.measure = QStringLiteral("cold process: convert once and print");
        process.tavrim = time(t.nanoseconds);
        process.floor = time(q.nanoseconds) + QStringLiteral(" (Qt Core alone)");
        process.byFloor = ratio(t.nanoseconds / q.nanoseconds);
        process.target = QStringLiteral("÷ floor ≤ 1.3");
        process.met = verdict(!std::isnan(t.nanoseconds / q.nanoseconds),
                              t.nanoseconds / q.nanoseconds <= 1.3);
        m_rows.append(process);

        Row memory;
        memory.measure = QStringLiteral("cold process: peak resident memory");
        memory.tavrim = QStringLiteral("%1 KiB").arg(t.peakKiB, 0, 'f', 0);
        memory.floor = QStringLiteral("%1 KiB").arg(q.peakKiB, 0, 'f', 0);
        memory.byFloor = QStringLiteral("%1%2 KiB")
                             .arg(t.peakKiB >= q.peakKiB ? QStringLiteral("+") : QString())
                             .arg(t.peakKiB - q.peakKiB, 0, 'f', 0);
        memory.target = QStringLiteral("floor + 1024 KiB at most");
        memory.met = verdict(!std::isnan(t.peakKiB - q.peakKiB), t.peakKiB - q.peakKiB <= 1024);
        m_rows.append(memory);
    }

    void threads(const QList<int> &counts)
    {
        const QString name = QStringLiteral("tavrim/threads/km_mi/real_time/threads:%1");
        // The rate of one thread is looked up apart from the loop, so the list of counts need not
        // contain 1.
        const double one = figure(name.arg(1)).itemsPerSecond;
        for (int n : counts) {
            const double rate = figure(name.arg(n)).itemsPerSecond;
            Row row;
            row.measure = QStringLiteral("name to name, km to mi, %1 thread%2")
                              .arg(n)
                              .arg(n == 1 ? QString() : QStringLiteral("s"));
            row.tavrim = QStringLiteral("%1 M/s").arg(rate / 1e6, 0, 'f', 1);
            // The floor is perfect scaling from one thread, which would be meaningless for the
            // single-thread row itself. At 10 M/s for one thread, eight have a floor of 80; a
            // measured 64 gives 0.80 and meets the target.
            if (n > 1) {
                row.floor = QStringLiteral("%1 M/s (%2 × one thread)")
                                .arg(n * one / 1e6, 0, 'f', 1)
                                .arg(n);
                // Formatted directly, since ratio() would call a value below 1 faster, and here it
                // means slower than ideal.
                row.byFloor = QString::number(rate / (n * one), 'f', 2);
                row.target = QStringLiteral("÷ floor ≥ 0.75");
                row.met = verdict(!std::isnan(rate / one), rate / (n * one) >= 0.75);
            }
            m_rows.append(row);
        }
    }

    // The program's batches, in lines a second.
    void batches()
    {
        const struct {
            const char *name;
            const char *measure;
            bool target;
        } batches[] = {
            {"batch/text", "batch in process, text (10,000 lines)", true},
            {"batch/json", "batch in process, --json (10,000 lines)", true},
            {"batch/unknown", "batch in process, one line in 20 an unknown unit", false},
            {"batch/program/manual_time", "batch: the tavrim program on 100,000 lines", true},
        };
        // The benchmark names in the table above must match the JSON exactly; the measure texts
        // are free.
        for (const auto &b : batches) {
            const double rate = figure(QLatin1String(b.name)).itemsPerSecond;
            Row row;
            row.measure = QLatin1String(b.measure);
            row.tavrim = QStringLiteral("%1 lines/s").arg(rate, 0, 'f', 0);
            if (b.target) {
                row.target = QStringLiteral("≥ 100,000 lines/s");
                // A rate of zero counts as unknown, giving "n/a" rather than a missed target.
                row.met = verdict(!std::isnan(rate) && rate > 0, rate >= 100000);
            }
            m_rows.append(row);
        }
    }

    void print() const
    {
        QTextStream out(stdout);
#if QT_VERSION_MAJOR < 6
        // The cells hold characters such as µ, ÷ and ≤, which the locale's own encoding may lack.
        out.setCodec("UTF-8"); // Qt 6 writes UTF-8 always
#endif
        out << QStringLiteral("| measure | Tavrim | UDUNITS-2 | libqalculate | floor "
                              "| Tavrim ÷ UDUNITS-2 | Tavrim ÷ floor | target | met |\n")
            << "|---|--:|--:|--:|--:|--:|--:|---|---|\n";
        // The cells follow the column order of the header and are not escaped, so a row text
        // containing a vertical bar would shift the columns.
        for (const Row &r : m_rows) {
            out << "| " << r.measure << " | " << r.tavrim << " | " << r.udunits << " | "
                << r.qalculate << " | " << r.floor << " | " << r.byUdunits << " | " << r.byFloor
                << " | " << r.target << " | " << r.met << " |\n";
        }
    }

private:
    QHash<QString, Figure> m_figures;
    QList<Row> m_rows;
};

} // namespace

int main(int argc, char **argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files.append(QString::fromLocal8Bit(argv[i]));
    Report report(readRuns(files));

    report.nameToName(QStringLiteral("km_mi"), QStringLiteral("km to mi"), true);
    report.nameToName(QStringLiteral("degC_degF"), QStringLiteral("°C to °F"), true);
    report.nameToName(QStringLiteral("USD_EUR"), QStringLiteral("USD to EUR"), false);
    report.nameToName(QStringLiteral("MiB_kB"), QStringLiteral("MiB to kB (last category)"),
                      false);
    report.query(QStringLiteral("km_mi"), QStringLiteral("12 km in mi"));
    report.resolved(QStringLiteral("km_mi"), QStringLiteral("km to mi"));
    report.resolved(QStringLiteral("degC_degF"), QStringLiteral("°C to °F"));
    report.conversion(QStringLiteral("km_mi"), QStringLiteral("km to mi"));
    report.conversion(QStringLiteral("degC_degF"), QStringLiteral("°C to °F"));
    report.array();
    report.printing(QStringLiteral("toString"), QStringLiteral("real"), true);
    report.printing(QStringLiteral("toString"), QStringLiteral("integer"), true);
    report.printing(QStringLiteral("toSymbolString"), QStringLiteral("real"), false);
    report.printing(QStringLiteral("toSymbolString"), QStringLiteral("integer"), true);
    report.startUp();
    report.threads({1, 2, 8});
    report.batches();
    report.print();
    return 0;
}
