/*
 * Runs a print of the packing forms in a fixed order and supplies the query frame and firm labels
 * they share. A derived form gives its lines query through RindasSql and fills its own elements in
 * FormasDala.
 */
#include "documents/izrakstisana/druka/IepakosanasForma.h"

TIepakosanasForma::TIepakosanasForma(db::Connection& db, const QString& name, const QString& caption,
                                     Lapa lapa)
    : TIzrDrukasForma(db, name, caption) {
    if (lapa == Lapa::Gara) QuickRep1.page = rep::PageSetup::custom(210, 305);
    QuickRep1.printIfEmpty = false;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
}

// The joins in `savienojumi` land before WHERE, and `grupa` is a bare column list. No ORDER BY
// belongs here, since AtvertRinduSql appends it.
QString TIepakosanasForma::LapasSql(const QString& kolonnas, const QString& grupa,
                                    const QString& savienojumi) {
    return QStringLiteral("SELECT ") + kolonnas +
           QStringLiteral(
               " FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT JOIN N_KLPREC ON "
               "O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN ") +
           savienojumi + QStringLiteral(" WHERE O_PAVOUT.ISN = :ISN") +
           (grupa.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + grupa);
}

// SaktIzdruku must come first: it takes over the PavadzISN that the lines query is then opened
// with.
void TIepakosanasForma::QuickRep1BeforePrint() {
    SaktIzdruku();
    AtvertRinduSql(RindasSql(), RindasKartiba());
    FormasDala();
}

rep::Element* TIepakosanasForma::FirmasTeksts(rep::Band* b, const char* nosaukums, const char* kolonna,
                                              double x, double y, double w, double h) {
    rep::Element* e = b->addLabel(QString::fromLatin1(nosaukums), x, y, w, h, QString());
    const QString k = QString::fromLatin1(kolonna);
    // Read at print time, because the label is made before a run has opened the settings rows.
    e->onPrint = [this, k](QString& t) { t = Isi(k).toString(); };
    return e;
}
