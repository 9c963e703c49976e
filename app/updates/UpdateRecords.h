#pragma once

#include "DeviceRecords.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

/// One product's block of the firmware release description.
struct FW_RELEASE_INFO
{
    QString modelName;
    QString productName;
    QString internalModelName;
    FIRMWARE latest;
    QVector<FIRMWARE> olderReleases;
};

constexpr int kReleaseProductCount = 9;

/**
 * Result of one firmware release check. Flags are in the order KV-71, KV-73, KV-73R,
 * PXA-B7KR, PXA-B7MKR, KV-514CT, KV-516CT, KV-518CT, KV-518DT; the blocks in the order
 * KV-73, KV-73R, KV-71, then the rest as the flags (see ReleaseProducts).
 */
struct _FW_UPDTAE_NOTIFICATION_CTX_
{
    /// What the check found of the update server, as UpdateServerProbe would have.
    enum ServerAnswer : unsigned char {
        ServerNotAsked = 0, ///< no request (today's copy was read)
        ServerAnswered = 1, ///< it answered the request, whatever it said
        ServerUnreachable = 2, ///< the request reached no server (none configured, refused, no answer)
    };

    unsigned char productFlags[kReleaseProductCount] = {};
    unsigned char sslFailure = 0;
    FW_RELEASE_INFO releases[kReleaseProductCount];
    qint64 caller = 0;
    unsigned char serverAnswer = ServerNotAsked;
    /// The releases are the update server's description, read by this check or by one earlier
    /// the same day; false when they are a cached or built-in copy because no check answered. Only
    /// a check that answered may say an installed version is the latest.
    bool checked = false;
};

/// Result of one application update check.
struct _UPDTAE_NOTIFICATION_CTX_
{
    unsigned char downloaded = 0;
    unsigned char hasNewVersion = 0;
    unsigned char sslFailure = 0;
    QString reserved1;
    QString reserved2;
    QString currentVersion;
    QString currentBuild;
    QString remoteVersion;
    QString remoteBuild;
    QStringList downloadUrls;
    qint64 caller = 0;
    /// Integrity of the installer, when the description gives it (not shown to users).
    QString sha256;
    qint64 size = -1;
};

Q_DECLARE_METATYPE(FW_RELEASE_INFO)
Q_DECLARE_METATYPE(_FW_UPDTAE_NOTIFICATION_CTX_)
Q_DECLARE_METATYPE(_UPDTAE_NOTIFICATION_CTX_)

/// The nine products of the release description: name, flag position, block position.
namespace ReleaseProducts {

struct Product
{
    const char *name;
    int flag;
    int block;
    bool controllerEnclosure;
};

const Product *all(); ///< kReleaseProductCount entries, in flag order.
/// The product named exactly @p name, or nullptr.
const Product *byName(const QString &name);
/// The block of @p model in @p context, or nullptr when the check found no firmware for it.
const FW_RELEASE_INFO *releaseOf(const _FW_UPDTAE_NOTIFICATION_CTX_ &context, const QString &model);

} // namespace ReleaseProducts
