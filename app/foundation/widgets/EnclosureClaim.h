#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QDialog;

/**
 * The enclosure a choice belongs to. A page or dialog that holds a choice across the window's passes (a
 * pending change, a chosen file, a dialog's settings) claims the enclosure it was made on; the claim keeps
 * the enclosure's id, the device registered under it (CZELKRaidAPI::deviceKey()) and the name it was shown
 * under, and looks at the facade's registry while it is held. Once that device is no longer connected (gone,
 * or another device, or the same one back after it left, under the id) it says so, once (left()), so that
 * the choice is dropped and the user told, never carried to the enclosure the page shows in its place. The
 * same claim is what Apply, its question and its worker act on.
 */
class EnclosureClaim : public QObject
{
    Q_OBJECT

public:
    explicit EnclosureClaim(QObject *parent = nullptr);

    /// Claims @p deviceId, keeping the name it is shown under now; an empty id lets go.
    void claim(const QString &deviceId);
    void release() { claim(QString()); }
    bool isHeld() const { return !m_deviceId.isEmpty(); }
    QString deviceId() const { return m_deviceId; }
    /// The enclosure's name as it was shown when claimed ("KV-516CT #1"), plain text.
    QString shownName() const { return m_shownName; }
    /// Whether the claimed enclosure is still connected (the facade lists the same device under its id).
    bool isConnected() const;

    /// When a box is shown: at once, or after the current event, so that whoever noticed what it tells (a
    /// page handed another enclosure by the dashboard, a dialog closing) ends first.
    enum class When { Now, AfterThisEvent };
    /// Shows @p text (markup) under @p title in a box with OK.
    static void tell(const QString &title, const QString &text, QMessageBox::Icon icon, When when);
    /// What the user is told, as markup, when the enclosure of a choice left: nothing was changed.
    QString leftText() const;
    /// Tells, under @p title, that the enclosure left and nothing was changed.
    void tellLeft(const QString &title, When when) const
    {
        tell(title, leftText(), QMessageBox::Warning, when);
    }

    /**
     * Guards @p dialog, opened for enclosure @p deviceId: once the enclosure is no longer connected while the
     * dialog waits for the user (it, or a question it asked, is in front), the dialog closes, rejected, and
     * says under its title that the enclosure left and nothing was changed. While its own change is sent
     * (a waiting box in front, or its reject() refused) it is left to tell the outcome itself.
     */
    static void guard(QDialog *dialog, const QString &deviceId);
    /// Whether a claim among @p root's descendants holds enclosure @p deviceId: a choice made on it waits
    /// there.
    static bool isClaimedUnder(const QObject *root, const QString &deviceId);
    /// Follows @p dialog, which only shows enclosure @p deviceId (it changes nothing): it closes, rejected,
    /// as the enclosure leaves, with nothing to tell.
    static void follow(QDialog *dialog, const QString &deviceId);
    /**
     * Runs @p ask, which presents one question about enclosure @p deviceId and returns the button clicked.
     * Should the enclosure leave while it is open, the question closes and the answer is No: the caller
     * then says that it left (enclosureStillThere()), as the user's choice can no longer be carried out.
     */
    static int askAbout(const QString &deviceId, const std::function<int()> &ask);
    /**
     * A page's question before a change to enclosure @p deviceId: askAbout(), then true only when the user
     * answered Yes and the enclosure is still connected. One that left meanwhile is told under @p title
     * (no longer connected, nothing changed). Given @p shownNow (the enclosure the page shows once it is
     * answered), one the page no longer shows is told as changed, and nothing is done: the caller sends to
     * @p deviceId only, never to the enclosure its page shows in its place.
     */
    static bool confirmFor(const QString &deviceId, const QString &title, const std::function<int()> &ask,
                           const std::function<QString()> &shownNow = {});
    /// confirmFor() with @p question asked under @p title with Yes and No.
    static bool confirmFor(const QString &deviceId, const QString &title, const QString &question,
                           QMessageBox::Icon icon, const std::function<QString()> &shownNow = {});

signals:
    /// The claimed enclosure is no longer connected; once a claim.
    void left();

private:
    void look();

    QString m_deviceId;
    QString m_deviceKey;
    QString m_shownName;
    bool m_seenConnected = false;
    QTimer m_look;
};
