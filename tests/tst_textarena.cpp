// The registry's texts: static strings that copy and compare like any
// other, in an arena that outlives them.

#include "support/textarena_p.h"

#include <QtTest>

using namespace Tavrim;

class TestTextArena : public QObject
{
    Q_OBJECT

private slots:
    void stringsReadAsFromUtf8_data()
    {
        // The rows are raw bytes rather than strings, so that malformed UTF-8 can be passed
        // through unchanged.
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("ascii") << QByteArray("kilometer;kilometers;km");
        QTest::newRow("ascii, sixteen and more") << QByteArray("square micrometers;um2;sq um");
        QTest::newRow("non-ascii") << QByteArray("\xc2\xb5m\xc2\xb2;\xce\xa9;\xe2\x82\xac");
        // Nineteen ASCII bytes come before the first longer character, so a decoder that takes
        // sixteen at a time meets it after a full step.
        QTest::newRow("non-ascii late") << QByteArray("abcdefghijklmnopqrs\xc3\xa5");
        // The literal is split because "b" is a hex digit and would otherwise join the escape
        // before it. The last byte opens a sequence that never continues.
        QTest::newRow("malformed") << QByteArray("a\xff\xfe" "b\xc3");
        QTest::newRow("larger than a block") << QByteArray(100000, 'x');
    }
    void stringsReadAsFromUtf8()
    {
        QFETCH(QByteArray, utf8);
        const QString expected = QString::fromUtf8(utf8);
        // Declared outside the block so that it outlives the arena; appending inside the block
        // gives it storage of its own first.
        QString copy;
        {
            TextArena arena;
            const QString text = arena.string(utf8.constData());
            QCOMPARE(text, expected);
            // An empty text must be empty but not null, which comparing the strings alone would
            // not tell.
            QCOMPARE(text.isNull(), expected.isNull());
            // Terminated in place, as Qt's strings are (Qt 6's utf16() would
            // read a terminated copy of static data instead).
            QCOMPARE(text.constData()[text.size()], QChar(0));
            // A change detaches from the arena.
            copy = text;
            copy.append(QLatin1Char('!'));
        }
        QCOMPARE(copy, expected + QLatin1Char('!'));
    }

    void literalsStayInPlace()
    {
        static const char literal[] = "%1 kilometers";
        TextArena arena;
        const QByteArray inPlace = arena.literal(literal);
        QCOMPARE(inPlace.constData(), literal);
        QCOMPARE(inPlace, QByteArray(literal));
        const QByteArray copy = arena.bytes(literal, 2);
        // Compares addresses: bytes() must copy, because it adds a terminator after two
        // characters, where the literal goes on with a blank.
        QVERIFY(copy.constData() != literal);
        QCOMPARE(copy, QByteArray("%1"));
        QCOMPARE(copy.constData()[2], '\0');
    }

    void currentArenaIsScoped()
    {
        QVERIFY(!TextArena::current());
        // The counter runs for the whole process, so only its increase is checked.
        const unsigned freed = TextArena::freedCount();
        {
            TextArena outer;
            const TextArena::Scope outerScope(&outer);
            {
                TextArena inner;
                // Declared after its arena and so destroyed before it: the outer arena is current
                // again by the time the inner one is freed.
                const TextArena::Scope innerScope(&inner);
                QCOMPARE(TextArena::current(), &inner);
            }
            QCOMPARE(TextArena::current(), &outer);
            QCOMPARE(TextArena::freedCount(), freed + 1);
        }
        QVERIFY(!TextArena::current());
        // Without an arena, texts are ordinary strings.
        QCOMPARE(arenaString("km"), QStringLiteral("km"));
        QCOMPARE(arenaLiteral("km"), QByteArray("km"));
    }
};

QTEST_APPLESS_MAIN(TestTextArena)
#include "tst_textarena.moc"
