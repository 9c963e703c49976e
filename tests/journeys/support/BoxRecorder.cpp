#include "BoxRecorder.h"

#include <QDialog>

namespace halvdesk::test {

BoxRecorder::BoxRecorder(JourneyApp &app, std::function<void()> whileFirstOpen)
    : m_state(std::make_shared<State>())
{
    m_state->app = &app;
    m_state->whileFirstOpen = std::move(whileFirstOpen);
    app.answers().enqueue(answer(m_state));
}

QStringList BoxRecorder::saying(const QString &text, int from) const
{
    return m_state->boxes.mid(from).filter(text);
}

DialogAnswerer::Answer BoxRecorder::answer(const std::shared_ptr<State> &state)
{
    return [state](QDialog *dialog) {
        state->app->answers().enqueue(answer(state));
        // The search's busy box shows only once a real-time bound passed (a loaded machine): no box of the
        // window's to tell or hold, and gone as the DialogAnswerer lets such waits pass.
        if (qstrcmp(dialog->metaObject()->className(), "WaitingDialog") == 0)
            return int(QDialog::Rejected);
        QStringList texts;
        const int result = JourneyApp::keepTexts(&texts)(dialog);
        texts.removeAll(QString());
        state->boxes << texts.join(QLatin1Char(' ')).simplified();
        if (const std::function<void()> whileOpen = std::exchange(state->whileFirstOpen, {})) {
            const QMetaObject::Connection closed
                = QObject::connect(dialog, &QDialog::finished, [state] { state->firstClosed = true; });
            whileOpen();
            QObject::disconnect(closed);
        }
        return result;
    };
}

} // namespace halvdesk::test
