#pragma once

#include "RuriRerMan.h"

#include <QMap>
#include <QString>

/**
 * Manager of a family of which no enclosure is ever found: it keeps the interface's defaults, so no
 * manager of it is made, and its discovery finds nothing.
 */
class MVLRuriRerMan : public RuriRerManBase
{
public:
    static void initialize() { }
    static void unInitialize() { }
    /// Finds nothing.
    static bool initAllController(QMap<QString, _RURIRER_CONTROLLER_INFO> &, bool) { return false; }
    static bool getControllerChanged() { return false; }
};
