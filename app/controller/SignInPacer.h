#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>

/**
 * Paces the sign-ins of set-up controller enclosures that refused the program's password: the
 * first retry comes after kFirstPauseMs, each further one after twice the pause before, up to
 * kLongestPauseMs. A real enclosure may lock the account of a client that keeps trying. A new
 * password (another cause) or a new search for the enclosures (Reload) asks at once again. Each
 * refusal is to be logged once per address and cause. Thread-safe; the pauses follow
 * Qcommon::Clock.
 */
class SignInPacer
{
public:
    static constexpr qint64 kFirstPauseMs = 15000;
    static constexpr qint64 kLongestPauseMs = 10 * 60 * 1000;

    /// The cause of a sign-in: the password it uses (kept only as a hash).
    static QByteArray causeOf(const QString &password);

    /// Whether @p address may be asked to sign in with @p cause now.
    bool due(const QString &address, const QByteArray &cause) const;
    /// @p address refused a sign-in with @p cause; true the first time for that cause.
    bool refused(const QString &address, const QByteArray &cause);
    /// @p address took the sign-in: asked at once next time.
    void signedIn(const QString &address);
    /// Every address is asked at once next time (the enclosures are searched anew).
    void askAgain();

private:
    struct Refusal
    {
        QByteArray cause;
        qint64 pauseMs = 0;
        qint64 nextMs = 0;
    };
    mutable QMutex m_mutex;
    QMap<QString, Refusal> m_refusals;
};
