#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

/**
 * The window system's close of a window that a modal box blocks. Qt drops it (only the box takes input
 * then), so a window whose box waits for an enclosure that does not answer could not be closed at all.
 * This filter sees the request (X11's WM_DELETE_WINDOW) before Qt drops it and hands it, on the GUI
 * thread's next turn, to the window's own close handling. A close of a window no box blocks is left to Qt.
 */
class BlockedWindowClose : public QAbstractNativeEventFilter
{
public:
    /// Installs itself on the application for its lifetime. @p protocolsAtom and @p deleteAtom are the X
    /// server's WM_PROTOCOLS and WM_DELETE_WINDOW.
    BlockedWindowClose(QWidget *window, std::function<void()> onClose, quint32 protocolsAtom,
                       quint32 deleteAtom);
    ~BlockedWindowClose() override;
    BlockedWindowClose(const BlockedWindowClose &) = delete;
    BlockedWindowClose &operator=(const BlockedWindowClose &) = delete;

    /// On X11 (the atoms looked up on a connection of its own); null on other platforms.
    static std::unique_ptr<BlockedWindowClose> forPlatform(QWidget *window, std::function<void()> onClose);

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

    /// Whether the xcb event @p event asks the window @p window to close.
    static bool isCloseRequest(const void *event, quint32 window, quint32 protocolsAtom, quint32 deleteAtom);

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_onClose;
    const quint32 m_protocolsAtom;
    const quint32 m_deleteAtom;
};
