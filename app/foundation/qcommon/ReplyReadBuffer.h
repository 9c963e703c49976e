#pragma once

#include <QtGlobal>

class QNetworkReply;

namespace Qcommon {

/// Holds at most @p bytes of @p reply's answer unread before the network stack stops reading
/// from the connection, whether or not the request has started yet.
void limitReplyReadBuffer(QNetworkReply *reply, qint64 bytes);

} // namespace Qcommon
