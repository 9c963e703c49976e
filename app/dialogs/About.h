#pragma once

#include "RuriRerFrameDialog.h"

#include <QLabel>

/**
 * A label that counts presses: every seventh asks the main window to save the
 * selected controller enclosure's debug log (a function without a menu entry).
 */
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kPressesBeforeTrigger = 6;

    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr);

    int pressCount() const { return m_clickCnt; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_clickCnt = 0;
};

/// The product title, the application's version and the maker's web address.
class About : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    explicit About(QWidget *parent = nullptr);

    ClickableLabel *productTitle() const { return m_title; }
    QLabel *versionLabel() const { return m_version; }
    QLabel *linkLabel() const { return m_link; }

private:
    ClickableLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_link = nullptr;
};
