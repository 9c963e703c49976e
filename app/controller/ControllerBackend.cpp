#include "ControllerBackend.h"

#include "CTDetector.h"
#include "CTManagerTables.h"
#include "KnownEnclosureMacs.h"
#include "ZELKRuriRerMan.h"

#include <QMutex>

namespace {
QMutex optionsMutex;
ControllerBackend::Options installedOptions;
const QString kLinkOption = QStringLiteral("--ct-link");
} // namespace

ControllerBackend::Options ControllerBackend::Options::fromArguments(const QStringList &arguments)
{
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString link;
        if (argument == kLinkOption && i + 1 < arguments.size())
            link = arguments.at(++i);
        else if (argument.startsWith(kLinkOption + QLatin1Char('=')))
            link = argument.mid(kLinkOption.size() + 1);
        // An interface name is a short word without path separators.
        if (!link.isEmpty() && link.size() < 16 && !link.contains(QLatin1Char('/'))
            && !options.extraLinks.contains(link))
            options.extraLinks.append(link);
    }
    return options;
}

int ControllerBackend::initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &map,
                                         QMap<QString, CTDEVICEINFO> addresses)
{
    const int before = map.size();
    QStringList refused;
    ZELKRuriRerMan::initAllController(map, addresses, &refused, &m_pacer, &m_serials);
    {
        QMutexLocker lock(&m_refusedMutex);
        m_refused = refused;
    }
    return map.size() - before;
}

QStringList ControllerBackend::signInRefused() const
{
    QMutexLocker lock(&m_refusedMutex);
    return m_refused;
}

void ControllerBackend::askRefusedAgain()
{
    m_pacer.askAgain();
}

QList<IdentityClash> ControllerBackend::takeIdentityClashes()
{
    return m_serials.takeNews();
}

QStringList ControllerBackend::identityHeldOff() const
{
    return m_serials.heldOff();
}

bool ControllerBackend::getControllerChanged()
{
    return ZELKRuriRerMan::getControllerChanged();
}

void ControllerBackend::install(const Options &options)
{
    static ControllerBackend backend;
    {
        QMutexLocker lock(&optionsMutex);
        installedOptions = options;
    }
    // A new window starts from what it finds: no record an earlier one read counts as this one's last
    // reading, and no device holds a serial until found again.
    CTManagerTables::instance().reset();
    backend.m_serials.reset();
    DeviceFamilies::setController(&backend);
}

void ControllerBackend::install(const QStringList &arguments)
{
    // A device is told apart by what is here now, never by what an earlier run kept.
    KnownEnclosureMacs::forget();
    install(Options::fromArguments(arguments));
}

ControllerBackend::Options ControllerBackend::options()
{
    QMutexLocker lock(&optionsMutex);
    return installedOptions;
}

CTDetector *ControllerBackend::createDetector(QObject *parent)
{
    return new CTDetector(CTDetector::defaultLinks(options().extraLinks), {}, parent);
}
