// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/form1_window.h"

#include "ui/qt/accessibility.h"
#include "ui/qt/colours.h"
#include "ui/qt/container_widget.h"
#include "ui/qt/control_painter.h"
#include "ui/qt/fonts.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/pictures.h"
#include "ui/qt/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string_view>

namespace tiktora {

namespace {

// Resource names for the clock face picture that the client area shows and for the window icon.
constexpr std::string_view FacePicture = "face.bmp";
constexpr std::string_view WindowIcon = "clock.ico";

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The button's palette keeps every role but Button, which takes the model's face colour. The
// shared filter object receives the button's events before the button does.
QPushButton* createButton(const Button& button, QWidget* parent, QObject* keys)
{
    auto* widget = new QPushButton(toQString(button.caption), parent);
    widget->setAccessibleName(accessibleButtonName(button));
    widget->installEventFilter(keys);
    QPalette face = widget->palette();
    face.setColor(QPalette::Button, toQColor(button.face, face));
    widget->setPalette(face);
    widget->setFont(toQFont(button.font));
    return widget;
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the title bar with no minimise or
// maximise buttons. The client area's background is the model's back colour, resolved against this
// window's palette.
Form1Window::Form1Window(const Form1& model)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form(model),
      enterPressesButtons(new EnterPressesButtons(this)),
      client(new ContainerWidget(this, toQColor(form.back, palette()), readFewColourPicture(FacePicture)))
{
    // Twips become pixels and are truncated by the int cast; the window is fixed to exactly this
    // size, so the user cannot resize it.
    const QSize clientSize(static_cast<int>(toPixels(Form1::ClientWidth)),
                           static_cast<int>(toPixels(Form1::ClientHeight)));
    setFixedSize(clientSize);
    client->setGeometry(QRect(QPoint(0, 0), clientSize));
    setWindowTitle(QString::fromStdString(form.caption));
    setWindowIcon(readIcon(WindowIcon));
    setFont(defaultWindowFont());
    client->setAccessibleName(QStringLiteral("Clock face"));
    move(0, 0); // the outer frame at the screen's top-left corner
    // The widgets must all exist before stackAndOrderWidgets can raise them and chain their tab
    // order.
    createControls();
    stackAndOrderWidgets();
}

// Walks the controls in list order. containerOf returns frame1, which is set only once the Frame
// itself is reached, so every control inside the frame must come after it in the list.
void Form1Window::createControls()
{
    for (const Control* control : form.controls()) {
        if (ControlPainter::isWindowless(*control)) {
            containerOf(*control)->addWindowless(*control);
        } else if (QWidget* widget = createWidget(*control, containerOf(*control))) {
            controlWidgets.push_back({control, widget});
        }
    }
}

// Returns the new widget, already placed and shown or hidden as the model says, or nullptr for a
// kind that has no widget.
QWidget* Form1Window::createWidget(const Control& control, QWidget* parent)
{
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Button:
        widget = createButton(static_cast<const Button&>(control), parent, enterPressesButtons);
        break;
    case ControlKind::TextBox:
        widget = new QLineEdit(QString::fromStdString(static_cast<const TextBox&>(control).text), parent);
        break;
    case ControlKind::PictureBox:
        widget = createPictureBox(static_cast<const PictureBox&>(control), parent);
        break;
    case ControlKind::Frame:
        // The pointer to the form's one Frame is kept for containerOf and for the windowless sync
        // in sync().
        frame1 = new ContainerWidget(parent, toQColor(static_cast<const Frame&>(control).back, palette()));
        widget = frame1;
        break;
    default:
        return nullptr; // timers have no widget; the host runs them
    }
    // Picture boxes take their geometry from createPictureBox; every other kind here is a
    // BoxControl and takes its box converted to pixels.
    if (control.kind != ControlKind::PictureBox) {
        widget->setGeometry(toPixelRect(static_cast<const BoxControl&>(control).box));
    }
    widget->setVisible(control.visible);
    return widget;
}

// Only a BoxControl carries a container, so lines and timers always go to the client area. Any
// non-null container means frame1, as the form has a single Frame.
ContainerWidget* Form1Window::containerOf(const Control& control) const
{
    const auto* boxControl = dynamic_cast<const BoxControl*>(&control);
    const bool inFrame = boxControl != nullptr && boxControl->container != nullptr;
    return inFrame ? frame1 : client;
}

void Form1Window::stackAndOrderWidgets()
{
    // Raising from the bottom of the list up leaves the first control on top.
    std::for_each(controlWidgets.rbegin(), controlWidgets.rend(),
                  [](const ControlWidget& each) { each.widget->raise(); });

    // Only widgets that accept Tab focus take part. Sorted by tab index, they are chained in
    // pairs; tab indices 0, 2 and 5 give the orders 0 to 2 and 2 to 5. Each cast is sound because
    // every control with a widget is a BoxControl.
    std::vector<ControlWidget> focusable;
    std::copy_if(controlWidgets.begin(), controlWidgets.end(), std::back_inserter(focusable),
                 [](const ControlWidget& each) { return each.widget->focusPolicy() & Qt::TabFocus; });
    std::sort(focusable.begin(), focusable.end(), [](const ControlWidget& left, const ControlWidget& right) {
        return static_cast<const BoxControl*>(left.control)->tabIndex
               < static_cast<const BoxControl*>(right.control)->tabIndex;
    });
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        setTabOrder(focusable[i - 1].widget, focusable[i].widget);
    }
}

// Brings the widgets in step with the model after the handlers have changed it, setting only
// values that differ, so an unchanged tick causes no relayout or repaint.
void Form1Window::sync()
{
    const QString caption = QString::fromStdString(form.caption);
    if (windowTitle() != caption) {
        title.set(caption);
    }
    const QString description = faceDescription(form);
    if (client->accessibleDescription() != description) {
        client->setAccessibleDescription(description);
    }
    for (const ControlWidget& controlWidget : controlWidgets) {
        syncWidget(controlWidget);
    }
    // Each container compares its windowless controls' appearances with those painted last and
    // repaints only what changed.
    client->syncWindowless();
    frame1->syncWindowless();
}

void Form1Window::syncWidget(const ControlWidget& controlWidget)
{
    const Control& control = *controlWidget.control;
    QWidget* widget = controlWidget.widget;
    // A widget whose hidden state equals the control's visible flag disagrees with the model: a
    // hidden widget for a visible control is shown, and the reverse.
    if (widget->isHidden() == control.visible) {
        widget->setVisible(control.visible);
    }
    if (control.kind == ControlKind::Button) {
        auto* button = static_cast<QPushButton*>(widget);
        const QString caption = QString::fromStdString(static_cast<const Button&>(control).caption);
        if (button->text() != caption) {
            button->setText(caption);
            // The accessible name is built from the button model and is renewed whenever the
            // caption changes.
            button->setAccessibleName(accessibleButtonName(static_cast<const Button&>(control)));
        }
    } else if (control.kind == ControlKind::TextBox && control.visible) {
        // Only a shown text box is brought in step: a hidden one shows its text to nobody, and laying
        // the text out on every tick would cost more than the tick itself.
        auto* textBox = static_cast<QLineEdit*>(widget);
        const QString text = QString::fromStdString(static_cast<const TextBox&>(control).text);
        if (textBox->text() != text) {
            textBox->setText(text);
        }
    }
}

// Linear search over the widget controls; windowless controls and timers have no widget and give
// nullptr.
QWidget* Form1Window::widgetFor(const Control& control) const
{
    const auto found = std::find_if(controlWidgets.begin(), controlWidgets.end(),
                                    [&control](const ControlWidget& each) { return each.control == &control; });
    return found == controlWidgets.end() ? nullptr : found->widget;
}

void Form1Window::closeEvent(QCloseEvent* event)
{
    // The signal goes out before the close is accepted, so its receivers run while the window
    // still exists.
    emit closing();
    event->accept();
}

} // namespace tiktora
