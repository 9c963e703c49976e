#include "ReplyReadBuffer.h"

#include <QNetworkReply>

namespace Qcommon {

void limitReplyReadBuffer(QNetworkReply *reply, qint64 bytes)
{
    // Qt passes a reply's read-buffer size to its network thread only once the request has
    // started, and a request with a body starts from the event loop after the request call has
    // returned. A size set before that stays with the reply but never reaches the network thread,
    // which then reads the whole answer ahead into memory. Set it again from the event loop,
    // behind the start.
    reply->setReadBufferSize(bytes);
    QMetaObject::invokeMethod(
        reply, [reply, bytes] { reply->setReadBufferSize(bytes); }, Qt::QueuedConnection);
}

} // namespace Qcommon
