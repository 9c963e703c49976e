// What handling the enclosures' news asks of the user waits for the pass, runs in the order asked,
// and what a pass let in by a box's event loop asks runs after that box, never inside it; what is urgent
// goes ahead of the rest.
#include "TestMain.h"

#include "AfterPassQueue.h"

#include <QEventLoop>
#include <QTimer>

class TestAfterPassQueue : public QObject
{
    Q_OBJECT

    /// Lets queued calls run, as the window's event loop does.
    static void turn() { QCoreApplication::processEvents(); }

private slots:
    void waitsForThePassAndKeepsTheOrder()
    {
        AfterPassQueue queue;
        QStringList ran;
        {
            const AfterPassQueue::PassScope pass(queue);
            queue.add([&] { ran << QStringLiteral("first"); });
            {
                // A pass let in by a request's event loop inside the first one.
                const AfterPassQueue::PassScope nested(queue);
                queue.add([&] { ran << QStringLiteral("second"); });
            }
            turn();
            QVERIFY2(ran.isEmpty(), qPrintable(ran.join(' ')));
        }
        QVERIFY(ran.isEmpty()); // not at once: whoever asked finishes first
        turn();
        QCOMPARE(ran, (QStringList { QStringLiteral("first"), QStringLiteral("second") }));
        QCOMPARE(queue.waiting(), 0);
    }

    void whatAPassInsideABoxAsksComesAfterTheBox()
    {
        AfterPassQueue queue;
        QStringList ran;
        queue.add([&] {
            ran << QStringLiteral("box opens");
            // The user leaves the box open; a pass runs in its event loop and asks for another box.
            QEventLoop box;
            QTimer::singleShot(0, &box, [&] {
                {
                    const AfterPassQueue::PassScope pass(queue);
                    queue.add([&] { ran << QStringLiteral("second box"); });
                }
                QTimer::singleShot(0, &box, &QEventLoop::quit);
            });
            box.exec();
            ran << QStringLiteral("box closed");
        });
        queue.add([&] { ran << QStringLiteral("asked before the pass"); });
        QTRY_COMPARE(ran.size(), 4);
        QCOMPARE(ran,
                 (QStringList { QStringLiteral("box opens"), QStringLiteral("box closed"),
                                QStringLiteral("asked before the pass"), QStringLiteral("second box") }));
    }

    void aPassRunningWhenABoxClosesHoldsTheRest()
    {
        AfterPassQueue queue;
        QStringList ran;
        std::unique_ptr<AfterPassQueue::PassScope> pass;
        queue.add([&] {
            ran << QStringLiteral("box");
            // A pass that began inside the box and waits in an event loop of its own beyond it.
            pass = std::make_unique<AfterPassQueue::PassScope>(queue);
        });
        queue.add([&] { ran << QStringLiteral("next box"); });
        QTRY_COMPARE(ran.size(), 1);
        turn();
        QCOMPARE(ran.size(), 1);
        pass.reset();
        QTRY_COMPARE(ran, (QStringList { QStringLiteral("box"), QStringLiteral("next box") }));
    }

    // A reminder waits and a notice is set aside for a failed group's box: the urgent boxes come first, in
    // the order asked, then the one set aside, then the rest.
    void urgentGoesAheadOfTheRest()
    {
        AfterPassQueue queue;
        QStringList ran;
        const auto note
            = [&](const char *what) { return [&ran, what] { ran << QString::fromLatin1(what); }; };
        {
            const AfterPassQueue::PassScope pass(queue);
            queue.add(note("reminder"));
            queue.add(note("failed box"), AfterPassQueue::Lane::Urgent);
            queue.addFirst(note("notice set aside"), AfterPassQueue::Lane::Other);
            queue.add(note("degraded box"), AfterPassQueue::Lane::Urgent);
            queue.addFirst(note("replacing box"), AfterPassQueue::Lane::Urgent);
            QCOMPARE(queue.waiting(), 5);
        }
        turn();
        QCOMPARE(ran,
                 (QStringList { QStringLiteral("replacing box"), QStringLiteral("failed box"),
                                QStringLiteral("degraded box"), QStringLiteral("notice set aside"),
                                QStringLiteral("reminder") }));
        QCOMPARE(queue.waiting(), 0);
    }
};

HALVDESK_TEST_MAIN(TestAfterPassQueue)
#include "tst_after_pass_queue.moc"
