#include "JourneyApp.h"

#include "ApplyHelper.h"
#include "CZELKRaidAPI.h"
#include "Clock.h"
#include "EventStore.h"
#include "IsolatedEnvironment.h"
#include "LoopbackController.h"
#include "MainPage.h"
#include "NoDevicePage.h"
#include "ProgressMessage.h"
#include "RURIRerMessageBox.h"
#include "RestartSearchHold.h"
#include "RuriRerMan.h"
#include "ShellExit.h"
#include "ShownText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>

#include <unistd.h>

namespace halvdesk::test {

JourneyApp::JourneyApp(const ShellAssembly::Options &options, bool startHidden)
    : m_clock(std::make_unique<FakeClock>())
    , m_answers(std::make_unique<DialogAnswerer>())
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zelk"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Halvenor"));
    // Waits of seconds pass in a few real milliseconds; the poller still gives the GUI thread room.
    m_clock->setRealWaitCapMs(20);
    m_clock->setMaxStepMs(2000);
    // The progress window gives up on a RAID change after a number of its 100 ms ticks: they keep their
    // real pace, so that its minutes, not the few seconds its ticks would cost at the cap, stand against
    // the real work of the enclosure, its service and the poller on a loaded machine.
    paceProgressTicks(true);
    // A program of its own: the progress all managers share lives in the process, and an earlier journey
    // may have left it full, which the progress dialog takes for the end of an earlier operation.
    RuriRerManBase::resetSharedProgress();
    // SIGTERM ends the window as it ends the program.
    ShellExit::installSignalHandlers();
    m_assembly = std::make_unique<ShellAssembly>(options);
    // Once the window tells a change's success, the ticks only run the bar on to its end (a percent a
    // tick): no give-up is left to stand against, and at their real pace that run would cost each creation
    // and removal ten seconds. Connected before the dialog's own slot, so that the run starts unpaced.
    // The window, not the assembly: an outcome told while the assembly shuts down comes here too.
    RuriRerDialog *shell = window();
    QObject::connect(
        shell, &RuriRerDialog::closeProgressMessage, m_connections.get(), [this, shell](bool success, int) {
            ProgressMessageBK *shown = shell->progressWindow();
            if (!success || !shown || !shown->progressMessage()->isOpen())
                return;
            paceProgressTicks(false);
            if (!m_progressCloseHooked) {
                m_progressCloseHooked = true;
                QObject::connect(shown->progressMessage(), &ProgressMessage::closeProgressWindowBK,
                                 m_connections.get(), [this] { paceProgressTicks(true); });
            }
        });
    if (startHidden)
        window()->setHideOnStart(true);
    else
        window()->show();
    m_assembly->start();
}

JourneyApp::~JourneyApp()
{
    // Not the window's Exit: it ends the application's event loops for good, and the next
    // journey of the process would find its loops ending at once.
    window()->hide();
    if (m_searchHold) {
        m_searchHold->release();
        if (api()->mainWindow() == m_searchHold.get())
            api()->setMainWindow(m_searchHold->window());
    }
    // The exit waits for its workers and its switch-off by its deadline on the fake clock, which the other
    // threads' waits run far ahead of real time: work still at a device on a loaded machine (a pass of the
    // poller) is left running, with the window and the facade kept, as the program leaves it to its end. A
    // journey's process goes on to the next journey, whose fixture replaces the service channel and the
    // emulators that work still uses: it is waited for here, told to stop, on the real clock.
    if (!m_assembly->shutDown()) {
        // The window and the facade are kept (ShellAssembly): the process ends as the program does.
        IsolatedEnvironment::noteWorkLeftRunning();
        QElapsedTimer waited;
        waited.start();
        window()->stateMonitor().wait(static_cast<unsigned long>(kExitBoundMs));
        // The others, and the switch-off, each looked at once a turn (the exit's deadline is long past).
        while ((ShellExit::leftRunning() > 0 || !window()->stopWorkers()) && waited.elapsed() < kExitBoundMs)
            QThread::msleep(100);
        // The window outlives its journey as the process would not: its progress, which gives up on its own
        // ticks and tells whichever window the process has then (the next journey's), says nothing more, and
        // goes from the screen, where as the modal window in front it would hold every box of the next start
        // behind it.
        if (ProgressMessageBK *shown = window()->progressWindow()) {
            ProgressMessageTimerThread *ticks = shown->progressMessage()->timerThread();
            QObject::disconnect(ticks, nullptr, shown->progressMessage(), nullptr);
            ticks->stop();
            shown->progressMessage()->hide();
            shown->hide();
        }
    }
    m_assembly.reset();
    m_searchHold.reset();
    m_answers.reset();
    m_clock.reset();
}

void JourneyApp::sendTerm()
{
    ::kill(::getpid(), SIGTERM);
}

void JourneyApp::quit(bool bySignal, QWidget *closed)
{
    Qcommon::Clock::setInstance(nullptr);
    if (bySignal)
        sendTerm();
    else
        closed->close();
}

ApplyWaitingDialog *JourneyApp::waitingBoxShown(QDialog *dialog)
{
    auto *waiting = qobject_cast<ApplyWaitingDialog *>(dialog);
    if (waiting) {
        waiting->setWindowModality(Qt::ApplicationModal);
        waiting->show();
    }
    return waiting;
}

void JourneyApp::turnLoopAfterExit()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void JourneyApp::paceProgressTicks(bool paced)
{
    m_clock->setRealWaitCapFor(paced ? QByteArray("ProgressMessageTimerThread") : QByteArray(), 100);
}

void JourneyApp::holdRestartSearchesUntil(std::function<bool()> answered)
{
    Q_ASSERT(!m_searchHold);
    m_searchHold = std::make_unique<RestartSearchHold>(api()->mainWindow(), std::move(answered));
    api()->setMainWindow(m_searchHold.get());
}

int JourneyApp::restartWaitSeconds(const QStringList &log, const QString &operation, const QString &id)
{
    const QRegularExpression line(
        QStringLiteral("CZELKRaidAPI::%1 %2 after (\\d+) s:")
            .arg(QRegularExpression::escape(operation), QRegularExpression::escape(id)));
    int seconds = -1;
    int lines = 0;
    for (const QString &text : log) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch()) {
            seconds = match.captured(1).toInt();
            ++lines;
        }
    }
    return lines == 1 ? seconds : -1;
}

ShellAssembly::Options JourneyApp::controllerOptions(const LoopbackController &enclosure)
{
    return controllerOptions(QList<const LoopbackController *> { &enclosure });
}

ShellAssembly::Options JourneyApp::controllerOptions(const QList<const LoopbackController *> &enclosures)
{
    ShellAssembly::Options options;
    options.arguments = QStringList { QStringLiteral("halvdesk") };
    options.serviceChannel = false;
    options.shell.hostDetection = false;
    options.shell.controllerDetector = [enclosures] { return LoopbackController::makeDetector(enclosures); };
    return options;
}

DialogAnswerer::Answer JourneyApp::keepTexts(QStringList *texts)
{
    return [texts](QDialog *dialog) {
        *texts << dialog->windowTitle();
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            *texts << shownText(label);
        if (auto *box = qobject_cast<MessageBoxBase *>(dialog))
            box->clickedButton = QMessageBox::Ok;
        return int(QDialog::Accepted);
    };
}

QVector<_EVENTLOG_DATA> JourneyApp::loggedRows(int from) const
{
    QVector<_EVENTLOG_DATA> rows;
    window()->eventStore().getLogEvent(0, 0, true, QString(), 0, rows);
    std::reverse(rows.begin(), rows.end()); // newest first
    return rows.mid(from);
}

QStringList JourneyApp::loggedDisksGone(int from) const
{
    QStringList rows;
    for (const _EVENTLOG_DATA &row : loggedRows(from))
        rows << (row.MsgID == 28 ? QStringLiteral("28/%1").arg(int(row.SlotID) + 1)
                                 : QString::number(row.MsgID));
    return rows;
}

QList<int> JourneyApp::loggedCodes(int from) const
{
    QList<int> codes;
    for (const _EVENTLOG_DATA &row : loggedRows(from))
        codes << row.MsgID;
    return codes;
}

QString JourneyApp::codesText(const QList<int> &codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(' '));
}

QList<int> JourneyApp::loggedCodesAmong(const QList<int> &kinds, int from) const
{
    QList<int> rows;
    for (int code : loggedCodes(from)) {
        if (kinds.contains(code))
            rows << code;
    }
    return rows;
}

DialogAnswerer::Answer JourneyApp::clickButton(const QString &text, QStringList *texts, bool tick)
{
    return [text, texts, tick](QDialog *dialog) {
        if (texts) {
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                *texts << shownText(label);
        }
        if (tick) {
            for (QCheckBox *check : dialog->findChildren<QCheckBox *>()) {
                if (!check->isChecked())
                    check->click();
            }
        }
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->text() == text && button->isEnabled()) {
                button->click();
                return dialog->result();
            }
        }
        qWarning("no button \"%s\" in the dialog %s", qPrintable(text), dialog->metaObject()->className());
        return int(QDialog::Rejected);
    };
}

bool JourneyApp::showsDashboard(int enclosures) const
{
    // Start-up over: its prompts (the quick start) come after the dashboard is shown, and would
    // take the answers a journey queues for its own dialogs.
    return window()->startupFinished() && window()->getCurrentPageType() == RuriRerPage::MainPageType
        && mainPage() && mainPage()->deviceSelector()->count() == enclosures;
}

bool JourneyApp::reachedWhileWorking(const std::function<bool()> &reached, qint64 stillMs)
{
    const auto work = [this] { return window()->reportsRead() + quint64(m_answers->presented().size()); };
    quint64 done = work();
    QElapsedTimer still;
    still.start();
    // A window that keeps polling never stands still: a condition it never reaches fails after this bound,
    // far beyond what any step takes on a loaded machine, rather than at the test runner's time-out.
    constexpr qint64 kGiveUpMs = 10 * 60 * 1000;
    QElapsedTimer total;
    total.start();
    // Back as soon as it is reached: a caller that answers a dialog must not run on the events that follow.
    while (!QTest::qWaitFor(reached, 20)) {
        if (total.hasExpired(qMax(kGiveUpMs, stillMs)))
            return false;
        if (work() != done) {
            done = work();
            still.restart();
        } else if (still.hasExpired(stillMs)) {
            return false;
        }
    }
    return true;
}

bool JourneyApp::pollsPass(quint64 count)
{
    // Passes that began from now on and looked at the enclosures, and the window has read what they found:
    // the poller's thread may run ahead of a window that a loaded machine runs slowly.
    const StateMonitorThread &poller = window()->stateMonitor();
    const quint64 looked = poller.passesBegun() + count;
    quint64 posted = 0;
    return reachedWhileWorking([&] {
        if (!posted && poller.passesEnded() >= looked)
            posted = poller.reportsPosted();
        return posted && window()->reportsRead() >= posted;
    });
}

QString JourneyApp::inFront()
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal
        ? QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle()
        : QString();
}

MainPage *JourneyApp::mainPage() const
{
    return window()->mainPageWidget();
}

QString JourneyApp::noDeviceAdvice() const
{
    auto *page = qobject_cast<NoDevicePage *>(window()->noDevicePageWidget());
    const QLabel *advice = page ? page->findChild<QLabel *>(QStringLiteral("adviceLabel")) : nullptr;
    return advice ? advice->text() : QString();
}

} // namespace halvdesk::test
