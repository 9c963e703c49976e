#pragma once

#include <QLoggingCategory>

/// The finder's debug output: a few lines on every query and reply of every link, so they show
/// only with QT_LOGGING_RULES="halvdesk.controller.finder.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcFinder)
