#pragma once

#include "UpdateRecords.h"

#include <QObject>
#include <QStringList>

class QXmlStreamReader;

/**
 * The application update check: fetches the application release description, finds
 * this build's entry and compares its version and build number with the running
 * program's, then hands the result to a callback on the check's own thread.
 */
class UpdateNotification : public QObject
{
    Q_OBJECT

public:
    using Callback = void (*)(_UPDTAE_NOTIFICATION_CTX_ *);

    /// Takes the running program's full version ("1.3.7.0913") from the main window.
    UpdateNotification();

    bool Initialize(qint64 caller, Callback callback);

    bool _CheckUpdate(unsigned char &sslFailure);
    int _DownloadSoftwareReleaseInfo(QXmlStreamReader *reader, int &status);
    static void _GetSoftwareInfoHostPath(QString &host, QString &path, bool &ssl);
    static QString descriptionUrl();
    void _GetCurrentVersion(QString &version, QString &build) const;
    int _CompareVersionStrings(QString a, QString b) const;
    int _CompareBuildNumberStrings(QString a, QString b) const;
    bool _GetDownloadURL(QStringList &urls) const;

    /// Reads the release description; true when this build's "software" entry was read whole.
    bool parseDescription(QXmlStreamReader &reader);

    QString currentFullVersion;
    int requestTimeoutMs = 3000;

    bool hasNewVersion = false;
    QString currentVersion;
    QString currentBuild;
    QString remoteVersion;
    QString remoteBuild;
    QString remoteReleaseDate;
    QStringList remoteUrls;
    QString remoteSha256;
    qint64 remoteSize = -1;

public slots:
    void process();

signals:
    void finished();
    void updateResult(bool result, QString message);

private:
    void _CheckUpdateThread();

    struct Entry
    {
        QString version;
        QString build;
        QString releaseDate;
        QStringList urls;
        QString sha256;
        qint64 size = -1;
    };
    bool readPlatform(QXmlStreamReader &reader, Entry &entry);
    static void readSoftware(QXmlStreamReader &reader, Entry &entry);

    qint64 m_caller = 0;
    Callback m_callback = nullptr;
    QByteArray m_description;
};
