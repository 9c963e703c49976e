#pragma once

#include <QList>
#include <QObject>

#include <functional>

/**
 * What handling the enclosures' news asks of the user, kept until the handling is over.
 *
 * A box is modal: shown in the middle of a poller report it would hold that report's other
 * events, the event log and the pages for as long as the user leaves it open. So the window
 * handles each report whole first (every event written, the pages given the new state) and
 * only then runs what was asked meanwhile, one after another, in the order asked. Reports that
 * arrive while a box is open are handled at once, inside its event loop, and what they ask
 * joins the queue behind it.
 *
 * What tells of a group that failed or degraded is urgent: it goes ahead of what only reminds or
 * tells (a reminder to format a new group, a notice), in the order asked among the urgent.
 *
 * GUI thread only.
 */
class AfterPassQueue : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void()>;
    /// Urgent actions run before the others waiting.
    enum class Lane { Urgent, Other };

    explicit AfterPassQueue(QObject *parent = nullptr);

    /// Runs @p action once no pass is running and what was asked before it in its lane (and every urgent
    /// one, for one of the other lane) has run.
    void add(Action action, Lane lane = Lane::Other);
    /// Runs @p action before what waits in its lane (a box that replaces the one the user was reading, or
    /// one set aside for an urgent box).
    void addFirst(Action action, Lane lane);
    /// What is waiting (the one running now not counted).
    int waiting() const { return m_urgent.size() + m_actions.size(); }
    /// Drops what waits (the program ends; what it would show is in the event log already).
    void clear()
    {
        m_urgent.clear();
        m_actions.clear();
    }

    /// Holds the queue for one pass; passes nest, inside the event loops a pass or a box runs.
    class PassScope
    {
    public:
        explicit PassScope(AfterPassQueue &queue);
        ~PassScope();
        PassScope(const PassScope &) = delete;
        PassScope &operator=(const PassScope &) = delete;

    private:
        AfterPassQueue &m_queue;
    };

private:
    void schedule();
    void runWaiting();

    QList<Action> &laneOf(Lane lane) { return lane == Lane::Urgent ? m_urgent : m_actions; }

    QList<Action> m_urgent;
    QList<Action> m_actions;
    int m_passes = 0;
    bool m_running = false;
    bool m_scheduled = false;
};
