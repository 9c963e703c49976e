#pragma once

#include "RuriRerFrameDialog.h"

#include <QStyledItemDelegate>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class ImageLabel;

enum HW_SWITCH_COMBO_TYPE { HW_SWITCH_SERIES = 0, HW_SWITCH_MODEL = 1 };

/// One row of the model list: a series header or a model, and whether its picture is shown.
struct HW_SWITCH_COMBO_ITEM
{
    HW_SWITCH_COMBO_TYPE kind = HW_SWITCH_SERIES;
    QString name;
    bool shown = false;
};

/// Draws the model list's rows: 28 px high, headers at 9 px, models indented, the shown model in accent blue.
class WordWrapSwitchItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kRowHeight = 28;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    /// The row's record, or null for rows without one.
    static const HW_SWITCH_COMBO_ITEM *record(const QModelIndex &index);
};

/**
 * Shows the positions of the bridge enclosures' hardware mode switch for a model
 * chosen from a list (KV-71, KV-73, KV-73R under the "KV Series" header). Pure
 * help: reads no device, stores nothing.
 */
class FWSwitch : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    static constexpr int kPictureWidth = 740;
    static constexpr int kPictureHeight = 248;

    explicit FWSwitch(ushort productId, QWidget *parent = nullptr);
    ~FWSwitch() override;

    QComboBox *modelList() const { return m_models; }
    ImageLabel *pictureFrame() const { return m_picture; }
    /// The index of the model row shown last, -1 when none.
    int rememberedRow() const { return m_remembered; }
    /// The resource path of the picture shown, empty when none.
    QString shownPicture() const { return m_shownPicture; }
    /// The picture of @p model, empty for anything that is not a listed model.
    static QString pictureFor(const QString &model);

public slots:
    void slotDeviceChanged(int index);
    void updateCurHWSwitchImage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addDeviceType(HW_SWITCH_COMBO_TYPE kind, const QString &name);
    HW_SWITCH_COMBO_ITEM *item(int row) const;

    QComboBox *m_models = nullptr;
    ImageLabel *m_picture = nullptr;
    QLabel *m_link = nullptr;
    std::vector<std::unique_ptr<HW_SWITCH_COMBO_ITEM>> m_items;
    int m_remembered = -1;
    QString m_shownPicture;
};
