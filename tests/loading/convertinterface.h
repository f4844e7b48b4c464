#ifndef TAVRIM_TEST_CONVERTINTERFACE_H
#define TAVRIM_TEST_CONVERTINTERFACE_H

#include <QtPlugin>
#include <QString>

// What the test host knows of its plugin: a query in, a converted amount out.
class ConvertInterface
{
public:
    virtual ~ConvertInterface() = default;
    virtual QString convert(const QString &amount, const QString &unit, const QString &target) const = 0;
};

#define ConvertInterface_iid "org.tavrim.test.ConvertInterface"
Q_DECLARE_INTERFACE(ConvertInterface, ConvertInterface_iid)

#endif
