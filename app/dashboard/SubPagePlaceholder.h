#pragma once

#include "DeviceRecords.h"

#include <QWidget>

class QLabel;

/**
 * Stands in for a sub page whose own class is not part of the program yet:
 * shows the page's heading and takes the main page's signals like the page would.
 */
class SubPagePlaceholder : public QWidget
{
    Q_OBJECT

public:
    SubPagePlaceholder(const char *heading, QWidget *parent);

    QString heading() const;

public slots:
    void updateLanguage();
    void slotRefreshGUIData() {}
    void slotDeviceUpdate(int) {}
    void slotDeviceChanged(CONTROLLER_INFO &) {}

private:
    const char *m_heading;
    QLabel *m_label = nullptr;
};
