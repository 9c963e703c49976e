#pragma once

#include <QObject>

/**
 * The first device scan, run once on a thread of its own: builds the facade's
 * registry, switches off locate LEDs and sounding buzzers, sets each enclosure's
 * clock to the host's and loads vendor limits and system information.
 */
class InitDeviceWorker : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void finished();

public slots:
    void process();
};
