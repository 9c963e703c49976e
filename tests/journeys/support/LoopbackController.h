#pragma once

#include "EnclosureSim.h"
#include "FinderResponder.h"

#include <QList>
#include <QThread>

#include <atomic>
#include <memory>

class CTDetector;

namespace halvdesk::test {

/**
 * An emulated controller enclosure the program finds as it finds a real one: its
 * HTTP interface and its finder responder on a loopback address, and a "link" of
 * its own that a detector made by makeDetector() searches while it is plugged in.
 * The first (number 0) is Q23CT0001 at 127.0.0.2 on "lo"; number n is another
 * enclosure (its own MAC, serial Q23CT000<n+1>, name KV-518CT-Lab-<n+1>,
 * address 127.0.0.<n+2>, finder port and link).
 */
class LoopbackController
{
public:
    explicit LoopbackController(const EnclosureSimulation::SimConfig &config
                                = EnclosureSimulation::SimConfig(),
                                int number = 0);
    ~LoopbackController();
    LoopbackController(const LoopbackController &) = delete;
    LoopbackController &operator=(const LoopbackController &) = delete;

    /// @p disks free HDDs and no group.
    static EnclosureSimulation::SimConfig freeHdds(int disks);

    EnclosureSimulation::EnclosureSim *sim() const { return m_http.sim(); }
    EnclosureSimulation::FinderResponder &finder() { return m_finder; }
    QString address() const { return m_address; }
    QString serial() const;
    QString name() const;
    /// A detector over the loopback link (for ShellOptions::controllerDetector); quick to report.
    CTDetector *makeDetector() const;
    /// A detector over the links of @p enclosures, each searched while its enclosure is plugged in.
    static CTDetector *makeDetector(const QList<const LoopbackController *> &enclosures);
    /// The link goes down (the cable is pulled) or comes back.
    void setPlugged(bool plugged);
    /// Where a change is cut by the link: as the enclosure takes the request (its answer lost), once
    /// the enclosure has answered it, as the next request arrives (the answer came, nothing after it), or
    /// as the request arrives, before the enclosure takes it (lost with its answer).
    enum class Cut { AnswerLost, AfterTheAnswer, BeforeItIsTaken };
    /// The link goes (as setPlugged(false)) at @p cut of the next request whose key contains @p key.
    void cutLinkAt(const QString &key, Cut cut);
    /// The enclosure restarts as it takes the next request whose key contains @p key: the change made, every
    /// connection dropped (its answer lost), and no answer to anyone until endRestart(); its link stays up.
    void restartAt(const QString &key);
    /// The restart begun by restartAt() is over: it answers again (a new session).
    void endRestart();
    /// How often it restarted through restartAt() so far.
    int timesRestarted() const { return m_timesRestarted.load(); }
    /// A restart begun by restartAt() is not over yet.
    bool isRestarting() const { return m_restarting.load(); }
    /// Whether the link is up.
    bool isPlugged() const { return m_plugged->load(); }
    /// How often its link went down so far.
    int timesUnplugged() const { return m_timesUnplugged.load(); }
    /// Whether its finder answers (while plugged in); an enclosure that does not keeps its link searched.
    /// The emulator's words finder-silent and finder-answer say the same.
    void setAnswering(bool answering);
    /// It answers discovery with @p other's identity (MAC), as a device copying it would, its link pairing
    /// with that MAC; its own serial and address stay. Before a detector is made.
    void copyIdentityOf(const LoopbackController &other);
    /// Another board answers in its place, as one swapped under warranty does: the same serial, address and
    /// link, another MAC (one that pairs with its link's).
    void swapBoard();
    /// Its link is named to the program, as --ct-link names one: searched from the start, also while it is
    /// not there (unplugged).
    void setNamed(bool named);
    /// The searches (link workers) of the detectors made here that still exist.
    static int searches();
    /// How many listening periods of those searches have ended.
    static int periodsEnded();
    /// How often a detector looked at the links while this one was unplugged.
    int seenUnplugged() const { return m_seenUnplugged->load(); }

    /// The first enclosure's address.
    static const QString Address;

private:
    EnclosureSimulation::EnclosureSimThread m_http;
    QThread m_finderThread;
    EnclosureSimulation::FinderResponder m_finder;
    std::shared_ptr<std::atomic<bool>> m_plugged;
    std::shared_ptr<std::atomic<int>> m_seenUnplugged;
    std::shared_ptr<std::atomic<bool>> m_named;
    std::atomic<bool> m_answering { true };
    std::atomic<int> m_timesUnplugged { 0 };
    std::atomic<int> m_timesRestarted { 0 };
    std::atomic<bool> m_restarting { false };
    int m_number = 0;
    QString m_address;
    QString m_link;
    QString m_hostMac; ///< its link's MAC, which pairs with the MAC its finder answers with
    quint16 m_finderPort = 0;
};

} // namespace halvdesk::test
