/*
 * Opens a kernel routing socket that hears link messages and sums up whatever is waiting on it in
 * one linksChanged() signal. The constructor sets up the socket and a notifier on it; the event
 * loop then calls drain() when there is something to read.
 */
#include "LinkWatcher.h"

#include <QSocketNotifier>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

LinkWatcher::LinkWatcher(QObject *parent)
    : QObject(parent)
{
    m_fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (m_fd < 0)
        return;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LinkWatcher::drain);
}

LinkWatcher::~LinkWatcher()
{
    // The notifier must go before the descriptor it watches is closed.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void LinkWatcher::drain()
{
    char buffer[8192];
    bool linkMessage = false;
    // Reads until the non-blocking socket is empty or fails, so several messages end in a single
    // signal.
    for (;;) {
        ssize_t length = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (length <= 0)
            break;
        for (auto *header = reinterpret_cast<nlmsghdr *>(buffer);
             NLMSG_OK(header, static_cast<unsigned>(length)); header = NLMSG_NEXT(header, length)) {
            if (header->nlmsg_type == RTM_NEWLINK || header->nlmsg_type == RTM_DELLINK)
                linkMessage = true;
        }
    }
    if (linkMessage)
        emit linksChanged();
}
