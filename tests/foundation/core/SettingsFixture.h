#pragma once

#include "RuriRerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The file's folder, as an earlier run leaves it: a test that writes the file itself must
    // not depend on another test having made it first.
    QDir().mkpath(QFileInfo(path).absolutePath());
}

} // namespace halvdesk::test
