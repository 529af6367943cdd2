/*
 * Paints a list of widgets in one colour, through their palettes or through style sheets.
 */
#include "common/logi/ObligatieLauki.h"
#include "common/data/MainFormDati.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

QColor ObligatoKrasa(const QColor& sesijas) {
    // A default-constructed QColor is invalid and so counts as no colour set.
    return sesijas.isValid() ? sesijas : NaudasZala();
}

void IekrasotObligatos(const QColor& sesijas, std::initializer_list<QWidget*> lauki, ObligatoKrasojums ka) {
    const QColor krasa = ObligatoKrasa(sesijas);
    for (QWidget* w : lauki) {
        if (ka == ObligatoKrasojums::Stils) {
            w->setStyleSheet(QStringLiteral("background-color: %1;").arg(krasa.name()));
            continue;
        }
        // Starting from the widget's own palette keeps its other colour roles unchanged.
        QPalette p = w->palette();
        p.setColor(qobject_cast<QLabel*>(w) ? QPalette::Window : QPalette::Base, krasa);
        if (ka == ObligatoKrasojums::FonsUnVirsma) p.setColor(QPalette::Button, krasa);
        w->setPalette(p);
    }
}
