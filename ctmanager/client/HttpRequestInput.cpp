#include "HttpRequestInput.h"

#include <QRegularExpression>

HttpRequestInput::HttpRequestInput()
{
    initialize();
}

HttpRequestInput::HttpRequestInput(const QString &url, const QString &method, bool https, QEventLoop *loop)
{
    initialize();
    this->url = url;
    this->method = method;
    use_https = https;
    event_loop = loop;
}

void HttpRequestInput::initialize()
{
    use_https = false;
    url.clear();
    method = QStringLiteral("GET");
    agent_name = QStringLiteral("Zelk Marlet");
    auth_basic.clear();
    body_layout = LayoutUnset;
    form_vars.clear();
    raw_headers.clear();
    file_elements.clear();
    event_loop = nullptr;
    timeout_msec = -1;
    timeout_on_clock = false;
}

void HttpRequestInput::add_var(const QString &key, const QString &value)
{
    form_vars.append(qMakePair(key, value));
}

void HttpRequestInput::add_raw_header(const QString &name, const QString &value)
{
    raw_headers.append(qMakePair(name, value));
}

void HttpRequestInput::add_file(const QString &fieldName, const QString &localPath, const QString &uploadName,
                                const QString &contentType, qint64 fileSize, qint64 startOffset,
                                bool chunkContinue)
{
    HttpRequestInputFileElement element;
    element.field_name = fieldName;
    element.local_path = localPath;
    element.upload_name = uploadName;
    element.content_type = contentType;
    element.file_size = fileSize;
    element.start_offset = startOffset;
    element.chunk_continue = chunkContinue;
    file_elements.append(element);
}

void HttpRequestInput::set_agent_name(const QString &agent)
{
    agent_name = agent;
}

void HttpRequestInput::set_timeout_msec(int ms)
{
    if (ms > 0)
        timeout_msec = ms;
}

void HttpRequestInput::set_auth_basic(const QString &user, const QString &password)
{
    auth_basic = QStringLiteral("Basic ")
        + QString::fromLatin1((user + QLatin1Char(':') + password).toLocal8Bit().toBase64());
}

QByteArray HttpRequestInput::encodedVars() const
{
    QByteArray out;
    for (const auto &var : form_vars) {
        if (!out.isEmpty())
            out += '&';
        out += var.first.toUtf8().toPercentEncoding();
        out += '=';
        out += var.second.toUtf8().toPercentEncoding();
    }
    return out;
}

QString HttpRequestInput::maskedDescription() const
{
    return ZelkCT::maskSecrets(method + QLatin1Char(' ') + url + QLatin1Char(' ')
                               + QString::fromLatin1(encodedVars()));
}

namespace ZelkCT {

QString maskSecrets(const QString &text)
{
    static const QRegularExpression formValue(QStringLiteral("(^|[?&\\s])(sid|pwd)=[^&\\s]*"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression header(QStringLiteral("(authorization\\s*[:=]\\s*)[^\\r\\n]*"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(formValue, QStringLiteral("\\1\\2=***"));
    masked.replace(header, QStringLiteral("\\1***"));
    return masked;
}

QString sanitizedUploadName(const QString &name)
{
    QString clean = name;
    clean.remove(QLatin1Char('"'));
    clean.remove(QLatin1Char('\r'));
    clean.remove(QLatin1Char('\n'));
    return clean;
}

} // namespace ZelkCT
