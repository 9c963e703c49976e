#pragma once

#include "EnclosureSim.h"
#include "FinderResponder.h"

#include <QThread>

#include <atomic>
#include <memory>

class CTDetector;

namespace halvdesk::test {

/**
 * An emulated controller enclosure the program finds as it finds a real one: its
 * HTTP interface and its finder responder on 127.0.0.2, and a loopback "link" that
 * a detector made by makeDetector() searches while it is plugged in.
 */
class LoopbackController
{
public:
    explicit LoopbackController(const EnclosureSimulation::SimConfig &config
                                = EnclosureSimulation::SimConfig());
    ~LoopbackController();
    LoopbackController(const LoopbackController &) = delete;
    LoopbackController &operator=(const LoopbackController &) = delete;

    /// @p disks free HDDs and no group.
    static EnclosureSimulation::SimConfig freeHdds(int disks);

    EnclosureSimulation::EnclosureSim *sim() const { return m_http.sim(); }
    EnclosureSimulation::FinderResponder &finder() { return m_finder; }
    /// A detector over the loopback link (for ShellOptions::controllerDetector); quick to report.
    CTDetector *makeDetector() const;
    /// The link goes down (the cable is pulled) or comes back.
    void setPlugged(bool plugged);

    static const QString Address;

private:
    EnclosureSimulation::EnclosureSimThread m_http;
    QThread m_finderThread;
    EnclosureSimulation::FinderResponder m_finder;
    std::shared_ptr<std::atomic<bool>> m_plugged;
    quint16 m_finderPort = 0;
};

} // namespace halvdesk::test
