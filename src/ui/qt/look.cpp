#include "look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "fonts.h"
#include "palette.h"

namespace quorvin::ui::qt {

void useQuorvinLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(fusion);
        // Fusion's own standard palette follows the desktop's colour scheme, dark ones too.
        app.setPalette(lightPalette());
    }
    app.setFont(toQFont(ui::Font{}));
}

}  // namespace quorvin::ui::qt
