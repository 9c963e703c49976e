#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QLabel;

namespace halvdesk::test {

/// Every text a few labels show while they are visible, as a user reads them, in the order they first show.
/// A text is read on a short timer, and also as its label hides: one shown only for a moment of the fake
/// clock (a window that closes itself a while after its last text) is read all the same, whatever the
/// machine's pace.
class ShownTexts : public QObject
{
public:
    explicit ShownTexts(const QList<QLabel *> &labels);

    /// Also reads them now.
    QStringList texts();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void read();
    void take(const QString &text);

    QList<QPointer<QLabel>> m_labels;
    QStringList m_texts;
    QTimer m_reader;
};

} // namespace halvdesk::test
