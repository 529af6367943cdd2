/*
 * Builds the heading the trip report forms share and opens their queries. ReisuLapasGalva creates
 * the lbDatums and lbFirma labels empty; ReisuGalvasTeksti later finds them by those names and
 * fills them, so the heading has to be built first. ReisuAtvertRindas runs separately and binds a
 * ready query to a form's data set.
 */
#include "documents/izrakstisana/piegade/ReisuFormas.h"
#include "platform/core/Clock.h"
#include "platform/db/DataSet.h"

void ReisuLapasGalva(rep::Band* b, double platums) {
    const QFont f8 = rep::defaultFont(8);
    b->addSysData(QStringLiteral("QRSysData1"), 0, 0, 80, 4, rep::SysDataKind::DateTime,
                  QStringLiteral("Drukāts : "))
        ->font = f8;
    // Starts 80 before the right edge and is 80 wide, so the right-aligned page number ends
    // exactly at `platums`.
    rep::Element* lapa = b->addSysData(QStringLiteral("QRSysData2"), platums - 80, 0, 80, 4,
                                       rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    lapa->font = f8;
    rep::Element* v = b->addSysData(QStringLiteral("QRSysData3"), 0, 5, platums, 6, rep::SysDataKind::Title);
    v->font = rep::defaultFont(12, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    ReisuGalvasRinda(b, QStringLiteral("lbDatums"), 12, QStringLiteral("Sastādīšanas datums :"), platums);
    ReisuGalvasRinda(b, QStringLiteral("lbFirma"), 16.5, QStringLiteral("Kravas nosūtītājs :"), platums);
}

rep::Element* ReisuGalvasRinda(rep::Band* b, const QString& vards, double top, const QString& teksts,
                               double platums, const QString& lauks) {
    // The caption takes 0 to 40 and the value starts at 41; with `platums` 190 the value is 149
    // wide.
    b->addLabel(vards + QStringLiteral("Cap"), 0, top, 40, 4.5, teksts)->font = rep::defaultFont(8);
    rep::Element* e = lauks.isEmpty() ? b->addLabel(vards, 41, top, platums - 41, 4.5, QString())
                                      : b->addField(vards, 41, top, platums - 41, 4.5, lauks);
    e->font = rep::defaultFont(9, true);
    return e;
}

void ReisuGalvasTeksti(rep::Report& r, const QString& firma) {
    r.element(QStringLiteral("lbFirma"))->caption = firma;
    const QDate sodien = r.clock ? r.clock().date() : core::today();
    r.element(QStringLiteral("lbDatums"))->caption = sodien.toString(QStringLiteral("dd.MM.yyyy"));
}

void ReisuAtvertRindas(db::Connection& c, db::DataSet& ds, const ReisuVaicajums& v) {
    // Closed before the connection and SQL change; clearing the parameters keeps values of an
    // earlier query out of this one.
    ds.close();
    ds.setConnection(c);
    ds.setSelectSql(v.sql);
    ds.clearParams();
    for (const auto& [vards, x] : v.params.items())
        ds.setParam(vards, x);
    ds.open();
    ds.fetchAll();
}
