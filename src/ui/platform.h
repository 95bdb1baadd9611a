#pragma once

#include <cstdint>
#include <string>

namespace tiktora {

// A local time of day as the system clock gives it.
struct LocalTime {
    int hour;   // 0 to 23
    int minute; // 0 to 59
    int second; // 0 to 59
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

enum class WindowState { Normal, Minimised };

// What the handlers need from outside the window's controls. The Qt layer implements it for the
// desktop; the tests implement it with a fake clock.
class Platform {
public:
    virtual ~Platform() = default;

    [[nodiscard]] virtual LocalTime localTime() = 0;

    // Number and time to text, by the user's regional settings.
    [[nodiscard]] virtual std::string integerText(std::int16_t value) = 0;
    // Shortest text with at most 15 significant digits.
    [[nodiscard]] virtual std::string doubleText(double value) = 0;
    // Shortest text with at most 7 significant digits.
    [[nodiscard]] virtual std::string singleText(float value) = 0;
    // The regional long time format, without a time zone.
    [[nodiscard]] virtual std::string longTimeText(const LocalTime& time) = 0;

    // Puts the main window into the always-on-top band, or takes it out, without moving it.
    virtual void setKeepAbove(bool above) = 0;
    virtual void setWindowState(WindowState state) = 0;
};

} // namespace tiktora
