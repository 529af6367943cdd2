/*
 * Creates a label and its field as children of the widget the grid is laid on, so the grid must
 * already be set on one.
 */
#include "common/logi/IestatijumuLauks.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

QLineEdit* IestatijumuLauks(QGridLayout* g, int rinda, int kolonna, const char* vards, const QString& etikete,
                            bool nosauktEtiketi, int platums) {
    auto* l = new QLabel(etikete, g->parentWidget());
    // "edParole" gives "lbParole": the first two characters are dropped, whatever they are.
    if (nosauktEtiketi) l->setObjectName(QStringLiteral("lb") + QLatin1String(vards).mid(2));
    auto* e = new QLineEdit(g->parentWidget());
    e->setObjectName(QLatin1String(vards));
    l->setBuddy(e);
    g->addWidget(l, rinda, kolonna);
    g->addWidget(e, rinda, kolonna + 1, 1, platums);
    return e;
}
