#include "Retranslated.h"

#include <QEvent>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

/// A child of the widget: a widget passes a language change on to its children.
class LanguageFollower : public QObject
{
public:
    explicit LanguageFollower(QWidget *widget)
        : QObject(widget)
    {
    }

    static LanguageFollower *of(QWidget *widget)
    {
        for (QObject *child : widget->children()) {
            if (auto *follower = dynamic_cast<LanguageFollower *>(child))
                return follower;
        }
        return new LanguageFollower(widget);
    }

    /// Runs @p apply now and after every language change; a later one for the same @p kind replaces it.
    void follow(int kind, std::function<void()> apply)
    {
        apply();
        for (auto &entry : m_entries) {
            if (entry.first == kind) {
                entry.second = std::move(apply);
                return;
            }
        }
        m_entries.emplace_back(kind, std::move(apply));
    }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            for (const auto &entry : m_entries)
                entry.second();
        }
        return QObject::event(event);
    }

private:
    std::vector<std::pair<int, std::function<void()>>> m_entries;
};

enum Kind { Name, Description };

} // namespace

namespace Retranslated {

void accessibleName(QWidget *widget, std::function<QString()> text)
{
    LanguageFollower::of(widget)->follow(
        Name, [widget, text = std::move(text)] { widget->setAccessibleName(text()); });
}

void accessibleDescription(QWidget *widget, std::function<QString()> text)
{
    LanguageFollower::of(widget)->follow(
        Description, [widget, text = std::move(text)] { widget->setAccessibleDescription(text()); });
}

} // namespace Retranslated
