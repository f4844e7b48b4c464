// A Qt application loads a plugin that links Tavrim with QPluginLoader.
#include "convertinterface.h"

#include <QPluginLoader>
#include <QtTest>

// Resolves the plugin's root object to ConvertInterface and checks two conversions by their text,
// so the host includes no Tavrim header.
class TestPlugin : public QObject
{
    Q_OBJECT

private slots:
    void convertsThroughAQtPlugin()
    {
        QPluginLoader loader(QStringLiteral(TAVRIM_PLUGIN));
        // Loads the library on demand; null means that failed, and errorString() then has the
        // reason.
        QObject *plugin = loader.instance();
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        const auto *converter = qobject_cast<ConvertInterface *>(plugin);
        QVERIFY(converter);
        const QString miles = converter->convert(QStringLiteral("12"), QStringLiteral("km"),
                                                 QStringLiteral("mi"));
        // 12 / 1.609344 is 7.45645..., and the digits after 7.4564 are left open.
        QVERIFY2(miles.startsWith(QLatin1String("7.4564")) && miles.endsWith(QLatin1String(" mi")),
                 qPrintable(miles));
        QCOMPARE(converter->convert(QStringLiteral("1"), QStringLiteral("kg"), QStringLiteral("g")),
                 QStringLiteral("1000 g"));
    }
};

QTEST_GUILESS_MAIN(TestPlugin)
#include "tst_plugin.moc"
