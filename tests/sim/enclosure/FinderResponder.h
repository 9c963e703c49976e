#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QString>

class QUdpSocket;

namespace EnclosureSimulation {

/**
 * The enclosure's side of the finder protocol on UDP 8097: answers a valid
 * query to the sender's finder port with its MAC in the header and its
 * properties as tags. Records the queries and injects the faults the tests
 * need. Thread-safe settings; the socket lives in the object's thread.
 */
class FinderResponder : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QByteArray mac = QByteArray::fromHex("025a4c4b0001"); ///< six bytes
        QString serverName = QStringLiteral("KV-518CT-Office");
        QString model = QStringLiteral("KV-XX");
        int httpPort = 8080;
        bool initialised = true;
        quint16 command = 1;
        bool silent = false;
        int duplicates = 0; ///< extra copies of every reply
        int availability = -1; ///< tag 628 when >= 0
        bool listForm = false; ///< tags 400/401/402+j
        qint32 adapterCount = 1; ///< tag 401 (list form)
        QByteArray adapterAddress; ///< 4 bytes, network order: the list form's adapter
        QByteArray firmwareCode = QByteArray::fromHex("43fe330000000000"); ///< tag 2; empty for none
        QByteArray buildDate = "20170305"; ///< tag 45; empty for none
        quint32 versionCode = 0x04030321; ///< tag 201 (4.3.3.33); 0 for none
        QByteArray adapterMac = QByteArray::fromHex("025a4c4b0001"); ///< tag 12; empty for none
        qint32 declaredAdapters = 1; ///< tag 70
        QByteArray extraTags; ///< appended raw
        bool truncateTags = false; ///< the last tag claims more bytes than are sent
        quint16 replyPort = 8097; ///< where replies go on the sender's host
        int delayMs = 0; ///< replies leave this much later
    };

    explicit FinderResponder(QObject *parent = nullptr);
    ~FinderResponder() override;

    /// Listens on @p address : @p port (call in the object's thread); with @p interfaceName only
    /// queries that came in on that interface are seen.
    Q_INVOKABLE bool listen(const QString &address, quint16 port = 8097,
                            const QString &interfaceName = QString());
    void setSettings(const Settings &settings);
    Settings settings() const;
    int queries() const;

    /// The reply datagram the settings describe.
    static QByteArray reply(const Settings &settings);

private:
    void onReadyRead();

    mutable QMutex m_mutex;
    Settings m_settings;
    int m_queries = 0;
    QUdpSocket *m_socket = nullptr;
};

} // namespace EnclosureSimulation
