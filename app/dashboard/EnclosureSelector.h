#pragma once

#include <QComboBox>

class QFontMetrics;

/**
 * The dashboard's enclosure selector. An enclosure's name ("NAME #N") that does not fit the
 * closed box is shown with its NAME shortened, so that " #N", which tells two enclosures of one
 * name apart, stays in sight; the whole name is the box's tooltip. The shown text is the property
 * "shownText" (the look test reads it).
 */
class EnclosureSelector : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString shownText READ shownText)

public:
    explicit EnclosureSelector(QWidget *parent = nullptr);

    /// @p text as it fits @p width: whole, else its part before the last " #" cut at the end, else cut.
    static QString fitted(const QString &text, const QFontMetrics &metrics, int width);
    /// The current text as the closed box shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// The width the closed box gives its text.
    int textRoom() const;
};
