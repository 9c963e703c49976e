#pragma once

#include "RaidChangeOutcome.h"

#include <QDialog>
#include <QMessageBox>
#include <QReadWriteLock>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

class ImageLabel;
class MessageBoxBase;
class ProgressDeviceAccess;
class QLabel;
class QRoundProgressBar;
struct SetUpOutcome;

/**
 * Paces the progress dialog while one operation runs: ticks for RAID creation
 * and removal (with rescans and a time-out), the enclosure's own percentage for
 * firmware updates, initialisation and restore. Runs once per shown operation; stop() never joins, the run
 * ends at its next check. Every wait goes through the clock seam.
 */
class ProgressMessageTimerThread : public QThread
{
    Q_OBJECT

public:
    ProgressMessageTimerThread(ProgressDeviceAccess *devices, QObject *parent = nullptr);

    void startConfig(int type, const QString &deviceSN);
    void stop();
    bool isStopRequested() const { return m_stopRequested.load(); }

signals:
    void TimeOut(int percent);
    void ConfigFail();

protected:
    void run() override;

private:
    void runTicks();
    void followEnclosurePercentage();
    /// Sleeps through the clock seam; true when a stop was requested meanwhile.
    bool sleepUnlessStopped(int ms);

    ProgressDeviceAccess *m_devices;
    std::atomic<bool> m_stopRequested { false };
    std::atomic<int> m_tickCount { 1 };
    int m_progressType = 0;
    QString m_deviceSN;
    int m_controllerType = 0;
};

/**
 * The modal, frameless progress dialog of a long device operation: a round
 * bar, the operation's title and for most operations a warning not to
 * interrupt. It cannot be dismissed by the user; the outcome from the main
 * window (or the timer thread's time-out) closes it, writes the closing event
 * and reports a failure to the user.
 */
class ProgressMessage : public QDialog
{
    Q_OBJECT

public:
    /// The outcome code of an operation whose enclosure left before its result was seen: a RAID
    /// creation or removal, or an initialisation or restore whose enclosure is not found after its restart.
    static constexpr int EnclosureLeft = -100;
    /// The outcome code of a RAID creation or removal whose disk-access service went before its result
    /// was seen: the main window reads the enclosure again once the service is back and says what it holds.
    static constexpr int ServiceLost = -101;
    /// The outcome code of an initialisation or restore whose enclosure, after its restart, refuses
    /// this program's password.
    static constexpr int SignInRefused = -102;
    /// The outcome code of an initialisation or restore whose answer was lost: once the enclosure
    /// answered again it was not set up, so the set-up did not take effect.
    static constexpr int SetUpNotTaken = -103;
    /// The outcome code, with success, of an initialisation or restore whose answer was lost: once the
    /// enclosure answered again it was set up.
    static constexpr int SetUpSeenOnceBack = -104;
    /// The outcome code of a RAID creation refused because the controller enclosure holds its group
    /// already (another client made it meanwhile).
    static constexpr int GroupAlreadyThere = -105;
    /// The outcome code of a RAID creation or removal cut by its enclosure's departure, its restart or a lost
    /// answer whose enclosure, read again, shows that it did not take effect: the main window wrote its rows,
    /// and the box says what the enclosure shows.
    static constexpr int NotTakenOnceBack = -106;

    ProgressMessage(ProgressDeviceAccess *devices, QWidget *parent = nullptr);
    ~ProgressMessage() override;

    void showProgressMessage(int type, const QString &deviceSN);
    bool isOpen() const { return m_open; }
    /**
     * The program's exit waits for the firmware update shown: @p note (that the program closes once it is
     * over) stands under the title in place of the warning, and its outcome, logged as ever, is told here
     * rather than in a box nobody may be left to answer: shown for kOutcomeAtExitMs on the clock, then the
     * dialog closes.
     */
    void endsTheProgram(const QString &note);
    /// How long the outcome of a firmware update the exit waited for stays on screen.
    static constexpr qint64 kOutcomeAtExitMs = 6000;
    void setOpen(bool open) { m_open = open; }

    QRoundProgressBar *progressBar() const { return m_bar; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *warningLabel() const { return m_warningLabel; }
    ImageLabel *warningIcon() const { return m_warningIcon; }
    ProgressMessageTimerThread *timerThread() { return &m_thread; }
    int progressType() const { return m_progressType; }
    quint8 raidSlot() const { return m_raidSlot; }

    /// The box that tells the outcome of an initialisation or restore (null when there is none to show);
    /// "Restart Now" answers QMessageBox::Ok.
    static std::unique_ptr<MessageBoxBase> setUpOutcomeBox(const SetUpOutcome &outcome);
    /// What the failure box of a firmware update tells of @p code, naming @p enclosure.
    static QString firmwareFailureText(int code, const QString &enclosure);
    /// The icon of that box: a warning where the enclosure keeps its firmware or where what it runs is not
    /// known yet, else critical.
    static QMessageBox::Icon firmwareFailureIcon(int code);
    /// What the box after a controller enclosure's successful firmware update tells (@p code 0, or
    /// FirmwareResult::InstalledOnceBack), naming @p enclosure and the @p version it now runs.
    static QString firmwareSuccessText(int code, const QString &enclosure, const QString &version);
    /// The reason logged for a firmware failure code.
    static QString firmwareFailureReason(int code);
    /// What a wait for @p enclosure says while it cannot be reached (the enclosure's name as shown).
    static QString awaitedText(const QString &enclosure);

signals:
    void progressUpdate(int percent);
    void retryOperation();
    void ProgressWindowClosed();
    void closeProgressWindowBK(bool refresh);
    void restartKvDevice();

public slots:
    void slotCloseProgressMessage(bool success, int code);
    void slotStartProgressBar(int percent);
    void slotCloseProgressBar(int ignored = 0);
    void slotConfigFail();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// What the failure box of a firmware update tells of @p code, its enclosure left as "%1" (and, where
    /// the enclosure refuses the password, the advice as "%2").
    static QString firmwareFailureWords(int code);
    void buildLayout();
    /// Ends the shown operation: hides, resets the bar, stops the thread.
    void closeForFailure();
    void disconnectTicks();
    bool isFailureReported() const;
    void setFailureReported();
    /// An event of the operation's enclosure, named as it is listed, or as it was when last listed.
    void writeEvent(uint code);
    void reportFailure(int code, int deviceIndex);
    /// An initialisation or restore that did not end set up and seen (a failure, a departure, a refused
    /// password, a lost answer): its log line and the events of an enclosure gone from the table, then
    /// its box.
    void reportSetUpFailure(int code, int deviceIndex, const SetUpOutcome &outcome);
    void showSetUpBox(const SetUpOutcome &outcome);
    /// An event of the operation's enclosure after it left the window's table.
    void writeDepartedEvent(uint code);
    RaidChangeOutcome::Change raidChange() const;
    void showRaidFailureBox();
    /// @p box says that the outcome of the RAID creation or removal is not known yet: the main window tells
    /// the outcome in its place once it is.
    void tellOutcomeAwaited(const ChangeNotice &box);
    /// The failure box of a RAID creation or removal, then its failure event.
    void reportRaidFailure(int code);
    /// Writes the failure event of a timed-out RAID operation; false when it went through.
    bool writeTimeoutEvent();
    /// Writes the failure event of the RAID operation; true.
    bool writeFailedEvent();
    /// Under an initialisation's or restore's title: while its enclosure cannot be reached after a lost
    /// answer, that the window waits for it. A firmware update's enclosure that left the host: the bar
    /// stops and the title says so.
    void followReachability();
    /// Grows (or shrinks, to its minimum) the window to the height its texts need at its width.
    void fitToText();
    /// The outcome @p text (markup) of an operation, in a box, or in the dialog when the exit waits for it.
    void tellOutcome(const QString &title, const QString &text, QMessageBox::Icon icon);

    ProgressDeviceAccess *m_devices;
    QRoundProgressBar *m_bar = nullptr;
    ProgressMessageTimerThread m_thread;
    bool m_open = false;
    bool m_startConnected = false;
    bool m_closeConnected = false;
    bool m_failureReported = false;
    mutable QReadWriteLock m_failureLock;
    int m_progressType = 0;
    QLabel *m_titleLabel = nullptr;
    QString m_title; ///< the operation's title, without what is said while its enclosure is awaited
    QTimer m_reachability; ///< looks at followReachability while an initialisation, restore or update runs
    bool m_enclosureLeft = false; ///< the firmware update's enclosure was seen to leave the host
    QLabel *m_warningLabel = nullptr;
    QString m_deviceSN;
    QString m_deviceName; ///< the enclosure's display name when the operation was shown
    ImageLabel *m_warningIcon = nullptr;
    quint8 m_raidSlot = 0;
    int m_creepCount = 0;
    int m_raidCountAtStart = 0;
    QString m_exitNote; ///< the program ends once the shown firmware update is over
    qint64 m_closesAt = -1; ///< on the clock: the outcome told for the exit has been read
    QTimer m_closeWatch; ///< closes the dialog once the outcome told for the exit has been read
};

/**
 * The dark half-transparent backdrop that covers the main window while the
 * progress dialog is up. It owns the dialog; the main window sets
 * `progressType` and `deviceSN` and shows it.
 *
 * With a parent it is a child overlay that paints 50 % black over the
 * parent's content, so the dimming looks the same with or without a
 * compositing window manager (window opacity needs one: without it the whole
 * window turns black). Without a parent it is a window of its own.
 */
class ProgressMessageBK : public QDialog
{
    Q_OBJECT

public:
    /// @p devices answers the device questions; null means the facade.
    explicit ProgressMessageBK(QWidget *parent = nullptr, ProgressDeviceAccess *devices = nullptr);
    ~ProgressMessageBK() override;

    ProgressMessage *progressMessage() const { return m_dialog; }

    int progressType = 0;
    QString deviceSN;

    /// Fixed width and minimum height of the dialog for an operation type.
    static QSize dialogSizeFor(int type);

signals:
    void showWnd(bool refresh);

public slots:
    void WindowClosedSlot(bool refresh);
    void slotCloseProgressMessage();
    /// As an overlay: covers the whole parent (called when the parent's size changed).
    void coverParent();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centreDialog();

    ProgressDeviceAccess *m_devices;
    bool m_ownsDevices;
    ProgressMessage *m_dialog;
};
