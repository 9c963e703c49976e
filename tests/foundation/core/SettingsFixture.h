#pragma once

#include "RuriRerSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace halvdesk::test {

/// Names the application as the product does and starts every test from an empty settings file.
inline void resetApplicationSettings()
{
    QCoreApplication::setOrganizationName(RuriRerNames::organization());
    QCoreApplication::setApplicationName(RuriRerNames::application());
    RuriRerSettings::destroyInstance();
    const QString path
        = Qcommon::Settings::settingsFilePath(RuriRerNames::organization(), RuriRerNames::application());
    QSettings(path, QSettings::IniFormat).clear();
}

} // namespace halvdesk::test
