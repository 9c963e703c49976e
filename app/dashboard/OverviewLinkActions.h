#pragma once

#include <QString>

#include <functional>

/**
 * What a click on an overview block's link does: explanations, the format
 * hints, the question about an unconfigured enclosure and the RAID group
 * recovery. The page supplies what it knows of the selection.
 */
class OverviewLinkActions
{
public:
    struct Hooks
    {
        /// Whether an enclosure is selected, and its product id.
        std::function<bool(quint16 &productId)> selection;
        /// Opens RAID group creation for the selected enclosure.
        std::function<void()> showCreateRAID;
        /// Opens the recovery dialog of RAID slot @p raidSlot.
        std::function<void(const QString &deviceId, const QString &name, int raidSlot)> openRecovery;
    };

    explicit OverviewLinkActions(Hooks hooks)
        : m_hooks(std::move(hooks))
    {
    }

    /// Runs the action of @p linkText; unknown or malformed texts do nothing.
    void run(const QString &linkText) const;

private:
    void askUnconfigured() const;
    static void showFormatDisk();

    Hooks m_hooks;
};
