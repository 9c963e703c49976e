/*
 * Gathers the distinct texts of some labels: the timer, a call of texts() and a label's Hide event
 * all lead to take().
 */
#include "ShownTexts.h"

#include <QEvent>
#include <QLabel>

namespace halvdesk::test {

ShownTexts::ShownTexts(const QList<QLabel *> &labels)
{
    for (QLabel *label : labels) {
        m_labels << label;
        if (label)
            label->installEventFilter(this);
    }
    QObject::connect(&m_reader, &QTimer::timeout, &m_reader, [this] { read(); });
    m_reader.start(20);
}

QStringList ShownTexts::texts()
{
    read();
    return m_texts;
}

bool ShownTexts::eventFilter(QObject *watched, QEvent *event)
{
    // Its window hides or closes: what it showed until now was shown.
    if (event->type() == QEvent::Hide) {
        // Taken without asking isVisible(), which may already be false by the time the event
        // arrives.
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && !label->text().isEmpty())
            take(label->text());
    }
    return QObject::eventFilter(watched, event);
}

void ShownTexts::read()
{
    // A label deleted meanwhile reads as null and is skipped.
    for (const QPointer<QLabel> &label : qAsConst(m_labels)) {
        if (label && label->isVisible())
            take(label->text());
    }
}

void ShownTexts::take(const QString &text)
{
    if (!m_texts.contains(text))
        m_texts << text;
}

} // namespace halvdesk::test
