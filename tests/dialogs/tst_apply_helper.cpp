// The one apply path: a slow call shows "Waiting..." that Escape and close do not
// end (a close is the main window's close), the result is read only after the worker thread has finished, a
// quick call shows no dialog, the tray's exit action is held off around a bracketed call even when it fails,
// and worker and thread are released afterwards.

#include "ApplyHelper.h"
#include "DialogAnswerer.h"
#include "FakeWidgetHost.h"
#include "TestMain.h"
#include "Wait.h"

#include <QPointer>
#include <QSemaphore>

using halvdesk::test::DialogAnswerer;
using halvdesk::test::waitUntil;

namespace {

/// A facade call that waits for the test's gate and answers @p result.
class GatedWorker : public ApplyWorker
{
public:
    GatedWorker(bool result, bool bracketed, QSemaphore *gate)
        : ApplyWorker(QStringLiteral("dev-1"), bracketed, "[RURIRer] GatedWorker::process")
        , m_result(result)
        , m_gate(gate)
    {
    }
    std::atomic<bool> ran { false };
    std::atomic<QThread *> ranOn { nullptr };

protected:
    bool apply() override
    {
        ranOn.store(QThread::currentThread());
        if (m_gate)
            m_gate->acquire();
        ran.store(true);
        return m_result;
    }

private:
    const bool m_result;
    QSemaphore *m_gate;
};

/// A rename whose call waits for the test's gate, saying first (where @p awaits) that it waits for its
/// enclosure to answer again, as the follow of a lost answer does.
class AwaitingWorker : public ApplyWorker
{
public:
    AwaitingWorker(bool result, bool awaits, QSemaphore *gate)
        : ApplyWorker(QStringLiteral("dev-1"), false, "[RURIRer] AwaitingWorker::process")
        , m_result(result)
        , m_awaits(awaits)
        , m_gate(gate)
    {
    }
    CutChange cutChange() const override
    {
        CutChange change = CutChange::of(CutChange::Kind::Rename, deviceId());
        change.target = QStringLiteral("Desk-B");
        return change;
    }

protected:
    bool apply() override
    {
        if (m_awaits)
            emit enclosureAwaited(true);
        m_gate->acquire();
        if (m_awaits)
            emit enclosureAwaited(false);
        return m_result;
    }

private:
    const bool m_result;
    const bool m_awaits;
    QSemaphore *m_gate;
};

/// A worker that signals its end twice (progress-style workers may).
class TwiceWorker : public QObject
{
    Q_OBJECT
public slots:
    void start()
    {
        emit done();
        emit done();
    }
signals:
    void done();
};

/// A worker with its own start slot and end signal carrying the result.
class SignalWorker : public QObject
{
    Q_OBJECT
public:
    bool result() const { return m_result; }
public slots:
    void startSetting()
    {
        m_result = QThread::currentThread() != QCoreApplication::instance()->thread();
        emit finishSetting(m_result);
    }
signals:
    void finishSetting(bool isSuccess);

private:
    bool m_result = false;
};

} // namespace

class TestApplyHelper : public QObject
{
    Q_OBJECT

private slots:
    void slowCallWaitsBehindUnclosableDialog_data()
    {
        QTest::addColumn<bool>("result");
        QTest::newRow("success") << true;
        QTest::newRow("failure") << false;
    }
    void slowCallWaitsBehindUnclosableDialog()
    {
        QFETCH(bool, result);
        FakeWidgetHost host;
        host.deviceNames.insert(QStringLiteral("dev-1"), QStringLiteral("KV-516CT #1"));
        DialogAnswerer answerer;
        QSemaphore gate;
        auto *worker = new GatedWorker(result, true, &gate);
        QPointer<GatedWorker> watch(worker);

        bool ignoredEscape = false;
        bool ignoredClose = false;
        bool heldOff = false;
        bool titled = false;
        answerer.enqueue([&](QDialog *dialog) {
            auto *waiting = qobject_cast<ApplyWaitingDialog *>(dialog);
            if (!waiting)
                return int(QDialog::Accepted);
            titled = waiting->text() == QStringLiteral("Waiting...");
            waiting->show();
            QTest::keyClick(waiting, Qt::Key_Escape);
            ignoredEscape = waiting->isVisible() && !waiting->isReleased();
            // The window manager's close of the box: the box stays, the main window's close is asked.
            ignoredClose = !waiting->close() && waiting->isVisible()
                && host.calls() == QStringList { QStringLiteral("closeWindow") };
            heldOff = host.closeActions()
                == QList<QPair<bool, QString>> { { false, QStringLiteral("KV-516CT #1") } };
            gate.release();
            waitUntil([&] { return waiting->isReleased(); });
            return waiting->result();
        });

        const bool ok = ApplyHelper::run(worker);

        QCOMPARE(answerer.presented().size(), 1);
        QVERIFY(titled);
        QVERIFY(ignoredEscape);
        QVERIFY(ignoredClose);
        QVERIFY(heldOff);
        QVERIFY(worker->ran.load());
        QVERIFY(worker->ranOn.load() != QThread::currentThread());
        QCOMPARE(ok, result);
        const QList<QPair<bool, QString>> expected { { false, QStringLiteral("KV-516CT #1") },
                                                     { true, QStringLiteral("KV-516CT #1") } };
        QCOMPARE(host.closeActions(), expected);
        // Released by the event loop once the slot returns to it.
        QVERIFY(watch);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
    }

    // A change whose waiting box said it tells what happened once the enclosure answers, then found made,
    // is handed to the window to tell once; one not made is its dialog's to tell, and one whose box said
    // nothing of it is told by nobody.
    void promisedOutcomeIsTold_data()
    {
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("awaits");
        QTest::addColumn<bool>("told");
        QTest::newRow("made after the promise") << true << true << true;
        QTest::newRow("not made after the promise") << false << true << false;
        QTest::newRow("made, nothing promised") << true << false << false;
    }
    void promisedOutcomeIsTold()
    {
        QFETCH(bool, result);
        QFETCH(bool, awaits);
        QFETCH(bool, told);
        FakeWidgetHost host;
        DialogAnswerer answerer;
        QSemaphore gate;
        answerer.enqueue([&](QDialog *dialog) {
            auto *waiting = qobject_cast<ApplyWaitingDialog *>(dialog);
            if (!waiting)
                return int(QDialog::Accepted);
            if (awaits)
                waitUntil([&] { return waiting->hasPromised(); });
            gate.release();
            waitUntil([&] { return waiting->isReleased(); });
            return waiting->result();
        });
        QCOMPARE(ApplyHelper::run(new AwaitingWorker(result, awaits, &gate)), result);
        QCOMPARE(answerer.presented().size(), 1);
        QCOMPARE(host.calls().filter(QStringLiteral("awaitAnswerTo")),
                 told ? QStringList { QStringLiteral("awaitAnswerTo(2, Desk-B)") } : QStringList());
    }

    void quickCallShowsNoDialog()
    {
        FakeWidgetHost host;
        DialogAnswerer answerer;
        auto *worker = new GatedWorker(true, false, nullptr);
        QVERIFY(ApplyHelper::run(worker));
        QVERIFY(answerer.presented().isEmpty());
        QVERIFY(host.closeActions().isEmpty()); // not bracketed
    }

    void ownStartSlotAndEndSignal()
    {
        DialogAnswerer answerer;
        auto *worker = new SignalWorker;
        ApplyHelper::run(worker, &SignalWorker::startSetting, &SignalWorker::finishSetting, CutChange());
        QVERIFY(worker->result()); // ran on the worker thread
        QCOMPARE(worker->thread(), QCoreApplication::instance()->thread());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void endSignalledTwice()
    {
        DialogAnswerer answerer;
        auto *worker = new TwiceWorker;
        ApplyHelper::run(worker, &TwiceWorker::start, &TwiceWorker::done, CutChange());
        QCOMPARE(worker->thread(), QCoreApplication::instance()->thread());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void unansweredDialogStillWaitsForTheThread()
    {
        // A presenter that returns at once (no event loop) must not let the result be read early.
        DialogAnswerer answerer;
        QSemaphore gate;
        auto *worker = new GatedWorker(true, false, &gate);
        answerer.enqueue([&](QDialog *) {
            gate.release();
            return int(QDialog::Rejected);
        });
        QVERIFY(ApplyHelper::run(worker));
        QVERIFY(worker->ran.load());
    }

    void writeLogUsesTheDeviceIndex()
    {
        FakeWidgetHost host;
        ApplyHelper::writeLog(QStringLiteral("not-registered"), 61, 0);
        QCOMPARE(host.eventsWritten(), (QList<WrittenEvent> { { 61, 255, 0, 0 } }));
        ApplyHelper::refreshDevice();
        QCOMPARE(host.refreshes.load(), 1);
    }
};

HALVDESK_TEST_MAIN(TestApplyHelper)
#include "tst_apply_helper.moc"
