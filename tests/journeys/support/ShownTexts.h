#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QLabel;

namespace halvdesk::test {

/// Every text a few labels show while they are visible, as a user reads them, in the order they first show.
class ShownTexts
{
public:
    explicit ShownTexts(const QList<QLabel *> &labels);

    /// Also reads them now.
    QStringList texts();

private:
    void read();

    QList<QPointer<QLabel>> m_labels;
    QStringList m_texts;
    QTimer m_reader;
};

} // namespace halvdesk::test
