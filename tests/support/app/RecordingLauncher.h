#pragma once

#include "DesktopLauncher.h"

#include <QStringList>

namespace halvdesk::test {

/// Records what the program asks the desktop's file manager to show, and shows nothing.
class RecordingLauncher : public Qcommon::DesktopLauncher
{
public:
    bool revealInFileManager(const QString &path) override
    {
        revealed << path;
        return true;
    }
    QStringList revealed;
};

} // namespace halvdesk::test
