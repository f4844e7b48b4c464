#ifndef TAVRIM_TESTS_EXACTCOMPARE_H
#define TAVRIM_TESTS_EXACTCOMPARE_H

#include <QtTest>

// QCOMPARE compares doubles fuzzily; catalogue results are checked to the
// last bit, and a failure shows both numbers with every digit.
#define TAVRIM_COMPARE_EXACT(actual, expected)                                                     \
    do {                                                                                           \
        const double tavrimActual = (actual);                                                      \
        const double tavrimExpected = (expected);                                                  \
        QVERIFY2(tavrimActual == tavrimExpected                                                    \
                     || (qIsNaN(tavrimActual) && qIsNaN(tavrimExpected)),                          \
                 qPrintable(QStringLiteral("actual %1, expected %2")                               \
                                .arg(tavrimActual, 0, 'g', 17)                                     \
                                .arg(tavrimExpected, 0, 'g', 17)));                                \
    } while (false)

#endif
