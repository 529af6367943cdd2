/*
 * Prints one document's lines with their 3D storage places, and checks beforehand that the places
 * are filled in. Six document kinds share one layout; what differs between them sits in a fixed
 * table, from which both the check and the report take their SQL. Radit3DAtskaiti() runs the
 * check, puts the document's key and kind into the shared form and opens the preview.
 * QuickRep1BeforePrint() picks the query, loads the rows and builds the title. The key and kind
 * can also arrive as dynamic properties, through event().
 */
#include "documents/izvietojums/PrPZ3DForm.h"

#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include <QDynamicPropertyChangeEvent>

// The form RaditPrPZ3D() hands out, so a later call of Radit3DAtskaiti() on it overwrites the
// previous document's key and kind.
TPrPZ3D* PrPZ3D = nullptr;

TPrPZ3D* RaditPrPZ3D(QWidget* owner) {
    return ui::getOrCreate(PrPZ3D, owner);
}

namespace {

// One document kind. Each query must return the same column names (DATUMS, NR_PAVADZ, KLIENTS,
// PRECE, ARTIKULS, DAUDZUMS, RINDA, SEKCIJA, STAVS) and take :ISN, because the bands and the title
// read them by name whatever the kind.
struct Pz3dVeids {
    const char* sql;
    const char* prefikss;
    const char* rindas; // the lines table, its key to the document...
    const char* saite;
    const char* vieta; // ...and its place column
};

// The position in the table is the kind number less one, so entries must not be reordered. Kinds 3
// and 4 are the two sides of one O_PARPAV document: 3 takes the ISNODALANO department with the
// IS3DVIETA_NO places, 4 takes ISNODALAUZ with IS3DVIETA_UZ. Kinds 3 to 5 get KLIENTS from a
// department, so they join N_DEPART a second time as N_DEPART_KL. The plain joins leave out a line
// whose place is null.
const Pz3dVeids* pz3dVeids(int veids) {
    static const Pz3dVeids veidi[] = {
        {"SELECT O_PAVADZ.DAT_SANEM DATUMS, O_PAVADZ.NR_PAVADZ, N_KLPREC.GNOS AS PRECE, O_PRECE.DAUDZUMS, "
         "N_KLPREC.ARTIKULS, N_KLIENT.GNOS AS KLIENTS, N_DEPART.RINDA, N_DEPART.SEKCIJA, N_DEPART.STAVS FROM "
         "O_PAVADZ, O_PRECE, N_KLPREC, N_KLIENT, N_DEPART WHERE O_PAVADZ.ISN = O_PRECE.ISPAVADZ AND "
         "O_PAVADZ.ISKLIENT = N_KLIENT.ISN AND O_PRECE.ISPRECE = N_KLPREC.ISN AND O_PRECE.IS3DVIETA = "
         "N_DEPART.ISN "
         "AND O_PAVADZ.ISN = :ISN",
         "PAVADZĪME AR 3 D IZVIETOJUMU Nr. ", "O_PRECE", "ISPAVADZ", "IS3DVIETA"},
        {"SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS AS PRECE, O_PRCOUT.DAUDZUMS, "
         "N_KLPREC.ARTIKULS, N_KLIENT.GNOS AS KLIENTS, N_DEPART.RINDA, N_DEPART.SEKCIJA, N_DEPART.STAVS FROM "
         "O_PAVOUT, O_PRCOUT, N_KLPREC, N_KLIENT, N_DEPART WHERE O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND "
         "O_PAVOUT.ISKLIENT = N_KLIENT.ISN AND O_PRCOUT.ISPRECE = N_KLPREC.ISN AND O_PRCOUT.IS3DVIETA = "
         "N_DEPART.ISN AND O_PAVOUT.ISN = :ISN",
         "PAVADZĪME AR 3 D IZVIETOJUMU Nr. ", "O_PRCOUT", "ISPAVOUT", "IS3DVIETA"},
        {"SELECT O_PARPAV.DATUMS, O_PARPAV.NR_PAVADZ, N_KLPREC.GNOS AS PRECE, O_PARPRC.DAUDZUMS, "
         "N_KLPREC.ARTIKULS, N_DEPART_KL.GNOS AS KLIENTS, N_DEPART.RINDA, N_DEPART.SEKCIJA, N_DEPART.STAVS "
         "FROM "
         "O_PARPAV, O_PARPRC, N_KLPREC, N_DEPART N_DEPART_KL, N_DEPART WHERE O_PARPAV.ISN = "
         "O_PARPRC.ISPARVPAV AND "
         "O_PARPAV.ISNODALANO = N_DEPART_KL.ISN AND O_PARPRC.ISPRECE = N_KLPREC.ISN AND "
         "O_PARPRC.IS3DVIETA_NO = "
         "N_DEPART.ISN AND O_PARPAV.ISN = :ISN",
         "PĀRVIETOŠANAS NO PAVADZĪME AR 3 D IZVIETOJUMU Nr. ", "O_PARPRC", "ISPARVPAV", "IS3DVIETA_NO"},
        {"SELECT O_PARPAV.DATUMS, O_PARPAV.NR_PAVADZ, N_KLPREC.GNOS AS PRECE, O_PARPRC.DAUDZUMS, "
         "N_KLPREC.ARTIKULS, N_DEPART_KL.GNOS AS KLIENTS, N_DEPART.RINDA, N_DEPART.SEKCIJA, N_DEPART.STAVS "
         "FROM "
         "O_PARPAV, O_PARPRC, N_KLPREC, N_DEPART N_DEPART_KL, N_DEPART WHERE O_PARPAV.ISN = "
         "O_PARPRC.ISPARVPAV AND "
         "O_PARPAV.ISNODALAUZ = N_DEPART_KL.ISN AND O_PARPRC.ISPRECE = N_KLPREC.ISN AND "
         "O_PARPRC.IS3DVIETA_UZ = "
         "N_DEPART.ISN AND O_PARPAV.ISN = :ISN",
         "PĀRVIETOŠANAS UZ PAVADZĪME AR 3 D IZVIETOJUMU Nr. ", "O_PARPRC", "ISPARVPAV", "IS3DVIETA_UZ"},
        {"SELECT O_PRATL_PAV.DATUMS, O_PRATL_PAV.NR_PAVADZ, N_KLPREC.GNOS AS PRECE, O_PRATL_PRC.DAUDZUMS, "
         "N_KLPREC.ARTIKULS, N_DEPART_KL.GNOS AS KLIENTS, N_DEPART.RINDA, N_DEPART.SEKCIJA, N_DEPART.STAVS "
         "FROM "
         "O_PRATL_PAV, O_PRATL_PRC, N_KLPREC, N_DEPART N_DEPART_KL, N_DEPART WHERE O_PRATL_PAV.ISN = "
         "O_PRATL_PRC.ISPRATLPAV AND O_PRATL_PAV.ISNODALA = N_DEPART_KL.ISN AND O_PRATL_PRC.ISPRECE = "
         "N_KLPREC.ISN "
         "AND O_PRATL_PRC.IS3DVIETA = N_DEPART.ISN AND O_PRATL_PAV.ISN = :ISN",
         "PAVADZĪME AR 3 D IZVIETOJUMU Nr. ", "O_PRATL_PRC", "ISPRATLPAV", "IS3DVIETA"},
        {"SELECT O_ATGPAV.DATUMS, O_ATGPAV.NR_PAVADZ, N_KLPREC.GNOS AS PRECE, O_ATGPRC.DAUDZUMS, "
         "N_KLPREC.ARTIKULS, N_KLIENT.GNOS AS KLIENTS, N_DEPART.RINDA, N_DEPART.SEKCIJA, N_DEPART.STAVS FROM "
         "O_ATGPAV, O_ATGPRC, N_KLPREC, N_KLIENT, N_DEPART WHERE O_ATGPAV.ISN = O_ATGPRC.ISATGPAV AND "
         "O_ATGPAV.ISKLIENT = N_KLIENT.ISN AND O_ATGPRC.ISPRECE = N_KLPREC.ISN AND O_ATGPRC.IS3DVIETA = "
         "N_DEPART.ISN AND O_ATGPAV.ISN = :ISN",
         "PAVADZĪME AR 3 D IZVIETOJUMU Nr. ", "O_ATGPRC", "ISATGPAV", "IS3DVIETA"},
    };
    // Kind 3 gives veidi[2]; 0 or 7 gives nullptr instead of a read outside the table.
    return veids >= 1 && veids <= 6 ? &veidi[veids - 1] : nullptr;
}

// For callers that cannot go on without a kind. The reference points into a static table, so it
// stays valid after the call.
const Pz3dVeids& pz3dVeidsVaiKluda(int veids) {
    const Pz3dVeids* v = pz3dVeids(veids);
    if (!v) throw core::Error(QStringLiteral("Nezināms dokumenta veids %1").arg(veids));
    return *v;
}

} // namespace

// Builds the bands before the document is known, so shISIORGNOS and TitleTXT start empty and get
// their text when the report is printed.
TPrPZ3D::TPrPZ3D(QWidget* owner)
    : TDrukasFormasLogs(owner, QStringLiteral("PrPZ3D"), QStringLiteral("PAVADZĪME AR 3 D IZVIETOJUMU")) {
    QuickRep1.title = QStringLiteral("IENĀKOŠĀ PAVAZĪME");
    // Same mask as sumMask below, so the rows and the total both show three decimals.
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9);
    QFont boldItalic12 = rep::defaultFont(12, true), italic9 = f9, boldItalic9 = rep::defaultFont(9, true);
    boldItalic12.setItalic(true);
    italic9.setItalic(true);
    boldItalic9.setItalic(true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("QRBand5"), 7);
    rep::Element* firma = galva->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 130, 5, QString());
    firma->font = f9;
    firma->onPrint = [this](QString& v) { shISIORGNOSPrint(v); };
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData2"), 140, 0, 50, 5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = right;
    lapa->font = f9;

    rep::Band* virsraksts = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand1"), 16);
    TitleTXT = virsraksts->addLabel(QStringLiteral("TitleTXT"), 0, 1, 190, 7, QString());
    TitleTXT->align = Qt::AlignHCenter | Qt::AlignTop;
    TitleTXT->font = boldItalic12;
    virsraksts->addLabel(QStringLiteral("QRLabel3"), 0, 10, 20, 5, QStringLiteral("Klients :"))->font = f9;
    virsraksts->addField(QStringLiteral("QRDBText5"), 21, 10, 169, 5, QStringLiteral("KLIENTS"))->font =
        italic9;

    rep::Band* kolonnas = QuickRep1.addBand(BandKind::ColumnHeader, QStringLiteral("QRBand3"), 9);
    kolonnas->frame.top = kolonnas->frame.bottom = true;
    rep::Band* rindas = QuickRep1.addBand(BandKind::Detail, QStringLiteral("QRBand2"), 5);
    rep::Band* kopa = QuickRep1.addBand(BandKind::Summary, QStringLiteral("QRBand4"), 6);
    kopa->frame.top = kopa->frame.bottom = true;
    kopa->addLabel(QStringLiteral("QRLabel11"), 0, 1, 30, 4.5, QStringLiteral("Kopā"))->font = boldItalic9;
    // The place's row, section and level under one caption.
    const rep::Table tabula =
        rep::addColumns(QuickRep1, kolonnas, rindas, kopa,
                        {
                            {.caption = "Artikuls",
                             .field = "ARTIKULS",
                             .width = 24,
                             .name = "QRDBText2",
                             .captionName = "QRLabel1"},
                            {.caption = "Zovade nosaukums ",
                             .field = "PRECE",
                             .width = 80,
                             .name = "QRDBText3",
                             .captionName = "QRLabel2",
                             .stretch = true},
                            {.caption = "Daudzums",
                             .field = "DAUDZUMS",
                             .width = 20,
                             .align = Qt::AlignRight,
                             .sum = "QRExpr1",
                             .sumMask = "#0.000",
                             .name = "QRDBText9",
                             .captionName = "QRLabel4"},
                            {.caption = "         Novietojums        Rinda / Sekcia / Stāvs",
                             .field = "RINDA",
                             .width = 19,
                             .name = "QRDBText1",
                             .captionName = "QRLabel5",
                             .left = 130,
                             .captionWidth = 48,
                             .stretch = true},
                            {.field = "SEKCIJA", .width = 19, .name = "QRDBText8", .stretch = true},
                            {.field = "STAVS", .width = 20, .name = "QRDBText10", .stretch = true},
                        },
                        {.sumHeight = 4.5});
    tabula.column(QStringLiteral("QRDBText1")).caption->stretch = true;
}

// IsnDok and DokVeids must be set before this runs; an unknown kind throws before the query is
// touched.
void TPrPZ3D::QuickRep1BeforePrint() {
    const Pz3dVeids& v = pz3dVeidsVaiKluda(DokVeids);
    // Closed before its text changes, as the form may still hold the rows of the previous
    // document, perhaps of another kind.
    ReportSQL.close();
    ReportSQL.setSelectSql(QString::fromUtf8(v.sql));
    AtvertRindas(QStringLiteral("ISN"), IsnDok);
    QString numurs, datums;
    // The document's own columns repeat on each joined row, so the first row is enough. Number 125
    // ends the title with "125-" and the date; with no rows only the "-" follows the prefix.
    if (!ReportSQL.isEmpty()) {
        numurs = ReportSQL.value(0, u"NR_PAVADZ").toString().trimmed();
        const db::Value d = ReportSQL.value(0, u"DATUMS");
        if (!d.isNull()) datums = d.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    }
    TitleTXT->caption = QString::fromUtf8(v.prefikss) + numurs + QLatin1Char('-') + datums;
}

// Lets the document be passed with setProperty(): Qt sends this event for a name not declared as a
// property, and the value is copied into the member of that name. Either order works, since the
// report reads both members only in QuickRep1BeforePrint(). A removed property reads as 0, and
// kind 0 makes that method throw.
bool TPrPZ3D::event(QEvent* e) {
    if (e->type() == QEvent::DynamicPropertyChange) {
        const QByteArray n = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
        if (n == "IsnDok") IsnDok = property("IsnDok").toInt();
        if (n == "DokVeids") DokVeids = property("DokVeids").toInt();
    }
    return TDrukasFormasLogs::event(e);
}

void TPrPZ3D::shISIORGNOSPrint(QString& value) {
    value = MainFormDati->ISIORGNOS;
}

// True when the report may be made. A line counts as unplaced when its place is null or below 2. A
// document with no lines counts 0 and passes; an unknown kind throws.
bool Var3DAtskaiti(int dokVeids, int isnDok) {
    const Pz3dVeids& v = pz3dVeidsVaiKluda(dokVeids);
    // table and column names come from the fixed list above
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :ISN AND (%3 IS NULL OR %3 < 2)")
                            .arg(QLatin1String(v.rindas), QLatin1String(v.saite), QLatin1String(v.vieta));
    // For kind 4 the condition reads ISPARVPAV = :ISN AND (IS3DVIETA_UZ IS NULL OR IS3DVIETA_UZ <
    // 2), as arg() replaces both %3. The count runs in ZOVADE_DB_TRAN, so it sees the lines as
    // that transaction does.
    const int bezVietas = db::scalar<int>(GalvenaisSavienojums(), sql, {{QStringLiteral("ISN"), isnDok}}, 0,
                                          &MainFormDati->ZOVADE_DB_TRAN());
    // One unplaced line is enough to refuse, because the report's join would silently drop a null
    // place: of three lines with quantity 5, one without a place, the total would show 10.
    if (bezVietas >= 1) {
        ui::msg().show(TranslateLine(
            QStringLiteral("o_parpav"), QStringLiteral("ParvAtsk3D1"),
            QStringLiteral("Nav aizpildītas novietošanas vietas, atskaiti izveidot nevar !!!")));
        return false;
    }
    return true;
}

// The check comes first, so a refused document leaves the form untouched. Key and kind go in
// before preview(), because QuickRep1BeforePrint() reads them.
void Radit3DAtskaiti(QWidget* owner, int dokVeids, int isnDok) {
    if (!Var3DAtskaiti(dokVeids, isnDok)) return;
    TPrPZ3D* forma = RaditPrPZ3D(owner);
    forma->IsnDok = isnDok;
    forma->DokVeids = dokVeids;
    forma->QuickRep1.preview(owner);
}
