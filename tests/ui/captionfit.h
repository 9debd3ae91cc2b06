#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <optional>

// Whether every caption a window shows is seen whole: the ink of each shown label's, button's and
// text box's text must lie inside the part of its control that draws text, inside each container
// holding the control (which clips it) and the window, and under no other shown control stacked
// above it, nor touch one.
namespace captionfit {

// The pixels of background kept between a caption's ink and a control stacked above it; ink
// that touches a box reads as part of it.
constexpr int clearance = 2;

namespace detail {

// The text's ink in its control's coordinates, as the control draws it: labels from the left of
// their contents, buttons centred, text boxes after their frame and margin; all centred vertically.
struct Caption {
    QString text;
    QRect area; // where the control draws text; the ink must stay inside
    QRect ink;
};

// The ink of text drawn in area with the given alignment.
inline QRect inkAt(const QFontMetrics &metrics, const QString &text, Qt::Alignment alignment, const QRect &area)
{
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, alignment,
                                           QSize(metrics.horizontalAdvance(text), metrics.height()), area);
    return metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
}

inline std::optional<Caption> captionOf(const QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        const QRect area = label->contentsRect();
        return Caption{text, area, inkAt(metrics, text, label->alignment(), area)};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const QString text = button->text();
        const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
        const QRect area = button->rect().adjusted(frame, frame, -frame, -frame);
        return Caption{text, area, inkAt(metrics, text, Qt::AlignCenter, area)};
    }
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        const QString text = box->text();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        const int frame = box->hasFrame()
                              ? control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control)
                              : 0;
        const QRect area = box->rect().adjusted(frame, frame, -frame, -frame);
        constexpr int margin = 2; // a text box's own margin left and right of its text, inside its clip
        const QRect line = area.adjusted(margin, 0, -margin, 0);
        return Caption{text, area, inkAt(metrics, text, box->alignment() | Qt::AlignVCenter, line)};
    }
    return std::nullopt;
}

// The child of common that holds widget (widget itself when it is one).
inline const QWidget *branchUnder(const QWidget *common, const QWidget *widget)
{
    while (widget != nullptr && widget->parentWidget() != common)
        widget = widget->parentWidget();
    return widget;
}

// True when other paints over control: its branch lies later in the stacking of their common
// ancestor's children. Neither may hold the other.
inline bool stackedAbove(const QWidget *other, const QWidget *control)
{
    if (other->isAncestorOf(control) || control->isAncestorOf(other))
        return false;
    const QWidget *common = control->parentWidget();
    while (common != nullptr && !common->isAncestorOf(other))
        common = common->parentWidget();
    if (common == nullptr)
        return false;
    const QObjectList &stack = common->children();
    return stack.indexOf(branchUnder(common, other)) > stack.indexOf(branchUnder(common, control));
}

inline QRect placeIn(const QWidget &window, const QWidget *control)
{
    return {control->mapTo(&window, QPoint(0, 0)), control->size()};
}

// Whether ink, in the window's coordinates, lies inside every container between control and window.
inline bool insideContainers(const QWidget &window, const QWidget *control, const QRect &ink)
{
    for (const QWidget *container = control->parentWidget(); container != nullptr && container != &window;
         container = container->parentWidget())
        if (!placeIn(window, container).contains(ink))
            return false;
    return true;
}

} // namespace detail

// The window's shown captions that are cut, each as "name: text (why)"; empty when all are whole.
// A control lying wholly under another, as the file name box under the status box, shows no
// caption to cut.
inline QStringList cutCaptions(const QWidget &window)
{
    QStringList cut;
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    const auto shown = [&window](const QWidget *control) {
        return !control->isWindow() && control->isVisibleTo(&window);
    };
    for (const QWidget *control : controls) {
        const std::optional<detail::Caption> caption = shown(control) ? detail::captionOf(control) : std::nullopt;
        if (!caption)
            continue;
        const QRect place = detail::placeIn(window, control);
        QList<QRect> above;
        for (const QWidget *other : controls)
            if (other != control && shown(other) && detail::stackedAbove(other, control))
                above << detail::placeIn(window, other);
        if (std::any_of(above.begin(), above.end(), [&place](const QRect &over) { return over.contains(place); }))
            continue;
        const QString name = control->objectName() + QStringLiteral(": ") + caption->text.trimmed();
        const QRect ink = caption->ink.translated(place.topLeft());
        if (!caption->area.contains(caption->ink))
            cut << name + QStringLiteral(" (beyond its control)");
        if (!detail::insideContainers(window, control, ink))
            cut << name + QStringLiteral(" (beyond its container)");
        if (!window.rect().contains(ink))
            cut << name + QStringLiteral(" (beyond the window)");
        if (std::any_of(above.begin(), above.end(), [&ink](const QRect &over) { return over.intersects(ink); }))
            cut << name + QStringLiteral(" (under another control)");
        else if (std::any_of(above.begin(), above.end(), [&ink](const QRect &over) {
                     return over.intersects(ink.adjusted(-clearance, -clearance, clearance, clearance));
                 }))
            cut << name + QStringLiteral(" (touching another control)");
    }
    return cut;
}

} // namespace captionfit
