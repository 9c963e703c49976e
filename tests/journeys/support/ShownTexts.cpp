#include "ShownTexts.h"

#include <QLabel>

namespace halvdesk::test {

ShownTexts::ShownTexts(const QList<QLabel *> &labels)
{
    for (QLabel *label : labels)
        m_labels << label;
    QObject::connect(&m_reader, &QTimer::timeout, &m_reader, [this] { read(); });
    m_reader.start(20);
}

QStringList ShownTexts::texts()
{
    read();
    return m_texts;
}

void ShownTexts::read()
{
    for (const QPointer<QLabel> &label : qAsConst(m_labels)) {
        if (label && label->isVisible() && !m_texts.contains(label->text()))
            m_texts << label->text();
    }
}

} // namespace halvdesk::test
