// A host with Qt already loaded opens a library that links Tavrim at run
// time, as every plugin host does: Tavrim must be loadable then.
#include <QtTest>

#include <dlfcn.h>

class TestDlopen : public QObject
{
    Q_OBJECT

private slots:
    void convertsThroughALibraryOpenedLate()
    {
        QVERIFY(!dlopen(TAVRIM_LIBRARY_SONAME, RTLD_NOW | RTLD_NOLOAD)); // not linked in
        void *shim = dlopen(TAVRIM_SHIM, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(shim, dlerror());
        using Convert = double (*)(double, const char *, const char *);
        const auto convert = reinterpret_cast<Convert>(dlsym(shim, "tavrim_shim_convert"));
        QVERIFY(convert);
        // 12 km in miles of 1609.344 m, to six digits; 100 °C in kelvins.
        const double miles = 12000 / 1609.344;
        QVERIFY(qAbs(convert(12, "km", "mi") - miles) < 1e-5 * miles);
        QCOMPARE(convert(100, "°C", "K"), 373.15);
    }
};

QTEST_GUILESS_MAIN(TestDlopen)
#include "tst_dlopen.moc"
