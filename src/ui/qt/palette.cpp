/*
 * Turns the model's colours into Qt colours. Explicit ones are read as red, green and blue bytes;
 * system ones go through a table that gives each system index a palette role, resolved in whatever
 * palette the caller passes. The setters resolve against the application palette and change only
 * the roles they name, on top of the fixed light palette built here.
 */
#include "palette.h"

#include <QApplication>
#include <QWidget>
#include <array>
#include <utility>

namespace quorvin::ui::qt {

QPalette::ColorRole systemColourRole(ui::Colour colour) {
    static constexpr std::array<std::pair<int, QPalette::ColorRole>, 18> kRoles{{
        {1, QPalette::Window},            // desktop
        {4, QPalette::Window},            // menu
        {5, QPalette::Base},              // window (the inside of edit boxes)
        {6, QPalette::Shadow},            // window frame
        {7, QPalette::WindowText},        // menu text
        {8, QPalette::WindowText},        // window text
        {9, QPalette::HighlightedText},   // caption text
        {13, QPalette::Highlight},        // highlight
        {14, QPalette::HighlightedText},  // highlight text
        {15, QPalette::Button},           // button face
        {16, QPalette::Dark},             // button shadow
        {17, QPalette::PlaceholderText},  // grey text
        {18, QPalette::ButtonText},       // button text
        {20, QPalette::Light},            // button highlight
        {21, QPalette::Shadow},           // 3-D dark shadow
        {22, QPalette::Midlight},         // 3-D light
        {23, QPalette::ToolTipText},      // info text
        {26, QPalette::Link},             // hot-tracked item
    }};
    // Only the low byte picks the system index; an index the table lacks falls back to WindowText.
    const int index = static_cast<int>(colour & 0xFFu);
    for (const auto& [systemIndex, role] : kRoles)
        if (systemIndex == index) return role;
    return QPalette::WindowText;
}

QPalette lightPalette() {
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor greyText(190, 190, 190);
    // In QPalette's order: black window text, grey button, white light, dark and mid derived from
    // the window grey, black text, white bright text and base, grey window.
    QPalette palette(Qt::black, window, Qt::white, dark, window.darker(130), Qt::black, Qt::white,
                     Qt::white, window);
    palette.setColor(QPalette::Midlight, window.darker(130).lighter(110));
    palette.setColor(QPalette::Shadow, dark.darker(135));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    // Only the disabled group greys the text roles and keeps edit boxes window grey, so
    // setTextColour, which sets the active and inactive groups, leaves disabled text grey.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, greyText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

QColor toQColor(ui::Colour colour, const QPalette& palette) {
    if (ui::isSystemColour(colour)) return palette.color(systemColourRole(colour));
    // Red in the low byte, then green, then blue, always opaque: 0x336699 gives red 153, green
    // 102, blue 51.
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

// System colours come from the application's palette: the widget's own may already carry an
// earlier colour in the very role being resolved.
void setTextColour(QWidget& widget, ui::Colour colour) {
    QPalette palette = widget.palette();
    const QColor qcolour = toQColor(colour, QApplication::palette(&widget));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, qcolour);
    }
    widget.setPalette(palette);
}

void setBackgroundColour(QWidget& widget, ui::Colour colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(colour, QApplication::palette(&widget)));
    widget.setPalette(palette);
    // Without filling, the widget would not paint its Window role and the colour would not show.
    widget.setAutoFillBackground(true);
}

}  // namespace quorvin::ui::qt
