#pragma once

#include "zelkctmanager_global.h"

#include <QList>
#include <QPair>
#include <QString>

class QEventLoop;

/// One file part of a multipart request.
struct ZELKCTMANAGER_EXPORT HttpRequestInputFileElement
{
    QString field_name;
    QString local_path;
    QString upload_name; ///< empty: the local file's name
    QString content_type;
    qint64 file_size = 0;
    qint64 start_offset = 0;
    bool chunk_continue = false;
};

/// Description of one HTTP request; the caller owns it.
class ZELKCTMANAGER_EXPORT HttpRequestInput
{
public:
    enum BodyLayout {
        LayoutUnset = 0,
        LayoutQuery = 1,
        LayoutUrlEncoded = 2,
        LayoutMultipartStream = 3,
        LayoutMultipart = 4,
    };

    HttpRequestInput();
    HttpRequestInput(const QString &url, const QString &method, bool https, QEventLoop *loop = nullptr);

    void initialize();
    void add_var(const QString &key, const QString &value);
    void add_raw_header(const QString &name, const QString &value);
    void add_file(const QString &fieldName, const QString &localPath, const QString &uploadName,
                  const QString &contentType, qint64 fileSize, qint64 startOffset, bool chunkContinue);
    void set_agent_name(const QString &agent);
    void set_timeout_msec(int ms);
    void set_auth_basic(const QString &user, const QString &password);

    /// The variables as "name=value" pairs joined by "&", percent-encoded
    /// (RFC 3986 unreserved characters kept, a space as %20).
    QByteArray encodedVars() const;
    /// URL and variables for debug output, with secrets masked.
    QString maskedDescription() const;

    bool use_https = false;
    QString url;
    QString method = QStringLiteral("GET");
    QString agent_name = QStringLiteral("Zelk Marlet");
    QString auth_basic;
    int body_layout = LayoutUnset;
    QList<QPair<QString, QString>> form_vars;
    QList<QPair<QString, QString>> raw_headers;
    QList<HttpRequestInputFileElement> file_elements;
    QEventLoop *event_loop = nullptr;
    int timeout_msec = -1;
    /// The time-out is counted on the library clock (ZelkCT::CtClock), so a test's clock can let it pass;
    /// never sooner than a little real time, so a fast clock cannot end a quick answer's own wait.
    bool timeout_on_clock = false;
};

namespace ZelkCT {

/// Replaces the values of "sid", "pwd" and "Authorization" in a URL, form body
/// or header dump by "***", so no secret reaches a log.
ZELKCTMANAGER_EXPORT QString maskSecrets(const QString &text);

/// A file name fit for a multipart header: quotes, CR and LF removed.
ZELKCTMANAGER_EXPORT QString sanitizedUploadName(const QString &name);

} // namespace ZelkCT
