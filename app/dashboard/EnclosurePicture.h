#pragma once

#include "DeviceRecords.h"
#include "SmartStateMemory.h"

#include <QPoint>
#include <QVector>
#include <QWidget>

namespace Qcommon {
class PushButton;
}

/**
 * The picture of the selected enclosure: one frame per model (base picture,
 * disk-slot buttons drawn over its bays, information button), one frame
 * visible at a time. Slot buttons report their mapping text "model,slot".
 */
class EnclosurePicture : public QWidget
{
    Q_OBJECT

public:
    /// The models in the order their frames are made.
    enum Model { KV73, KV73R, KV71, PXAB7KR, PXAB7MKR, KV514CT, KV516CT, KV518CT, KV518DT, ModelCount };

    explicit EnclosurePicture(QWidget *parent = nullptr);

    /// The model of a product id, -1 for one without a picture.
    static int modelOf(quint16 productId);
    /// The mapping number a model's slot buttons send (its first product id).
    static int mappingNumberOf(int model);
    static int slotCountOf(int model);

    /// Hides every frame.
    void hideAll();
    /**
     * Shows the frame of @p info's product and restyles its slot buttons from
     * the disk states (up to the bay count). False for a product without picture.
     */
    bool refresh(_CONTROLLER_INFO &info);
    /// The model whose frame is visible, -1 when none.
    int visibleModel() const;

    /**
     * Where the disk pop-up of @p slot puts its top-left corner, for a slot button
     * of mapping number @p mapping (short or long product id); false for an unknown number.
     */
    bool diskAnchor(int mapping, int slot, QPoint &anchor) const;
    /**
     * Where the enclosure pop-up of the visible model puts its top-left corner: right of
     * the picture, whose position in its frame is taken as a position on @p page.
     */
    bool deviceAnchor(const QWidget *page, QPoint &anchor) const;

    Qcommon::PushButton *slotButton(int model, int slot) const;
    Qcommon::PushButton *basePicture(int model) const;
    QWidget *frame(int model) const;

    /// The memory of shown S.M.A.R.T. states, per enclosure and slot.
    SmartStateMemory &smartMemory() { return m_memory; }

public slots:
    /// Drops the hover look a closed pop-up left on a slot button.
    void unHighlight();

signals:
    /// A slot button was clicked; @p mapping is "mapping number,slot".
    void slotClicked(const QString &mapping);
    /// The information button of a frame was clicked.
    void infoClicked();

private:
    struct Frame
    {
        QWidget *frame = nullptr;
        Qcommon::PushButton *base = nullptr;
        QVector<Qcommon::PushButton *> buttons; // in slot order
    };

    void buildFrame(int model);
    Qcommon::PushButton *makeSlotButton(int model, int slot, const QString &normal, const QString &hover);
    static QString slotSheet(const QString &normal, const QString &hover);

    Frame m_frames[ModelCount];
    SmartStateMemory m_memory;
};
