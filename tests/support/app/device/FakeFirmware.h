#pragma once

#include "DeviceRecords.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace halvdesk::test {

/**
 * What a fake enclosure answers to the firmware update flow: whether a package name
 * fits it, how its installed components compare with a package's, whether it agrees
 * to a downgrade, and the components its package reader finds. Thread-safe.
 */
class FakeFirmwareState
{
public:
    std::atomic<bool> nameFits { true };
    std::atomic<bool> agreeDowngrade { true };
    std::atomic<bool> packageReadable { true };

    /// compareFWVersion's answer per component kind (0 when not set).
    void setComparison(_FW_FILE_TYPE_ kind, int result)
    {
        QMutexLocker lock(&m_mutex);
        m_comparisons.insert(kind, result);
    }
    int comparison(_FW_FILE_TYPE_ kind) const
    {
        QMutexLocker lock(&m_mutex);
        return m_comparisons.value(kind, 0);
    }
    /// The components getFWFileInfo reports for any package.
    void setPackage(const QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> &package)
    {
        QMutexLocker lock(&m_mutex);
        m_package = package;
    }
    QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> package() const
    {
        QMutexLocker lock(&m_mutex);
        return m_package;
    }
    /// The images of the last firmwareUpdate call.
    void setFlashed(const QList<_UPDATE_FW_FILE_INFO> &images)
    {
        QMutexLocker lock(&m_mutex);
        m_flashed = images;
    }
    QList<_UPDATE_FW_FILE_INFO> flashed() const
    {
        QMutexLocker lock(&m_mutex);
        return m_flashed;
    }
    /// What the enclosure's chips report running (getFWComponentVersions; empty when not set).
    void setComponentVersions(const QMap<_FW_FILE_TYPE_, QString> &versions)
    {
        QMutexLocker lock(&m_mutex);
        m_components = versions;
    }
    QMap<_FW_FILE_TYPE_, QString> componentVersions() const
    {
        QMutexLocker lock(&m_mutex);
        return m_components;
    }

private:
    mutable QMutex m_mutex;
    QMap<_FW_FILE_TYPE_, int> m_comparisons;
    QMap<_FW_FILE_TYPE_, DOWNLOADFIRMWARE> m_package;
    QList<_UPDATE_FW_FILE_INFO> m_flashed;
    QMap<_FW_FILE_TYPE_, QString> m_components;
};

} // namespace halvdesk::test
