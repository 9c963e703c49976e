#pragma once

#include "DeviceFamilies.h"
#include "SerialHolders.h"
#include "SignInPacer.h"

#include <QMutex>
#include <QStringList>

class CTDetector;
class QObject;

/**
 * The controller-enclosure back end as the application installs it: the
 * discovery family behind the facade and the links the detector watches
 * beside the enclosures' own USB network links.
 */
class ControllerBackend : public ControllerFamily
{
public:
    struct Options
    {
        /// Network interfaces to search besides the USB enclosure links ("--ct-link IF", repeatable).
        QStringList extraLinks;
        /// Reads "--ct-link IF" and "--ct-link=IF" from the program's arguments; others are left alone.
        static Options fromArguments(const QStringList &arguments);
    };

    int initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map,
                          QMap<QString, CTDEVICEINFO> addresses) override;
    bool getControllerChanged() override;
    QStringList signInRefused() const override;
    void askRefusedAgain() override;
    QList<IdentityClash> takeIdentityClashes() override;
    QStringList identityHeldOff() const override;

    /// Installs the back end once for the process; a later call (another window) updates the options and
    /// starts the back end's tables anew.
    static void install(const Options &options);
    /// install() with Options::fromArguments(arguments), the MACs earlier versions kept in the settings
    /// removed (KnownEnclosureMacs::forget): the one call of the program.
    static void install(const QStringList &arguments);
    /// The options in force.
    static Options options();
    /**
     * A detector over the USB enclosure links and the --ct-link links, for the main
     * window, which starts it and hands each list it reports to the facade
     * (updateCTDevIPPortInfo, then a rescan of the poller).
     */
    static CTDetector *createDetector(QObject *parent = nullptr);

private:
    mutable QMutex m_refusedMutex;
    QStringList m_refused;
    SignInPacer m_pacer;
    SerialHolders m_serials;
};
