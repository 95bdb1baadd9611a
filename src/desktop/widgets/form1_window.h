// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour/model/form1.h"

#include <QString>
#include <QWidget>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tiktora {

class ContainerWidget;

// The main window on the desktop: renders the control model. Buttons, text boxes, the picture box
// and the frame are real widgets, stacked and tab-ordered as the control list says; labels, shapes
// and lines are painted by the container they lie on. sync() brings the widgets in step with the
// model after a handler has run, repainting only what changed.
class Form1Window final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1Window)

public:
    explicit Form1Window(const Form1& form);

    void sync();
    // The button that shows a button of the model.
    [[nodiscard]] QAbstractButton& buttonFor(const Button& button) const;
    // The widget that shows a windowed control (button, text box, picture box, frame).
    [[nodiscard]] QWidget* widgetFor(const Control& control) const;

signals:
    // The window is about to close; it closes whatever the receiver does.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A windowed control, its widget, and what the widget was last given to show. Each sync
    // compares the model with these, kept together here, rather than with the widgets, whose data
    // lie all over the heap: a tick that changes none of them then leaves them untouched.
    template <class Kind, class Widget> struct Shown {
        const Kind* control;
        Widget* widget;
        bool visible;
        std::string text; // a button's caption or a text box's text; empty for the other kinds
    };
    using ControlWidget = std::variant<Shown<Button, QPushButton>, Shown<TextBox, QLineEdit>, Shown<PictureBox, QLabel>,
                                       Shown<Frame, ContainerWidget>>;

    void createControls();
    void createControl(AnyControl control);
    ContainerWidget* createFrame(const Frame& frame, QWidget* parent);
    template <class Kind, class Widget> void addWidget(const Kind* control, Widget* widget, std::string text = {});
    [[nodiscard]] ContainerWidget* containerOf(const Control& control) const;
    void stackAndOrderWidgets();
    void syncAlarmDescriptions();
    static void syncWidget(ControlWidget& controlWidget);

    const Form1& form;
    QObject* enterPressesButtons;
    ContainerWidget* client;
    std::unordered_map<const Frame*, ContainerWidget*> frames;
    std::unordered_map<const Button*, QPushButton*> buttons;
    std::vector<ControlWidget> controlWidgets; // in control list order
    QString shownAlarmDescription;             // what the alarm buttons were last described with
};

} // namespace tiktora
