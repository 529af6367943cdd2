/*
 * Builds date fields and list grids for the order processing windows and keeps a grid's column
 * layout in the registry between runs. ApRezgis names the grid, and that name later finds its
 * layout. ApSaglabatIzkartojumu writes the text that ApIeladetIzkartojumu reads back, so the two
 * have to agree on its format.
 */
#include "documents/pasutijumi/apstrade/ApstradesLogi.h"

#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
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
    t->horizontalHeader()->setSectionsMovable(true);
    if (!labojams) t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return t;
}

namespace {

// Loading and saving share this key, and the grid's object name is the value's name; two grids of
// one name would share one layout.
QString apIzkartojumaAtslega() {
    return reg::root() + QStringLiteral("\\GridSetup");
}

} // namespace

void ApIeladetIzkartojumu(QTableWidget* t) {
    QString teksts;
    try {
        reg::RegKey k;
        if (!k.openKey(apIzkartojumaAtslega(), false)) return;
        teksts = k.readString(t->objectName());
    } catch (const core::Error&) {
        return;
    }
    // "visual:width" of each column in its own order
    const QStringList kolonnas = teksts.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // An absent or empty text gives no parts and ends here too.
    if (kolonnas.size() != t->columnCount()) return;
    std::vector<std::pair<int, int>> v;
    for (const QString& k : kolonnas) {
        const QStringList d = k.split(QLatin1Char(':'));
        bool a = false, b = false;
        const int vieta = d.value(0).toInt(&a), platums = d.value(1).toInt(&b);
        // Any bad entry ends the loading before the header is touched, so a layout is never half
        // applied.
        if (d.size() != 2 || !a || !b || vieta < 0 || vieta >= t->columnCount() || platums < 0) return;
        v.emplace_back(vieta, platums);
    }
    QHeaderView* h = t->horizontalHeader();
    // Filling the places from the left keeps the columns already placed where they are.
    // "2:80;0:50;1:120" moves column 1 to place 0, then column 2 to place 1, which leaves column 0
    // at place 2.
    for (int vieta = 0; vieta < int(v.size()); ++vieta)
        for (int i = 0; i < int(v.size()); ++i)
            if (v[size_t(i)].first == vieta) h->moveSection(h->visualIndex(i), vieta);
    // Has to precede the widths: under ResizeToContents the header ignores resizeSection.
    h->setSectionResizeMode(QHeaderView::Interactive);
    for (int i = 0; i < int(v.size()); ++i)
        h->resizeSection(i, v[size_t(i)].second);
}

void ApSaglabatIzkartojumu(QTableWidget* t) {
    QStringList kolonnas;
    QHeaderView* h = t->horizontalHeader();
    for (int i = 0; i < t->columnCount(); ++i)
        kolonnas << QStringLiteral("%1:%2").arg(h->visualIndex(i)).arg(h->sectionSize(i));
    try {
        reg::RegKey k;
        if (k.openKey(apIzkartojumaAtslega(), true))
            k.writeString(t->objectName(), kolonnas.join(QLatin1Char(';')));
    } catch (const core::Error&) {
        // the next run sizes the columns to their texts
    }
}
