// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/host.h"
#include "desktop/widgets/fonts.h"
#include "desktop/widgets/form2_window.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

namespace tiktora {

// The credits window offscreen, opened by real clicks on "?".
class CreditsWindowTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, so fonts are substituted before any window exists.
    void initTestCase();
    void init();
    void cleanup();

    void twoClicksGiveOneWindow();
    void windowIsFixedWithItsTitleAndIcon();
    void firstPictureCoversTheClientAreaAndTheSecondLiesBelowIt();

private:
    void clickCredits();
    [[nodiscard]] static Form2Window* creditsWindow();
    [[nodiscard]] static QList<QLabel*> pictures();

    std::unique_ptr<Form1Host> host;
};

void CreditsWindowTest::initTestCase()
{
    substituteFontFamilies();
}

void CreditsWindowTest::init()
{
    // A clock fixed at 10:00 and the C locale give each test the same window.
    host = std::make_unique<Form1Host>([] { return QTime(10, 0); }, QLocale::c());
    host->start();
    QVERIFY(QTest::qWaitForWindowExposed(&host->window()));
}

void CreditsWindowTest::cleanup()
{
    // Destroying the host between tests also removes any credits window a test opened.
    host.reset();
}

void CreditsWindowTest::clickCredits()
{
    // Clicks through the window at a point inside the "?" button, whose rectangle spans x 504 to
    // 520 and y 22 to 40.
    QTest::mouseClick(host->window().windowHandle(), Qt::LeftButton, {}, QPoint(512, 31));
}

// The credits window, as the desktop knows it: a top-level window of the program's; none before "?".
Form2Window* CreditsWindowTest::creditsWindow()
{
    // Returns the first top-level Form2Window found, or null before "?" has been clicked.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* credits = qobject_cast<Form2Window*>(window)) {
            return credits;
        }
    }
    return nullptr;
}

QList<QLabel*> CreditsWindowTest::pictures()
{
    // Assumes the credits window is open; it is dereferenced without a check.
    return creditsWindow()->findChildren<QLabel*>();
}

void CreditsWindowTest::twoClicksGiveOneWindow()
{
    QVERIFY(creditsWindow() == nullptr);
    clickCredits();
    QWidget* credits = creditsWindow();
    QVERIFY(credits != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(credits));
    // A second click must reuse the open window, so exactly one top-level window carries the
    // credits title.
    clickCredits();
    QCOMPARE(creditsWindow(), credits);
    const auto isCredits = [](QWidget* window) { return window->windowTitle().endsWith(QStringLiteral("колектив")); };
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), isCredits), 1);
}

void CreditsWindowTest::windowIsFixedWithItsTitleAndIcon()
{
    clickCredits();
    QWidget* credits = creditsWindow();
    QCOMPARE(credits->size(), QSize(583, 323));
    QCOMPARE(credits->minimumSize(), credits->maximumSize());
    // The title is padded on the left with 70 spaces.
    QCOMPARE(credits->windowTitle(), QString(70, u' ') + QStringLiteral("Творчески колектив"));
    QVERIFY(credits->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!credits->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Seven icon sizes, from 16 up to 256 pixels.
    QCOMPARE(credits->windowIcon().availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(96, 96), QSize(128, 128),
                           QSize(256, 256)}));
    QCOMPARE(credits->font().family(), QStringLiteral("Arial"));
    QCOMPARE(credits->font().pointSizeF(), 12.0);
    QVERIFY(credits->parentWidget() == nullptr);
}

void CreditsWindowTest::firstPictureCoversTheClientAreaAndTheSecondLiesBelowIt()
{
    clickCredits();
    const QList<QLabel*> labels = pictures();
    QCOMPARE(labels.size(), 2);
    // Finds a label by its pixmap's size and dereferences the result unchecked, so both sizes must
    // be present.
    const auto bySize = [&labels](QSize picture) {
        return *std::find_if(labels.begin(), labels.end(),
                             [picture](QLabel* label) { return label->pixmap().size() == picture; });
    };
    const QLabel* picture1 = bySize(QSize(579, 321));
    const QLabel* picture2 = bySize(QSize(520, 158));
    // Each label is 4 pixels wider and taller than its pixmap. The second starts at y 352, below
    // the 323-pixel-tall window.
    QCOMPARE(picture1->geometry(), QRect(0, 0, 583, 325));
    QCOMPARE(picture2->geometry(), QRect(32, 352, 524, 162));

    // The credits picture fills the window, inside the border; its lower border line is cut off.
    const QImage shown = creditsWindow()->grab().toImage();
    const QImage picture = picture1->pixmap().toImage();
    for (const QPoint point : {QPoint(10, 10), QPoint(300, 160), QPoint(570, 300)}) {
        // The picture shows 2 pixels right of and below the label's corner, so window point (12,
        // 12) holds picture point (10, 10).
        QCOMPARE(shown.pixelColor(point + QPoint(2, 2)), picture.pixelColor(point));
    }
    // By the same offset, picture row 320 falls on window row 322, the window's last.
    QCOMPARE(shown.pixelColor(300, 322), picture.pixelColor(298, 320));
}

} // namespace tiktora

// Generates main, which creates the QApplication and runs the private slots.
QTEST_MAIN(tiktora::CreditsWindowTest)
#include "credits_window_test.moc"
