#pragma once

#include <QTableWidgetItem>

/// A table item that sorts by the number its text shows ("$" prefix and "%" suffix ignored).
class TableNumberItem : public QTableWidgetItem
{
public:
    explicit TableNumberItem(const QString &text);
    ~TableNumberItem() override;

    bool operator<(const QTableWidgetItem &other) const override;
};

/// A table item that shows one text and sorts by another (e.g. a full name behind an elided one).
class TableStringItem : public QTableWidgetItem
{
public:
    TableStringItem(const QString &text, const QString &key);
    ~TableStringItem() override;

    QString key() const { return m_key; }
    bool operator<(const QTableWidgetItem &other) const override;

private:
    QString m_key;
};
