#pragma once

#include "RuriRerFrameDialog.h"

class QCheckBox;
class QComboBox;

namespace Qcommon {
class LabelHyperLink;
}

/**
 * Chooses the region (which update server the checks contact) and switches the
 * automatic update checks. Normal mode (true) has "Cancel" and enables "Apply"
 * on the first change; first-run mode (false) offers only "Apply", enabled at
 * once, so the user confirms a region before the first check.
 */
class Settings : public RuriRerFrameDialog
{
    Q_OBJECT

public:
    explicit Settings(bool normalMode, QWidget *parent = nullptr);

    QComboBox *regionList() const { return m_regions; }
    QCheckBox *updateCheckBox() const { return m_checkBox; }
    Qcommon::LabelHyperLink *regionLink() const { return m_link; }

public slots:
    void applyClicked();
    void regionLinkClicked();
    void regionChangedSlot(int index);
    void verUpdateCheckboxClicked();

private:
    QComboBox *m_regions = nullptr;
    QCheckBox *m_checkBox = nullptr;
    Qcommon::LabelHyperLink *m_link = nullptr;
};
