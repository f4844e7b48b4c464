// A Qt plugin that links Tavrim, loaded by tst_plugin with QPluginLoader.
#include "convertinterface.h"

#include <Tavrim/converter.h>

#include <QObject>

class ConvertPlugin : public QObject, public ConvertInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ConvertInterface_iid)
    Q_INTERFACES(ConvertInterface)

public:
    QString convert(const QString &amount, const QString &unit, const QString &target) const override
    {
        return Tavrim::Value(amount.toDouble(), unit).convertTo(target).toSymbolString();
    }
};

#include "convertplugin.moc"
