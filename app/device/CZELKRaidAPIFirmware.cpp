// Firmware update through the facade, and for a controller enclosure the wait for it to run the new
// firmware: after its restart, or after an answer that was lost.

#include "CZELKRaidAPI_p.h"

#include "FirmwareResult.h"
#include "Logger.h"

#include <QStringList>

namespace {
constexpr int kProgressCeiling = 90;

/// The version of the controller enclosure image at @p path ("5.2.0.2402"), empty when unknown.
QString imageVersion(RuriRerManBase *manager, unsigned short productId,
                     const QList<_UPDATE_FW_FILE_INFO> *images)
{
    if (!images || images->size() != 1)
        return QString();
    QString readPath;
    QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> read;
    if (!manager->getFWFileInfo(productId, images->first().filePath, readPath, read))
        return QString();
    return read.value(FW_FILE_CONTROLLER_IMAGE).version;
}

/// Whether two dotted versions name the same firmware (each number alike, however written).
bool sameVersion(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    if (a.isEmpty() || left.size() != right.size())
        return false;
    for (int i = 0; i < left.size(); ++i) {
        bool leftNumber = false;
        bool rightNumber = false;
        if (left.at(i).toInt(&leftNumber) != right.at(i).toInt(&rightNumber) || !leftNumber || !rightNumber)
            return false;
    }
    return true;
}
} // namespace

int CZELKRaidAPI::updateFirmware(QString id, QList<_UPDATE_FW_FILE_INFO> *images)
{
    int result = 0;
    FirmwareExpectation expected;
    {
        const EntryRef entry = entryRef(id);
        if (!entry)
            return -1;
        unsigned short productId = 0;
        {
            QMutexLocker data(&m_dataMutex);
            productId = entry->info->productId;
            expected.address = RuriRer::textOf(entry->info->ipAddress, sizeof entry->info->ipAddress);
        }
        if (!RuriRer::isControllerEnclosureProduct(productId))
            return entry->manager->firmwareUpdate(images);
        expected.before = entry->manager->getFWVersion(nullptr);
        expected.image = imageVersion(entry->manager, productId, images);
        // Its answer may take minutes to be lost: an enclosure that leaves the registry meanwhile is told
        // unreachable from then on, not when the request gives up.
        setFirmwareSent(id, true, expected.address);
        result = entry->manager->firmwareUpdate(images);
        setFirmwareSent(id, false);
    }
    // The wait lets go of the entry: it drops it from the registry and waits for a rebuild.
    if (result != 0 && result != FirmwareResult::AnswerLost)
        return result;
    return waitFirmwareRunning(id, expected, result == FirmwareResult::AnswerLost);
}

void CZELKRaidAPI::setFirmwareSent(const QString &id, bool sent, const QString &address)
{
    // Only an address discovery found can be seen to leave the links; an enclosure registered otherwise
    // counts as reachable for as long as it stays registered.
    bool discovered = false;
    {
        RegistryReadLocker lock(this);
        discovered = m_addresses.contains(address);
    }
    QMutexLocker data(&m_dataMutex);
    m_firmwareSent.remove(id);
    if (sent)
        m_firmwareSent.insert(id, discovered ? address : QString());
}

int CZELKRaidAPI::waitFirmwareRunning(const QString &id, const FirmwareExpectation &expected, bool answerLost)
{
    // The enclosure restarts, or is out of reach: it comes back as a new registration, and runs the new
    // firmware once it is registered with the image's version.
    const auto runsNewFirmware = [&expected](const QString &running) {
        // An image of no known version (the enclosure refuses those) counts as run once the version changed.
        return expected.image.isEmpty() ? running != expected.before : sameVersion(running, expected.image);
    };
    dropEntry(id);

    bool lost = answerLost;
    ReturnWait wait;
    wait.operation = "updateFirmware";
    wait.address = expected.address;
    wait.answerLost = answerLost;
    wait.notFound = FirmwareResult::NotSeenAgain;
    wait.signInRefused = FirmwareResult::SignInRefused;
    wait.look = [&]() -> ReturnLook {
        const QString running = getFWVersion(id, nullptr);
        if (runsNewFirmware(running))
            return { ReturnLook::Ends, answerLost ? FirmwareResult::InstalledOnceBack : 0 };
        if (!lost) {
            // Back from the restart that was to start the new firmware, with another one.
            QCOMMON_LOG(Error, "[RURIRer] CZELKRaidAPI::updateFirmware %s restarted running %s",
                        qUtf8Printable(id), qUtf8Printable(running));
            return { ReturnLook::Ends, FirmwareResult::NotInstalled };
        }
        // Back, with its old firmware: whether it installs the image still, or took none, is asked.
        const int state
            = askReturned(id, wait.operation, FirmwareResult::AnswerLost,
                          [](RuriRerManBase *manager) { return manager->followFirmwareUpdate(); });
        if (state == FirmwareResult::AnswerLost)
            return { ReturnLook::KeepWaiting };
        if (state == 0) {
            // Seen to its end after all: the enclosure restarts now, and comes back anew.
            lost = false;
            dropEntry(id);
            return { ReturnLook::SearchNow };
        }
        return { ReturnLook::Ends,
                 state == FirmwareResult::NotUpdating ? FirmwareResult::NotInstalled : state };
    };
    const int outcome = waitForReturn(id, wait);

    // Back with the new firmware: the bar runs from 90 to its end, a few seconds, and the success is told.
    if (FirmwareResult::installed(outcome)) {
        setFirmwareProgressPercentage(id, qMax(kProgressCeiling, firmwareUpdateProgressPercentage(id)));
        route(id, 0, [](const _RURIRER_CONTROLLER_INFO &entry) {
            entry.manager->finishProgress();
            return 0;
        });
    }
    return outcome;
}
