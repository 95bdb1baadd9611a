// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for the clock's idle cost: the least Qt program that does what the clock visibly does
// each second. One fixed window of the clock's size; just after each wall-clock second its title
// becomes the time and a dial-sized square is repainted with a circle and three hands. It shares no
// code with the clock, so that whatever the clock costs beyond it is the clock's own.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace {

using std::chrono::milliseconds;

constexpr QSize WindowPixels(523, 353);
constexpr QRect DialPixels(165, 79, 161, 161);
constexpr int DialPenPixels = 2;
constexpr double DialInsetPixels = DialPenPixels / 2.0; // the outline lies inside the dial square

constexpr milliseconds OneSecond{1000};
// How far after each wall-clock second the tick comes, as in the clock.
constexpr milliseconds TickPhase{3};

constexpr double DegreesPerSecond = 6;
constexpr double DegreesPerMinute = 6;
constexpr double DegreesPerHour = 30;
constexpr int HoursRoundTheDial = 12;
constexpr int MinutesPerHour = 60;
// QLineF counts degrees anticlockwise from three o'clock; twelve o'clock is at 90.
constexpr double TwelveOClockLineDegrees = 90;

struct Hand {
    double lengthPixels;
    int widthPixels;
    QColor colour;
};

const Hand SecondHand{73, 1, QColor(255, 0, 0)};
const Hand MinuteHand{53, 2, QColor(0, 192, 0)};
const Hand HourHand{40, 3, QColor(0, 0, 255)};

milliseconds delayToNextTick()
{
    const milliseconds intoSecond{QTime::currentTime().msec()};
    return OneSecond - (intoSecond - TickPhase + OneSecond) % OneSecond;
}

class MinimalClockWindow final : public QWidget {
public:
    MinimalClockWindow()
    {
        setFixedSize(WindowPixels);
        tickTimer.setTimerType(Qt::PreciseTimer);
        tickTimer.setSingleShot(true);
        connect(&tickTimer, &QTimer::timeout, this, [this] { tick(); });
        tickTimer.start(delayToNextTick());
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, DialPenPixels));
        painter.drawEllipse(
            QRectF(DialPixels).adjusted(DialInsetPixels, DialInsetPixels, -DialInsetPixels, -DialInsetPixels));
        const double hourAngle = (shownTime.hour() % HoursRoundTheDial) * DegreesPerHour
                                 + shownTime.minute() * DegreesPerHour / MinutesPerHour;
        drawHand(painter, MinuteHand, shownTime.minute() * DegreesPerMinute);
        drawHand(painter, HourHand, hourAngle);
        drawHand(painter, SecondHand, shownTime.second() * DegreesPerSecond);
    }

private:
    void tick()
    {
        shownTime = QTime::currentTime();
        setWindowTitle(shownTime.toString(QStringLiteral("HH:mm:ss")));
        update(DialPixels);
        tickTimer.start(delayToNextTick());
    }

    static void drawHand(QPainter& painter, const Hand& hand, double degreesFromTwelve)
    {
        const QPointF centre = QRectF(DialPixels).center();
        QLineF line(centre, centre + QPointF(0, -hand.lengthPixels));
        line.setAngle(TwelveOClockLineDegrees - degreesFromTwelve);
        painter.setPen(QPen(hand.colour, hand.widthPixels, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(line);
    }

    QTimer tickTimer;
    QTime shownTime = QTime::currentTime();
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    MinimalClockWindow window;
    window.show();
    return QApplication::exec();
}
