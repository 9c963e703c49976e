#pragma once

#include "RuriRerFrameDialog.h"

class QCheckBox;

/// "Firmware Downgrade Warning": "OK" only after the user ticked that they understand the risk.
class FWUpdateRemind : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    explicit FWUpdateRemind(QWidget *parent = nullptr);

    QCheckBox *checkBox() const { return m_checkBox; }
    Qcommon::PushButton *okButton() const { return m_okButton; }

private slots:
    void checkboxClicked();

private:
    QCheckBox *m_checkBox = nullptr;
    Qcommon::PushButton *m_okButton = nullptr;
};
