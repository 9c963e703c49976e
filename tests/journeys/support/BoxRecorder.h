#pragma once

#include "JourneyApp.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace halvdesk::test {

/**
 * Answers every dialog the window presents as a message box's OK button does and keeps what each said,
 * one line a dialog (its title and texts). The first may be held open while @p whileOpen runs, as a
 * user away from the desk leaves it: what the window raises meanwhile waits behind it.
 */
class BoxRecorder
{
public:
    explicit BoxRecorder(JourneyApp &app, std::function<void()> whileFirstOpen = {});

    /// What each dialog said, in the order presented.
    QStringList boxes() const { return m_state->boxes; }
    /// Those after the first @p from that contain @p text.
    QStringList saying(const QString &text, int from = 0) const;
    /// Whether the window closed the first box itself while it was held open.
    bool firstClosedWhileOpen() const { return m_state->firstClosed; }
    /// Holds the next dialog presented open while @p whileOpen runs, as the first one is held.
    void holdNextOpen(std::function<void()> whileOpen) { m_state->whileFirstOpen = std::move(whileOpen); }

private:
    struct State
    {
        JourneyApp *app = nullptr;
        std::function<void()> whileFirstOpen;
        QStringList boxes;
        bool firstClosed = false;
    };
    static DialogAnswerer::Answer answer(const std::shared_ptr<State> &state);

    std::shared_ptr<State> m_state;
};

} // namespace halvdesk::test
