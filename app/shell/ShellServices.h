#pragma once

#include "HostUtilsServices.h"
#include "MainWindowServices.h"
#include "MainWindowWidgetServices.h"

class RuriRerDialog;

/**
 * The main window's answers to the seams of the facade, the poller, the shared
 * dialogs and the utilities. A separate object so that the window's signals of
 * the same names stay plain signals. Calls from worker threads read only the
 * window's published copies.
 */
class ShellServices : public MainWindowServices, public MainWindowWidgetServices, public HostUtilsServices
{
public:
    explicit ShellServices(RuriRerDialog *window);

    // MainWindowServices (any thread)
    bool isExiting() const override;
    bool waitCTDiscover() const override;
    bool isDeletingBrokenRaid() const override;
    bool refreshing() const override;
    bool isProgressWindowVisible() const override;
    bool updateCtrDiskFormatType() override;
    bool mountDiskUpdate(const QStringList &mounted) override;
    void requestControllerDiscovery() override;
    void showAllowServiceDiskAccessMessage() override;

    // MainWindowWidgetServices
    QWidget *mainWindowWidget() const override;
    void showHWSwitch() override;
    void writeLog(uint code, quint8 deviceIndex, quint8 slot, quint8 extra) override;
    void deviceChange(bool force) override;
    void configRAIDFinish(bool success) override;
    bool getCreatingRaidPort(uchar &slot) override;
    bool getDeletingRaidPort(uchar &slot) override;

    // RuriRerUtilsServices
    QString applicationDataFolder() const override;

private:
    RuriRerDialog *m_window;
};
