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
 * GUI thread only.
 */
class AfterPassQueue : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void()>;

    explicit AfterPassQueue(QObject *parent = nullptr);

    /// Runs @p action once no pass is running and what was asked before it has run.
    void add(Action action);
    /// Runs @p action before what waits (a box that replaces the one the user was reading).
    void addFirst(Action action);
    /// What is waiting (the one running now not counted).
    int waiting() const { return m_actions.size(); }
    /// Drops what waits (the program ends; what it would show is in the event log already).
    void clear() { m_actions.clear(); }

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

    QList<Action> m_actions;
    int m_passes = 0;
    bool m_running = false;
    bool m_scheduled = false;
};
