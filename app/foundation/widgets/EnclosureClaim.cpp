#include "EnclosureClaim.h"

#include "CZELKRaidAPI.h"
#include "DialogPresenter.h"
#include "MainWindowPageServices.h"
#include "OwnedQuestion.h"
#include "RURIRerMessageBox.h"
#include "RuriRerUtils.h"
#include "SnapshotGuard.h"

#include <QCoreApplication>
#include <QDialog>

#include <algorithm>

namespace {
/// How often a held claim looks whether its enclosure is still connected (as a page's question does).
constexpr int kLookMs = 250;
} // namespace

EnclosureClaim::EnclosureClaim(QObject *parent)
    : QObject(parent)
{
    m_look.setInterval(kLookMs);
    connect(&m_look, &QTimer::timeout, this, &EnclosureClaim::look);
}

void EnclosureClaim::claim(const QString &deviceId)
{
    m_deviceId = deviceId;
    m_deviceKey.clear();
    m_shownName.clear();
    if (deviceId.isEmpty()) {
        m_look.stop();
        return;
    }
    MainWindowPageServices *host = MainWindowPageServices::instance();
    m_shownName = host ? host->getDeviceName(deviceId) : QString();
    if (m_shownName.isEmpty())
        m_shownName = deviceId;
    // Only an enclosure seen connected can leave: a claim made without the facade (a page drawn for a
    // picture) never fires.
    if (g_ZELKRaidAPI)
        m_deviceKey = g_ZELKRaidAPI->deviceKey(deviceId);
    m_seenConnected = isConnected();
    m_look.start();
}

bool EnclosureClaim::isConnected() const
{
    return isHeld() && g_ZELKRaidAPI && !m_deviceKey.isEmpty()
        && g_ZELKRaidAPI->deviceKey(m_deviceId) == m_deviceKey;
}

QString EnclosureClaim::leftText() const
{
    return SnapshotGuard::enclosureGoneText(m_shownName.toHtmlEscaped());
}

void EnclosureClaim::tell(const QString &title, const QString &text, QMessageBox::Icon icon, When when)
{
    const auto show = [title, text, icon] {
        RuriRerUtils::getInstance()->showMessageBox(title, text, QMessageBox::Ok, icon);
    };
    if (when == When::Now)
        show();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), show, Qt::QueuedConnection);
}

void EnclosureClaim::look()
{
    if (!isHeld())
        return;
    if (isConnected()) {
        m_seenConnected = true;
        return;
    }
    if (!m_seenConnected)
        return;
    m_look.stop();
    emit left();
}

void EnclosureClaim::guard(QDialog *dialog, const QString &deviceId)
{
    if (!dialog || deviceId.isEmpty())
        return;
    auto *claim = new EnclosureClaim(dialog);
    claim->claim(deviceId);
    // Its enclosure gone, the dialog closes as soon as it waits for the user again: a box of its own in
    // front (an outcome being told) goes first, a question it asked closes with it.
    auto *waitForFront = new QTimer(claim);
    waitForFront->setInterval(kLookMs);
    const auto closeWhenInFront = [dialog, claim, waitForFront] {
        QDialog *front
            = Qcommon::DialogPresenter::presentedAt(Qcommon::DialogPresenter::presentedCount() - 1);
        if (front != dialog && !OwnedQuestion::isAskedFor(front, dialog)) {
            waitForFront->start();
            return;
        }
        waitForFront->stop();
        const QString title = dialog->windowTitle();
        const QString text = claim->leftText();
        bool closed = false;
        const QMetaObject::Connection finished
            = connect(dialog, &QDialog::finished, dialog, [&closed] { closed = true; });
        // Its own reject(): a dialog that is sending its change stays, and tells that change's outcome.
        dialog->reject();
        disconnect(finished);
        if (closed)
            tell(title, text, QMessageBox::Warning, When::AfterThisEvent);
        else
            waitForFront->start();
    };
    connect(claim, &EnclosureClaim::left, dialog, closeWhenInFront);
    connect(waitForFront, &QTimer::timeout, dialog, closeWhenInFront);
    connect(dialog, &QDialog::finished, claim, [claim, waitForFront] {
        waitForFront->stop();
        claim->release();
    });
}

bool EnclosureClaim::isClaimedUnder(const QObject *root, const QString &deviceId)
{
    if (!root || deviceId.isEmpty())
        return false;
    const QList<EnclosureClaim *> claims = root->findChildren<EnclosureClaim *>();
    return std::any_of(claims.cbegin(), claims.cend(),
                       [&deviceId](const EnclosureClaim *claim) { return claim->deviceId() == deviceId; });
}

void EnclosureClaim::follow(QDialog *dialog, const QString &deviceId)
{
    if (!dialog || deviceId.isEmpty())
        return;
    auto *claim = new EnclosureClaim(dialog);
    claim->claim(deviceId);
    connect(claim, &EnclosureClaim::left, dialog, &QDialog::reject);
    connect(dialog, &QDialog::finished, claim, &EnclosureClaim::release);
}

int EnclosureClaim::askAbout(const QString &deviceId, const std::function<int()> &ask)
{
    EnclosureClaim claim;
    claim.claim(deviceId);
    // The box ask() presents comes at this depth, whatever opens over it meanwhile.
    const int depth = Qcommon::DialogPresenter::presentedCount();
    bool gone = false;
    connect(&claim, &EnclosureClaim::left, &claim, [&gone, depth] {
        gone = true;
        if (auto *box = qobject_cast<MessageBoxBase *>(Qcommon::DialogPresenter::presentedAt(depth))) {
            box->clickedButton = QMessageBox::No;
            box->done(QDialog::Rejected);
        }
    });
    const int answer = ask();
    return gone ? int(QMessageBox::No) : answer;
}

bool EnclosureClaim::confirmFor(const QString &deviceId, const QString &title,
                                const std::function<int()> &ask, const std::function<QString()> &shownNow)
{
    const int answer = askAbout(deviceId, ask);
    // Its departure is told whatever the answer: the question the user saw closed by itself.
    if (!SnapshotGuard::enclosureStillThere(title, deviceId) || answer != QMessageBox::Yes)
        return false;
    if (shownNow && shownNow() != deviceId) {
        SnapshotGuard::tellNothingDone(title);
        return false;
    }
    return true;
}

bool EnclosureClaim::confirmFor(const QString &deviceId, const QString &title, const QString &question,
                                QMessageBox::Icon icon, const std::function<QString()> &shownNow)
{
    const auto ask = [&] {
        return RuriRerUtils::getInstance()->showMessageBox(title, question,
                                                           QMessageBox::Yes | QMessageBox::No, icon);
    };
    return confirmFor(deviceId, title, ask, shownNow);
}
