#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace halvdesk::test {

/**
 * Keeps every Qt message (and so every logger line, which the logger also hands to
 * Qt's output, its information and debug lines too) written on any thread while it
 * lives, instead of printing it.
 */
class CapturedMessages
{
public:
    CapturedMessages();
    ~CapturedMessages();

    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    QStringList lines() const;
    /// The lines that contain @p text.
    QStringList containing(const QString &text) const { return lines().filter(text); }

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QtMessageHandler m_previous = nullptr;
};

} // namespace halvdesk::test
