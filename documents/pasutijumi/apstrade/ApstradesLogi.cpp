#include "documents/pasutijumi/apstrade/ApstradesLogi.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QTableWidget>

QDateEdit* ApDatums(QWidget* p, const char* vards, const QDate& d) {
    auto* e = new QDateEdit(d, p);
    e->setObjectName(QString::fromLatin1(vards));
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    e->setCalendarPopup(true);
    return e;
}

QTableWidget* ApRezgis(QWidget* p, const char* vards, const QStringList& virsraksti, bool labojams) {
    auto* t = new QTableWidget(0, int(virsraksti.size()), p);
    t->setObjectName(QString::fromLatin1(vards));
    t->setHorizontalHeaderLabels(virsraksti);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    if (!labojams) t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}
