#pragma once

#include "RuriRerFrameDialog.h"

class QLabel;

/**
 * Answers a user's check for a new version of the application: 1 the check failed
 * ("Close"), 2 a newer version exists ("Cancel", "Download"), 3 no update ("Close").
 * Accepted means "Download".
 */
class UpdateDialog : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    enum Type { CheckFailed = 1, NewVersion = 2, NoUpdate = 3 };

    explicit UpdateDialog(int type, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    /// Rich text: callers escape what they did not write themselves.
    void setMessage(const QString &message);

    QLabel *titleText() const { return m_title; }
    QLabel *messageText() const { return m_message; }
    Qcommon::PushButton *downloadButton() const { return m_download; }
    Qcommon::PushButton *dismissButton() const { return m_dismiss; }

private:
    QLabel *m_title = nullptr;
    QLabel *m_message = nullptr;
    Qcommon::PushButton *m_download = nullptr;
    Qcommon::PushButton *m_dismiss = nullptr;
};
