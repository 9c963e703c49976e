/*
 * Runs one download behind a modal progress dialog. Once the dialog's event loop runs, a queued
 * call starts the worker thread, which picks a mirror, transfers the file in an event loop of its
 * own and reports back through queued signals. The shared cancelled flag is how the dialog stops
 * the worker, and waiting for the thread follows each time it is set. Addresses, size, checksum
 * and limits must be set before exec(), because the worker reads them without a lock.
 */
#include "DownloadAPP.h"

#include "ApplicationPlatform.h"
#include "DownloadManager.h"
#include "HalvdeskResources.h"
#include "Logger.h"
#include "MirrorProbe.h"
#include "PushButton.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

DownloadThread::DownloadThread(QObject *parent)
    : QThread(parent)
{
}

void DownloadThread::run()
{
    // An empty address list is a failure with a reason, a cancel is not. Both still send
    // UpdateFinish, since the dialog closes itself only on that signal.
    if (cancelled.load() || urls.isEmpty()) {
        if (!cancelled.load())
            emit failed(
                DownloadManager::tr("The download address does not name a file this program can use."));
        emit UpdateFinish(QString());
        return;
    }
    const QString chosen = MirrorProbe::instance()->choose(urls, cancelled);
    // The flag is read again because a cancel may have come while the mirror was being chosen; no
    // transfer is started then.
    if (cancelled.load()) {
        emit UpdateFinish(QString());
        return;
    }

    DownloadManager manager;
    manager.stallTimeoutMs = stallTimeoutMs;
    manager.ceilingBytes = ceilingBytes;
    // The manager is created in the worker thread while this QThread object belongs to the thread
    // that made it. A direct connection passes the signal on from the worker, and the dialog's
    // queued connection then carries it across once.
    connect(&manager, &DownloadManager::downloadProgressUpdate, this, &DownloadThread::progress,
            Qt::DirectConnection);
    DownloadRequest chosenRequest = request;
    chosenRequest.url = QUrl(chosen, QUrl::TolerantMode);
    QCOMMON_LOG(Debug, "[RURIRer] DownloadThread::run (%s)(%s)", qPrintable(chosen),
                qPrintable(request.folder));

    // The network reply needs an event loop in this thread. The same loop runs a 100 ms timer that
    // polls the cancelled flag, and aborted makes sure abort() is called once, not on each further
    // tick until the reply has finished.
    QEventLoop loop;
    connect(&manager, &DownloadManager::downloadCompleted, &loop, &QEventLoop::quit);
    QTimer tick;
    tick.setInterval(100);
    bool aborted = false;
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (cancelled.load() && !aborted) {
            aborted = true;
            manager.abort();
        }
    });
    tick.start();
    manager.doDownload(chosenRequest);
    // doDownload() can finish before it returns, for example on an unusable name or when the file
    // is already in the folder. quit() would then have come before exec() and been lost, leaving
    // the loop to run forever.
    if (!manager.isDone())
        loop.exec();
    if (cancelled.load()) {
        emit UpdateFinish(QString());
        return;
    }
    // The reason goes out before UpdateFinish. Both are queued to the dialog from this thread and
    // keep their order, so m_errorText is set when slotUpdateFinish() logs it.
    if (manager.resultPath().isEmpty())
        emit failed(manager.errorText());
    emit UpdateFinish(manager.resultPath());
}

DownloadAPP::DownloadAPP(int kind, QWidget *parent)
    : RuriRerFrameDialog(Placement::MainWindow, parent)
    , m_kind(kind)
{
    Qcommon::initResources();
    setObjectName(QStringLiteral("Download App"));
    setWindowIcon(QIcon(QStringLiteral(":/images/halvdesk.ico")));
    setFixedWidth(530);

    const bool firmware = isFirmwareKind(kind);
    const QString product = getProductName(kind);
    const QString title = firmware ? QObject::tr("Firmware Update") : QObject::tr("%1 Update").arg(product);
    const QString message = firmware ? QObject::tr("Downloading %1 device firmware").arg(product)
                                     : QObject::tr("Downloading %1").arg(product);

    auto *messageLabel = new QLabel(message, this);
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet(QStringLiteral("font-size: 13px; color: white"));

    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: #474747; }"
                                             "QProgressBar::chunk { background: #4A90E2; }"));

    auto *cancelButton = new Qcommon::PushButton(tr("Cancel"), this);
    cancelButton->KAVOStyle3();
    cancelButton->setCursor(Qt::PointingHandCursor);
    connect(cancelButton, &QAbstractButton::clicked, this, &DownloadAPP::cancel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(35, 0, 25, 25);
    body->setSpacing(0);
    body->addWidget(messageLabel);
    body->addSpacing(20);
    body->addWidget(m_progress);
    body->addSpacing(20);
    body->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 5, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(headerRow(title, false));
    layout->addSpacing(20);
    layout->addLayout(body);
    // The message wraps, so its height depends on the width. The height can only be fixed once the
    // width is set and the whole layout is in place.
    setFixedHeight(layout->totalHeightForWidth(width()));

    m_thread.request.folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    m_thread.request.expectedSuffix
        = firmware ? QStringLiteral(".img") : QString(ApplicationPlatform::installerSuffix());
    connect(&m_thread, &DownloadThread::UpdateFinish, this, &DownloadAPP::slotUpdateFinish,
            Qt::QueuedConnection);
    connect(&m_thread, &DownloadThread::progress, this, &DownloadAPP::setProgress, Qt::QueuedConnection);
    connect(
        &m_thread, &DownloadThread::failed, this, [this](const QString &reason) { m_errorText = reason; },
        Qt::QueuedConnection);
    // The caller fills the mirror list after construction; the thread starts once exec() runs.
    QMetaObject::invokeMethod(this, "initContinue", Qt::QueuedConnection);
}

// A QThread must not be destroyed while it runs, so the worker is told to stop and waited for. For
// a thread that never started, wait() returns at once.
DownloadAPP::~DownloadAPP()
{
    m_thread.cancelled.store(true);
    m_thread.wait();
}

void DownloadAPP::setExpectedFile(qint64 size, const QString &sha256)
{
    m_thread.request.expectedSize = size;
    // The digest it is compared with comes from toHex(), which gives lower-case letters; an
    // upper-case checksum would otherwise never match.
    m_thread.request.sha256 = sha256.toLower();
}

QString DownloadAPP::getProductName(int kind)
{
    switch (kind) {
    case 1:
    case 11:
        return QStringLiteral("KV-71");
    case 2:
    case 10:
        return QStringLiteral("KV-73");
    case 3:
        return QStringLiteral("KV-73R");
    case 4:
        return QStringLiteral("PXA-B7KR");
    case 5:
        return QStringLiteral("PXA-B7MKR");
    case 6:
        return QStringLiteral("KV-514CT");
    case 7:
        return QStringLiteral("KV-516CT");
    case 8:
        return QStringLiteral("KV-518CT");
    case 9:
        return QStringLiteral("KV-518DT");
    default:
        return QStringLiteral("Zelk Halvenor");
    }
}

QString DownloadAPP::failureText(const QString &reason)
{
    QString text = QObject::tr("Failed to download file.");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason.toHtmlEscaped();
    return text;
}

// Starts the worker at most once: a further call while it runs or after it has finished does
// nothing.
void DownloadAPP::initContinue()
{
    if (!m_thread.isRunning() && !m_thread.isFinished())
        m_thread.start();
}

void DownloadAPP::setProgress(double percent)
{
    // Written as a negation so that NaN is turned away along with zero and negative values.
    // Fractions are cut off, so 99.9 shows as 99.
    if (!(percent > 0))
        return;
    m_progress->setValue(qMin(100, static_cast<int>(percent)));
}

// Blocks the calling thread until run() has returned. It then calls QDialog::reject() directly,
// because this class's reject() leads back here.
void DownloadAPP::cancel()
{
    m_thread.cancelled.store(true);
    m_thread.wait();
    QDialog::reject();
}

void DownloadAPP::reject()
{
    // Escape and closing the window cancel the download, as the button does.
    cancel();
}

void DownloadAPP::slotUpdateFinish(const QString &path)
{
    if (!path.isEmpty()) {
        QCOMMON_LOG(Debug, "[RURIRer] DownloadThread::slotUpdateFinish (%s) successfully", qPrintable(path));
        m_resultPath = path;
        accept();
        return;
    }
    QCOMMON_LOG(Error, "[RURIRer] DownloadThread::slotUpdateFinish (%s) failure: %s", qPrintable(path),
                qPrintable(m_errorText));
    // The base class's reject() is used because the override would set the cancelled flag, and a
    // failed download would then pass for one the user cancelled.
    QDialog::reject();
}
