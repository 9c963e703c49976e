#pragma once

#include "RuriRerFrameDialog.h"

class QStackedWidget;

namespace Qcommon {
class PushButton;
}

/// One page of the quick start guide: title, text, picture and an optional note.
class QuickStartPage : public QWidget
{
    Q_OBJECT

public:
    QuickStartPage(QWidget *wizard, int number);

    int number() const { return m_number; }

private:
    const int m_number;
};

/**
 * The six-page tour of the main screens. Opened at start-up (flag true) its
 * "Finish" asks whether to show it again next time; from a menu it just closes.
 */
class QuickStartWizard : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    static constexpr int kPages = 6;

    explicit QuickStartWizard(bool atStartup, QWidget *parent = nullptr);

    /// The page shown, 1 to 6.
    int currentPage() const;
    Qcommon::PushButton *skipButton() const { return m_skip; }
    Qcommon::PushButton *backButton() const { return m_back; }
    Qcommon::PushButton *nextButton() const { return m_next; }
    Qcommon::PushButton *finishButton() const { return m_finish; }

public slots:
    void skip();
    void back();
    void next();
    void finish();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPage(int number);

    const bool m_atStartup;
    QStackedWidget *m_stack = nullptr;
    int m_indices[kPages] = { -1, -1, -1, -1, -1, -1 };
    Qcommon::PushButton *m_skip = nullptr;
    Qcommon::PushButton *m_back = nullptr;
    Qcommon::PushButton *m_next = nullptr;
    Qcommon::PushButton *m_finish = nullptr;
};
