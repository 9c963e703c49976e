#pragma once

#include "EnclosureClaim.h"
#include "MaintenanceWorkers.h"
#include "SpareSettingModel.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QScrollArea;
class QSignalMapper;

namespace Qcommon {
class PushButton;
}

/**
 * The dashboard's spare-disk sub page: the disks that may become spares, the
 * enclosure spares and, per RAID group, its members and dedicated spares. Role
 * changes stay pending until Apply, which sends them through UpdateSpareWorker
 * and writes one event record per change.
 */
class SpareSettingPage : public QWidget
{
    Q_OBJECT

public:
    /// The dashboard's sub page number of this page.
    static constexpr int kSubPageType = 4;

    explicit SpareSettingPage(QWidget *parent = nullptr);
    ~SpareSettingPage() override;

    /// The dashboard's visible sub page, asked before the apply question; without one the page counts as
    /// shown.
    void setCurrentPageTypeQuery(std::function<int()> query) { m_pageType = std::move(query); }

    void saveSettingCheck();
    void updateRAIDSN(QString raidSerial);
    /// A live resize of the main window goes on: the list's height follows the window's.
    void mouseButtonPress();

    const SpareSettingModel &model() const { return m_model; }
    /// The enclosure the pending changes were chosen on; not held while none are pending.
    const EnclosureClaim &claim() const { return m_claim; }
    QComboBox *raidCombo() const { return m_combo; }
    Qcommon::PushButton *applyButton() const { return m_apply; }
    Qcommon::PushButton *cancelButton() const { return m_cancel; }
    QGroupBox *availableBlock() const { return m_availableBlock; }
    QGroupBox *enclosureBlock() const { return m_enclosureBlock; }
    QMap<QString, QGroupBox *> raidBlocks() const { return m_raidBlocks; }
    QString selectedRaidSerial() const { return m_selectedRaid; }
    /// Sends an action text as a card, menu entry or arrow does.
    void triggerAction(const QString &text) { itemClicked(text); }

public slots:
    void slotDeviceChanged(CONTROLLER_INFO &info);
    void updateLanguage();
    void slotRefreshGUIData() { }
    void slotDeviceUpdate(int) { }

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void slotApply();
    void slotCancel();
    void itemClicked(const QString &text);
    void raidIndexChangedSlot(int index);

private:
    struct ListBlock
    {
        QGroupBox *box = nullptr;
        QLabel *title = nullptr;
        QLabel *empty = nullptr;
        QWidget *cards = nullptr;
    };

    void updateLayout();
    ListBlock createListBlock(const QString &border, const QString &emptyText);
    void clearInfo(QWidget *keep);
    void clearChange();
    /// Sends @p lists to enclosure @p deviceId, chosen on @p chosenFrom, the record shown when Apply was
    /// clicked.
    void spareApply(const _CONTROLLER_INFO &chosenFrom, const QString &deviceId,
                    const SpareChangeLists &lists);
    /// Drops the pending changes, whose enclosure left or is no longer the one shown, and tells the user
    /// @p when.
    void dropClaimedChanges(EnclosureClaim::When when);

public:
    /// What the box of an apply that did not go as answered says; @p enclosure its name as markup.
    static QString outcomeText(UpdateSpareWorker::Verdict verdict, const QString &enclosure);

private:
    /// The box of an apply that did not go as answered: taken after a lost answer, not taken, or not known.
    void tellOutcome(const QString &deviceId, UpdateSpareWorker::Verdict verdict);
    void updateFreeSpareLayout();
    void updateGlobalSpareLayout();
    void updateRaidLayout(const QString &raidSerial);
    void layOutList(ListBlock &block, const SpareItemMap &view, const QString &key,
                    RURIRER_DISKTYPE blockType);
    QWidget *buildRow(const QList<SPARE_ITEM_INFO> &items, const QString &key, RURIRER_DISKTYPE blockType,
                      const QString &arrowPrefix, bool marginsAround, bool *leftEnabled = nullptr,
                      bool *rightEnabled = nullptr);
    QGroupBox *createRaidBlock(QGroupBox *existing, int groupNumber, const QString &raidSerial,
                               const QList<SPARE_ITEM_INFO> &members,
                               const QList<SPARE_ITEM_INFO> &dedicated);
    QWidget *createSpareDiskWidget(const SPARE_ITEM_INFO &item, RURIRER_DISKTYPE blockType);
    void mapAction(QObject *sender, const QString &text);
    void applyFilter();
    void setButtonsEnabled(bool enabled);
    QFont font(int px) const;
    QWidget *mainWindow() const;

    SpareSettingModel m_model;
    EnclosureClaim m_claim { this }; ///< a child: the window finds the choice it holds
    QString m_selectedRaid;
    QPointer<QSignalMapper> m_mapper;
    QMap<QString, QGroupBox *> m_raidBlocks;
    std::function<int()> m_pageType;

    QLabel *m_description = nullptr;
    QLabel *m_raidLabel = nullptr;
    QComboBox *m_combo = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QGridLayout *m_grid = nullptr;
    ListBlock m_available;
    ListBlock m_enclosure;
    QGroupBox *m_availableBlock = nullptr;
    QGroupBox *m_enclosureBlock = nullptr;
    QWidget *m_buttonBlock = nullptr;
    Qcommon::PushButton *m_apply = nullptr;
    Qcommon::PushButton *m_cancel = nullptr;
};
