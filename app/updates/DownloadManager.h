#pragma once

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

/// What a saved download was compared with; only a checksum verifies it: a body of the right size may
/// still be another file.
enum class DownloadCheck { Nothing, Size, Checksum };

/// What one download fetches and how the result is checked.
struct DownloadRequest
{
    QUrl url;
    QString folder; ///< where the file lands (the Downloads folder)
    QString expectedSuffix; ///< ".img" or ".deb"; the URL's file name must end in it
    qint64 expectedSize = -1; ///< bytes, -1 unknown
    QString sha256; ///< lower-case hex, empty unknown

    DownloadCheck check() const
    {
        return !sha256.isEmpty() ? DownloadCheck::Checksum
            : expectedSize >= 0  ? DownloadCheck::Size
                                 : DownloadCheck::Nothing;
    }
};

/**
 * Streams one file into a temporary file beside its destination and moves it into
 * place only after status 200 and matching size and SHA-256, under a name no existing
 * file holds. Cancel, any failure or a mismatch removes the temporary file and nothing
 * else. Every download is bounded: by the size the description gives, else by the
 * length the server announces, else by ceilingBytes; past its bound it is refused at
 * once, its connection closed. Lives on the download thread.
 */
class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(QObject *parent = nullptr);
    ~DownloadManager() override;

    void doDownload(const DownloadRequest &request);
    void abort();

    bool isDone() const { return m_done; }
    /// The saved file, empty on failure.
    QString resultPath() const { return m_resultPath; }
    QString errorText() const { return m_errorText; }

    /// A transfer that receives (next to) nothing for this long fails as stalled.
    int stallTimeoutMs = 60000;

    /**
     * What a download may bring when neither the release description nor the server gives its size:
     * 2 GiB. The largest packages are a controller enclosure's firmware (a whole system image, some
     * hundred MiB) and the application's Debian package (tens of MiB: Qt and the other libraries are
     * its dependencies, not inside it), so no real one comes near it, while a body without end stops
     * long before it fills the disk.
     */
    static constexpr qint64 kCeilingBytes = qint64(2) << 30;
    /// The ceiling in force; tests make it small.
    qint64 ceilingBytes = kCeilingBytes;

    /// Why a download from @p url is refused before it starts (the rules on schemes and hosts the
    /// update checks keep); empty when it may go ahead.
    static QString urlRefusal(const QUrl &url);

    /// The file name of @p url when it is a plain name ([A-Za-z0-9._-], not a dot name)
    /// ending in @p suffix (any letter case); empty otherwise.
    static QString safeFileName(const QUrl &url, const QString &suffix);
    /// @p name in @p folder, or "name (1).ext", "name (2).ext", ... when taken.
    static QString freeTargetPath(const QString &folder, const QString &name);
    /// Why a download past @p ceiling bytes was refused, in the user's words.
    static QString tooLargeText(qint64 ceiling);
    /// The file among those freeTargetPath() gave out for @p name whose SHA-256 (lower-case hex) is
    /// @p sha256 and, unless @p size is -1, whose size is @p size; empty when none is.
    static QString sameFileIn(const QString &folder, const QString &name, qint64 size, const QString &sha256);

signals:
    void downloadCompleted();
    void downloadProgressUpdate(double percent);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    /// Ends the transfer at once (its connection closed) with @p text as the reason.
    void refuse(const QString &text);
    void fail(const QString &text);
    void finish();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QTemporaryFile> m_file;
    QCryptographicHash m_hash { QCryptographicHash::Sha256 };
    qint64 m_received = 0;
    qint64 m_declared = -1; ///< the length the server announced, -1 none
    qint64 m_transferred = 0; ///< bytes the network brought, whatever their status
    qint64 m_transferredAtWindowStart = 0;
    DownloadRequest m_request;
    QString m_name;
    QTimer m_stallTimer;
    QElapsedTimer m_started;
    bool m_done = false;
    QString m_resultPath;
    QString m_errorText;
};
