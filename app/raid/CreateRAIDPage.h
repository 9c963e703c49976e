#pragma once

#include "DeviceRecords.h"

#include <QPointer>
#include <QWidget>

class CreateRAID;

class QLabel;

namespace Qcommon {
class PushButton;
}

/// The empty RAID tab: a picture, "No RAID Groups" and a button that opens the creation dialog.
class CreateRAIDPage : public QWidget
{
    Q_OBJECT

public:
    explicit CreateRAIDPage(QWidget *parent = nullptr);

    const _CONTROLLER_INFO &snapshot() const { return m_info; }
    QLabel *textLabel() const { return m_label; }
    Qcommon::PushButton *createButton() const { return m_button; }

public slots:
    void slotDeviceChanged(_CONTROLLER_INFO &info);
    void updateLanguage();

private slots:
    void createRAID();

private:
    _CONTROLLER_INFO m_info;
    QPointer<CreateRAID> m_creation; ///< the creation dialog while it is open
    Qcommon::PushButton *m_picture = nullptr;
    QLabel *m_label = nullptr;
    Qcommon::PushButton *m_button = nullptr;
};
