/*
 * Passes the facade's bridge-enclosure calls straight on to JMRuriRerMan and keeps no state of its
 * own. install() sets the host root before it registers the family, so that a discovery started
 * through the facade already looks under that root.
 */
#include "JMBridgeFamily.h"

#include "HostRoot.h"
#include "JMRuriRerMan.h"
#include "Logger.h"

#include <QDir>
#include <QFileInfo>

void JMBridgeFamily::initialize()
{
    JMRuriRerMan::initialize();
}

void JMBridgeFamily::unInitialize()
{
    JMRuriRerMan::unInitialize();
}

int JMBridgeFamily::initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map, bool configuring,
                                      bool &diskAccessFailed)
{
    return JMRuriRerMan::initAllController(map, configuring, diskAccessFailed);
}

bool JMBridgeFamily::getControllerChanged()
{
    return JMRuriRerMan::getControllerChanged();
}

bool JMBridgeFamily::isConfiguredEnclosureUnplugged(const QString &deviceId) const
{
    return JMRuriRerMan::isConfiguredEnclosureUnplugged(deviceId);
}

bool JMBridgeFamily::setSerialNumber(const char *current, const char *serial)
{
    return JMRuriRerMan::setSerialNumber(current, serial);
}

bool JMBridgeFamily::getSerialNumber(const char *current, char *serial)
{
    return JMRuriRerMan::getSerialNumber(current, serial);
}

QString JMBridgeFamily::hostRootFromEnvironment(const QByteArray &environmentValue)
{
    if (environmentValue.isEmpty())
        return QString();
    // Only an existing absolute folder: a relative or missing one would silently hide every disk.
    const QString path = QFile::decodeName(environmentValue);
    const QFileInfo info(path);
    // isDir() follows links, so a link to a folder is accepted; an empty result stands for every
    // refused value.
    if (!QDir::isAbsolutePath(path) || !info.isDir())
        return QString();
    // The canonical form has links and ".." resolved, so "/srv/./sim" becomes "/srv/sim" when
    // neither part is a link.
    return info.canonicalFilePath();
}

void JMBridgeFamily::install()
{
    // setBridge() gets a pointer, so the object has to outlive this call.
    static JMBridgeFamily family;
    const QByteArray variable = qgetenv("HALVDESK_HOST_ROOT");
    const QString root = hostRootFromEnvironment(variable);
    // An unset and a refused variable both give an empty root; the raw value tells them apart, so
    // only a refused one is logged.
    if (!root.isEmpty())
        HostPlatform::HostRoot::setRoot(root);
    else if (!variable.isEmpty())
        QCOMMON_LOG(Debug, "[RURIRer] HALVDESK_HOST_ROOT is not an absolute folder: ignored");
    DeviceFamilies::setBridge(&family);
}
