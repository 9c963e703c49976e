#pragma once

#include "UpdateRecords.h"
#include "VersionRules.h"

#include <QObject>
#include <QString>

class QXmlStreamReader;

/**
 * The firmware release check: fetches the release description at most once a calendar
 * day unless forced, caches it in the data folder, falls back to the cached or the
 * built-in copy, parses it and hands the result to a callback, all on the check's own
 * thread. The callback must pass a copy on to the GUI thread itself.
 *
 * Its statics are the system's one firmware version comparison and the description's
 * parser.
 */
class FWUpdateNotification : public QObject
{
    Q_OBJECT

public:
    using Callback = void (*)(_FW_UPDTAE_NOTIFICATION_CTX_ *);

    FWUpdateNotification();

    bool Initialize(qint64 caller, Callback callback, bool force);

    /// Where the release description is cached ("HalvDesk.xml" in the data folder).
    static QString cachedDescriptionPath();
    /// The description built into the program, used when no cached copy exists.
    static QString builtInDescriptionPath();
    /// The endpoint of the description, after the region and the settings' overrides.
    static QString descriptionUrl();

    static int _CompareVersionStrings(QString a, QString b, _FW_FILE_TYPE_ kind)
    {
        return kind == FW_FILE_JMB393 ? jm393VersionCompare(a, b) : versionCompare(a, b);
    }
    static int jm393VersionCompare(QString a, QString b) { return VersionRules::raidController(a, b); }
    static int versionCompare(QString a, QString b) { return VersionRules::dotted(a, b); }
    static int _CompareBuildNumberStrings(QString a, QString b) { return VersionRules::buildNumber(a, b); }

    static void ParseXML(QXmlStreamReader &reader, _FW_UPDTAE_NOTIFICATION_CTX_ &context);
    static bool _GetDownloadURL(QStringList &urls);
    static bool GetLocalFWReleaseInfo(QXmlStreamReader *reader, bool hasUpdateTime);

    void _CheckUpdate(_FW_UPDTAE_NOTIFICATION_CTX_ &context);
    int _DownloadSoftwareReleaseInfo(QXmlStreamReader *reader, int &status);
    static void _GetFWInfoHostPath(QString &host, QString &path, bool &ssl);

    /// The one request's time-out; tests shorten it.
    int requestTimeoutMs = 30000;
    /// A check never returns sooner than this after it started.
    int minimumDurationMs = 1000;

public slots:
    void process();

signals:
    void finished();
    void updateResult(bool result, QString message);

private:
    void _CheckUpdateThread();

    qint64 m_caller = 0;
    Callback m_callback = nullptr;
    bool m_force = false;
    QByteArray m_description; // keeps the data the reader reads from alive
    /// What the last request found of the server (a _FW_UPDTAE_NOTIFICATION_CTX_::ServerAnswer).
    unsigned char m_serverAnswer = _FW_UPDTAE_NOTIFICATION_CTX_::ServerNotAsked;
    /// The description read is the server's (see _FW_UPDTAE_NOTIFICATION_CTX_::checked).
    bool m_checked = false;
};
