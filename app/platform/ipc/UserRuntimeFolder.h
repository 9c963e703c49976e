#pragma once

#include <QString>

/**
 * The folder of the user's own in which the single-instance lock and the
 * show-window socket live. Only the user can create anything there, so what
 * another user puts in shared places (the temporary folder, System V keys)
 * cannot make halvdesk wait, end, or talk to a stranger.
 */
namespace UserRuntimeFolder {

/// Where the folder is made, below the user's cache folder, when there is no usable runtime folder.
constexpr const char *FallbackName = "Zelk/run";

/**
 * $XDG_RUNTIME_DIR when it is a private folder of this user (isPrivate); otherwise
 * "Zelk/run" in the user's cache folder, made or tightened to mode 0700. Empty when
 * neither can be had; @p problem then says why.
 */
QString find(QString *problem = nullptr);

/// Whether @p path is a folder, not a link, owned by the effective user, with no rights for group or
/// others. On false @p why says which of these fails.
bool isPrivate(const QString &path, QString *why = nullptr);

/**
 * Makes @p path (and its parents) for the effective user alone, or takes the rights of group and
 * others away from a folder of the user's own already there. Refuses a link, something that is not
 * a folder, or a folder of another user; @p why then says which.
 */
bool makePrivate(const QString &path, QString *why = nullptr);

} // namespace UserRuntimeFolder
