#pragma once

#include <QLoggingCategory>

// The client's routine lines, quiet unless QT_LOGGING_RULES="zelk.ctmanager.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCtClient)
