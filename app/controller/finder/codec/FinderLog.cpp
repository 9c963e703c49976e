/*
 * Defines the finder's log category, with debug lines off by default.
 */
#include "FinderLog.h"

Q_LOGGING_CATEGORY(lcFinder, "halvdesk.controller.finder", QtInfoMsg)
