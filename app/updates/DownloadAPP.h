#pragma once

#include "DownloadManager.h"
#include "RuriRerFrameDialog.h"

#include <QStringList>
#include <QThread>

#include <atomic>

class DownloadAPP;
class QProgressBar;

/// Chooses the mirror and drives one transfer; reports the saved path (empty on failure).
class DownloadThread : public QThread
{
    Q_OBJECT

public:
    explicit DownloadThread(QObject *parent = nullptr);

    QStringList urls;
    DownloadRequest request; ///< all but its URL, the mirror chosen
    int stallTimeoutMs = 60000;
    qint64 ceilingBytes = DownloadManager::kCeilingBytes;
    std::atomic_bool cancelled { false };

signals:
    /// Why the download failed; sent before UpdateFinish with an empty path, never on cancel.
    void failed(QString reason);
    void UpdateFinish(QString path);
    void progress(double percent);

protected:
    void run() override;
};

/**
 * Downloads one firmware package or the application's installer from the first mirror
 * that answers into the Downloads folder, with a progress bar and Cancel. exec()
 * returns Accepted with resultPath() set when the file was saved (and matched the size and
 * checksum the release description gives, if it gives any; check() says which).
 */
class DownloadAPP : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    /// @p kind 0 the application installer, 1 to 11 an enclosure's firmware by product.
    explicit DownloadAPP(int kind, QWidget *parent = nullptr);
    ~DownloadAPP() override;

    void setUrls(const QStringList &urls) { m_thread.urls = urls; }
    /// The size and SHA-256 the release description gives, when it gives them.
    void setExpectedFile(qint64 size, const QString &sha256);
    /// Where the file lands; the user's Downloads folder unless a test says otherwise.
    void setFolder(const QString &folder) { m_thread.request.folder = folder; }
    void setStallTimeoutMs(int ms) { m_thread.stallTimeoutMs = ms; }
    /// What a download of no known size may bring (DownloadManager::kCeilingBytes unless a test says
    /// otherwise).
    void setCeilingBytes(qint64 bytes) { m_thread.ceilingBytes = bytes; }

    QString resultPath() const { return m_resultPath; }
    /// What the saved file was compared with: the release description's checksum, its size alone, or
    /// nothing when it gives neither.
    DownloadCheck check() const { return m_thread.request.check(); }
    /// The box's text for a download that failed: "Failed to download file.", and @p reason on a line of
    /// its own (the box shows a text with a line break as rich text).
    static QString failureText(const QString &reason);
    /// Why the download failed, in the user's words; empty after a success or a cancel.
    QString errorText() const { return m_errorText; }
    bool isCancelled() const { return m_thread.cancelled.load(); }
    QProgressBar *progressBar() const { return m_progress; }

    static QString getProductName(int kind);
    static bool isFirmwareKind(int kind) { return kind >= 1 && kind <= 11; }

public slots:
    void setProgress(double percent);
    void cancel();
    void slotUpdateFinish(const QString &path);
    void initContinue();
    void reject() override;

private:
    int m_kind;
    QString m_resultPath;
    QString m_errorText;
    QProgressBar *m_progress = nullptr;
    DownloadThread m_thread;
};
