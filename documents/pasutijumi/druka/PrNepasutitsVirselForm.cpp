/*
 * Lists the goods of one supplier that no order line of a period names. The constructor lays out
 * the bands once; QuickRep1BeforePrint then writes the captions and opens ReportSQL, both from
 * Ievade, so Ievade has to be filled before printing starts. The detail fields take their values
 * by the column names of that query.
 */
#include "documents/pasutijumi/druka/PrNepasutitsVirselForm.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/druka/PrIzdarPasutVirselForm.h"
#include "platform/core/DayNumber.h"

TPrNepasutitsVirsel::TPrNepasutitsVirsel(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrNepasutitsVirsel"), QStringLiteral("Nepasūtītās zovade")) {
    QuickRep1.printIfEmpty = true;
    PasutAtskaitesGalva(QuickRep1);
    const QFont f9 = rep::defaultFont(9);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 22);
    VirselGrupasGalva(t);
    // The band was created empty two lines above, so this element exists because VirselGrupasGalva
    // put it there; calling this earlier would dereference a missing element.
    t->element(QStringLiteral("lbVirsraksts"))->caption = QStringLiteral("Nepasūtītās zovade ");
    t->frame.bottom = true;
    rep::Band* det = QuickRep1.addBand(rep::BandKind::Detail, QStringLiteral("DetailBand1"), 5);
    det->addField(QStringLiteral("ARTIKULS"), 0, 0.5, 30, 4, QStringLiteral("ARTIKULS"))->font = f9;
    rep::Element* p = det->addField(QStringLiteral("PRECE"), 31, 0.5, 159, 4, QStringLiteral("PRECE"));
    p->font = f9;
    p->stretch = true;
}

void TPrNepasutitsVirsel::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    el("lbPiegadatajs")->caption = Ievade.PiegadatajaNosaukums;
    el("lbPeriods")->caption = core::dateText(Ievade.No) + QLatin1Char('-') + core::dateText(Ievade.Lidz);
    ReportSQL.close();
    ReportSQL.clearParams();
    ReportSQL.setParam(QStringLiteral("ISKLIENT"), Ievade.Piegadatajs);
    ReportSQL.setParam(QStringLiteral("DAT_NO"), db::Value(Ievade.No));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), db::Value(Ievade.Lidz));
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    // The inner query joins back to N_KLPREC and returns its ISN, so order lines with a null
    // ISPRECE drop out. Otherwise a single null in the list would make NOT IN true for no row. A
    // null NEAKTIVA counts as active, and BETWEEN includes both end dates.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_KLPREC.ISN FROM N_KLPREC WHERE "
        "(N_KLPREC.NEAKTIVA IS NULL OR N_KLPREC.NEAKTIVA='F') AND N_KLPREC.ISPRKLIENT = :ISKLIENT AND "
        "N_KLPREC.ISN NOT IN (SELECT N_KLPREC.ISN FROM O_PASPAV, O_PASPRC, N_KLPREC WHERE O_PASPAV.ISN = "
        "O_PASPRC.ISPASPAV AND O_PASPRC.ISPRECE = N_KLPREC.ISN AND O_PASPAV.DATUMS BETWEEN :DAT_NO AND "
        ":DAT_LIDZ AND N_KLPREC.ISPRKLIENT = :ISKLIENT ) ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS"));
    ReportSQL.open();
    ReportSQL.fetchAll();
    ReportSQL.first();
}
