#pragma once

#include <QObject>

#include <functional>

class CTDetector;

/**
 * Carries the enclosure lists the detector reports into the facade: each list
 * becomes the facade's table of discovered enclosures and asks for a registry
 * rebuild through @p rescan (the poller's rescan, which the main window owns).
 * The main window makes one at start-up, calls start() then and at every
 * rediscovery, and stop() before it closes.
 */
class ControllerDiscovery : public QObject
{
    Q_OBJECT
public:
    /// @p detector: the detector to use (taken over); null makes the back end's default one.
    explicit ControllerDiscovery(std::function<void()> rescan, CTDetector *detector = nullptr,
                                 QObject *parent = nullptr);
    ~ControllerDiscovery() override;

    CTDetector *detector() const { return m_detector; }

public slots:
    void start();
    void stop();

signals:
    /// Number of controller enclosures in the last list.
    void enclosuresReported(int count);

private:
    std::function<void()> m_rescan;
    CTDetector *m_detector = nullptr;
};
