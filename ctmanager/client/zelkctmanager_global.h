/*
 * Exports the marked symbols when ZELKCTMANAGER_LIBRARY is defined, and imports them otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(ZELKCTMANAGER_LIBRARY)
#define ZELKCTMANAGER_EXPORT Q_DECL_EXPORT
#else
#define ZELKCTMANAGER_EXPORT Q_DECL_IMPORT
#endif
