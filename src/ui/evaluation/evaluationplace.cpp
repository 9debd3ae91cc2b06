/*
 * Places the evaluation window beside the main window on one screen. The main window is first
 * pulled onto the screen. The evaluation window goes to its right when there is room, otherwise to
 * its left, and the main window shifts to make space. When the two cannot fit side by side, the
 * main window is left as is and the chart area clipped to the screen is used instead.
 */
#include "ui/evaluation/evaluationplace.h"

#include <algorithm>

namespace evaluationplace {

namespace {

constexpr int gap = 8;

// The start (left or top) that keeps a length on the screen's span, as near the wanted start as
// it can.
int within(int start, int length, int screenStart, int screenEnd)
{
    // QRect's right() is left + width - 1, so screenEnd + 1 - length is the last start that fits:
    // 1920 - 800 = 1120 on a 0..1919 screen. A length longer than the span starts at screenStart.
    return std::max(screenStart, std::min(start, screenEnd + 1 - length));
}

} // namespace

Placement place(const QRect &screen, const QRect &mainWindow, QSize wanted, const QRect &chartArea)
{
    wanted.setHeight(std::min(wanted.height(), screen.height()));
    const int needed = wanted.width() + gap;
    if (mainWindow.width() + needed > screen.width() || mainWindow.height() > screen.height())
        return {mainWindow, chartArea.intersected(screen)};
    QRect main = mainWindow;
    main.moveTo(within(main.left(), main.width(), screen.left(), screen.right()),
                within(main.top(), main.height(), screen.top(), screen.bottom()));
    const int roomRight = screen.right() - main.right();
    const int roomLeft = main.left() - screen.left();
    QRect evaluation(QPoint(), wanted);
    // Right when it has room; when neither side has room alone, the larger side wins, ties going
    // right.
    if (roomRight >= needed || (roomLeft < needed && roomRight >= roomLeft)) {
        main.moveRight(std::min(main.right(), screen.right() - needed));
        evaluation.moveLeft(main.right() + 1 + gap);
    } else {
        main.moveLeft(std::max(main.left(), screen.left() + needed));
        evaluation.moveLeft(main.left() - needed);
    }
    // The evaluation window's top follows the main window's top, kept on the screen.
    evaluation.moveTop(within(main.top(), wanted.height(), screen.top(), screen.bottom()));
    return {main, evaluation};
}

} // namespace evaluationplace
