#pragma once

#include "RuriRerFrameDialog.h"

class QLineEdit;

/**
 * Gives a controller enclosure a custom name of 1 to 14 characters (A-Z, a-z,
 * 0-9, "-"). Accepted when the enclosure reads back the typed name, Rejected
 * otherwise; a bridge enclosure refuses the rename.
 */
class DeviceNaming : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxLength = 14;
    /// Why the name was not set: the enclosure @p unreachable, or it refused; @p enclosure its name as
    /// markup.
    static QString failureText(bool unreachable, const QString &enclosure);

    explicit DeviceNaming(const QString &deviceId, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_nameField; }

public slots:
    void nameChanged();
    void applyClicked();

private:
    void updateLayout();

    const QString m_deviceId;
    QLineEdit *m_nameField = nullptr;
};
