#pragma once

#include "SpareChangePlan.h"
#include "SpareItemInfo.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

/// Paging of one list: five cards a page.
struct SparePageInfo
{
    quint8 page = 0;
    quint8 first = 0;
    quint8 last = 0;
    quint8 pages = 0;
};

/// A "Dedicated: RAID Group %1" offer of a free disk's "Set as" menu.
struct SpareOffer
{
    QString raidSerial;
    int groupNumber = 0;
};

/**
 * The spare-disk page's model, apart from its widgets: the held enclosure record,
 * the reported and pending roles, the three views, the list paging and the
 * handling of the action texts that cards, menus and arrows send.
 *
 * It reads the enclosure through the facade (g_ZELKRaidAPI) and the utilities;
 * everything runs on the GUI thread.
 */
class SpareSettingModel
{
public:
    static constexpr int kCardsPerPage = 5;
    static const QString kAvailableKey; ///< "FreeSpareDisk"
    static const QString kEnclosureKey; ///< "GlobalSpareDisk"
    static const QString kDedicatedSuffix; ///< "RAIDSpareDisk"

    /// What an action asks the page to lay out again.
    struct Relayout
    {
        bool roleChanged = false; ///< a pending change was recorded: Apply and Cancel become enabled
        bool available = false;
        bool enclosure = false;
        QStringList raidBlocks; ///< RAID serials whose blocks are laid out again
    };

    SpareSettingModel();
    ~SpareSettingModel();

    /// Zeroes the held record and drops the reported and pending roles.
    void dropRecord();
    /// Takes a new record; true when it names another enclosure than the held one.
    bool takeRecord(const _CONTROLLER_INFO &info);
    const _CONTROLLER_INFO &record() const { return *m_record; }
    _CONTROLLER_INFO &record() { return *m_record; }
    QString deviceId() const;

    /// Rebuilds the reported roles from the held record and the facade, prunes the pending changes and
    /// builds the views.
    void rebuild();

    const SpareItemMap &reported() const { return m_reported; }
    const SpareItemMap &pending() const { return m_pending; }
    const SpareItemMap &availableView() const { return m_available; }
    const SpareItemMap &enclosureView() const { return m_enclosure; }
    const SpareItemMap &raidView() const { return m_raid; }

    /// Drops the pending changes and the paging.
    void clearChange();
    /// Handles one action text; @p raidBlocks are the RAID serials that have a block on the page.
    Relayout handleAction(const QString &text, const QSet<QString> &raidBlocks);

    /// Paging of @p count cards for the list @p key (a stored page beyond the last counts as the last).
    SparePageInfo pageInfo(int count, const QString &key) const;
    /// Stores page 0 under @p key after the list has been laid out.
    void resetPage(const QString &key);
    bool hasPageKey(const QString &key) const { return m_pageIndex.contains(key); }

    /// The RAID groups of the RAID view: (slot, serial), slots ascending, each slot once.
    QList<QPair<int, QString>> raidGroups() const;
    /// Members (type 3) and dedicated spares (type 6) of a group, each sorted by disk port.
    void groupDisks(const QString &raidSerial, QList<SPARE_ITEM_INFO> &members,
                    QList<SPARE_ITEM_INFO> &dedicated) const;
    /// The number shown for a group: the stored RAID group number, else its RAID slot + 1; 0 when neither.
    int groupNumber(const QString &raidSerial) const;
    /// The RAID slot of a RAID serial in the held record, -1 when none.
    int raidSlotOf(const QString &raidSerial) const;
    /// The dedicated-spare offers for a free disk, in the order their groups are first reached.
    QList<SpareOffer> offersFor(const SPARE_ITEM_INFO &freeDisk) const;

    /// The facade calls' lists for the pending changes.
    SpareChangeLists changeLists() const;

    /// Items sorted by ascending disk port.
    static QList<SPARE_ITEM_INFO> sortedByPort(const SpareItemMap &items);

private:
    bool makeItem(quint8 port, RURIRER_DISKTYPE type, quint8 raidSlot, SPARE_ITEM_INFO &item);
    void addReported(quint8 port, RURIRER_DISKTYPE type, quint8 raidSlot);
    void recordPending(const SPARE_ITEM_INFO &item);
    bool pageStep(const QString &key, const QString &direction);

    std::unique_ptr<_CONTROLLER_INFO> m_record;
    SpareItemMap m_reported;
    SpareItemMap m_pending;
    SpareItemMap m_available;
    SpareItemMap m_enclosure;
    SpareItemMap m_raid;
    QMap<QString, quint8> m_pageIndex;
    // Display state the disk status routine reads and updates, per disk slot.
    int m_shownSmart[RuriRer::kDiskSlots] {};
    int m_smartFlags[RuriRer::kDiskSlots] {};
};
