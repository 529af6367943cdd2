/*
 * Prints the dangerous goods declaration of one waybill. The constructor selects the lines with
 * dangerous-goods data and adds two calculated text fields, and veidotJoslas builds the title and
 * hands the grouped table to a shared layout. QuickRep1BeforePrint opens those rows, fills the
 * sender's captions and runs a second query for the goods left out of the table. Both queries use
 * the same condition text, once negated and once as it stands, so a change to it moves lines from
 * one part of the print to the other.
 */
#include "documents/izrakstisana/druka/PrBistamaKravaForm.h"

#include "common/data/Vaicajumi.h"
#include "common/output/BistamaKrava.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace {

// A goods item is dangerous cargo when any of its four dangerous-goods columns holds a text.
const char* const kBistamiNav =
    "COALESCE(N_KLPREC.BIST_UN,'') = '' AND COALESCE(N_KLPREC.BIST_KLASE,'') = '' AND "
    "COALESCE(N_KLPREC.BIST_PAK_GR,'') = '' AND COALESCE(N_KLPREC.BIST_VEIDS,'') = ''";

} // namespace

TPrBistamaKrava::TPrBistamaKrava(db::Connection& db)
    : TIzrDrukasForma(db, QStringLiteral("PrBistamaKrava"), QStringLiteral("BĪSTAMĀS KRAVAS DEKLARĀCIJA")) {
    // A waybill without dangerous goods returns no rows, yet the declaration still prints with the
    // sender's data and the remaining quantities.
    QuickRep1.printIfEmpty = true;
    // The shared condition is true when the four columns are all empty, so NOT keeps a line with
    // text in at least one of them. COALESCE inside it matters: with four nulls a bare comparison
    // would be unknown, its negation too, and the line would drop out of both queries. The weights
    // are per-piece values times the quantity, so NETTO 2.5 for 4 pieces gives 10.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, O_PAVOUT.KOMENTARS, "
            "O_PAVOUT.KOMENTARSFREE, O_PAVOUT.ISKLIENTREKVIZ, N_KLPREC.GNOS PRECE, N_KLPREC.BIST_UN, "
            "N_KLPREC.BIST_KLASE, N_KLPREC.BIST_PAK_GR, N_KLPREC.BIST_VEIDS, O_PRCOUT.ISPAVOUT, "
            "O_PRCOUT.DAUDZUMS, N_KLPREC.NETTO*O_PRCOUT.DAUDZUMS NETTO, "
            "N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS BRUTOSVARS, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE2, "
            "N_KLIENT.ADRESE, N_KLIENT.PVNKODS "
            "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
            "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE "
            "JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
            "WHERE O_PAVOUT.ISN = :ISN AND NOT (") +
        QLatin1String(kBistamiNav) +
        QStringLiteral(") ORDER BY N_KLPREC.BIST_UN, N_KLPREC.BIST_KLASE, N_KLPREC.BIST_PAK_GR, "
                       "N_KLPREC.BIST_VEIDS, O_PRCOUT.ISN"));
    ReportSQL.addCalcField(QStringLiteral("KlasePakGr"), db::FieldType::Text, 61);
    ReportSQL.addCalcField(QStringLiteral("NrSerija"), db::FieldType::Text, 30);
    // The handler captures nothing and works on the dataset passed to it. Its source columns must
    // stay in the select list under these names.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"KlasePakGr")
            .setValue(ds.field(u"BIST_KLASE").asString() + QLatin1Char(',') +
                      ds.field(u"BIST_PAK_GR").asString());
        // Series "AB" with number "123" gives "AB-123"; with an empty series the dash is dropped
        // too and "123" remains.
        const QString serija = ds.field(u"PZ_SERIJA").asString();
        ds.field(u"NrSerija")
            .setValue((serija.isEmpty() ? QString() : serija + QLatin1Char('-')) +
                      ds.field(u"NR_PAVADZ").asString());
    };
    ReportSQL.setDisplayFormat(u"NETTO", QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"BRUTOSVARS", QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    veidotJoslas();
}

void TPrBistamaKrava::veidotJoslas() {
    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    QFont bi9 = b9;
    bi9.setItalic(true);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("QRBand1"), 62);
    rep::Element* virs = t->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 190, 9,
                                     QStringLiteral("BĪSTAMĀS KRAVAS DEKLARĀCIJA"));
    virs->font = rep::defaultFont(16, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    // Fixes the title band and the caption width of 30 for the rows below. Leaving out the field
    // makes a row whose text is set before printing.
    auto lauks = [&](const char* cap, const char* capText, const char* name, double x, double y, double w,
                     const char* field = nullptr) {
        return ParakstsUnLauks(t, cap, QString::fromUtf8(capText), name, x, y, 30, w, field);
    };
    lauks("lbNrCap", "Pavadzīmes nr.:", "DTNrSerija", 0, 12, 60, "NrSerija")->font = b9;
    lauks("lbDatumsCap", "Datums :", "DTDatums", 0, 16.5, 60, "DATUMS");
    lauks("lbPiegCap", "Piegādātājs :", "lbIsiOrgNos", 0, 23, 110)->font = bi9;
    t->addLabel(QStringLiteral("lbIsiNodNr"), 150, 23, 40, 4.5, QString())->font = f9;
    lauks("lbPiegJurCap", "Jurid.adrese :", "lbIsiOrgAdr", 0, 27.5, 159);
    lauks("lbPiegIzsnCap", "Izsn.v.adrese :", "lbIsiTirAdr", 0, 32, 159);
    lauks("lbSanCap", "Saņēmējs :", "DTKlients", 0, 38.5, 110, "KLIENTS")->font = bi9;
    t->addField(QStringLiteral("DTPvnKods"), 150, 38.5, 40, 4.5, QStringLiteral("PVNKODS"))->font = f9;
    lauks("lbSanJurCap", "Jurid.adrese :", "DTAdrese", 0, 43, 159, "ADRESE");
    lauks("lbSanVietaCap", "Saņem.v.adrese :", "DTAdrese2", 0, 47.5, 159, "ADRESE2");
    rep::Element* kom =
        t->addField(QStringLiteral("DTKomentars"), 0, 53, 190, 4.5, QStringLiteral("KOMENTARS"));
    kom->font = f9;
    // A long comment may grow downwards; it is the lowest element of the title, so nothing in that
    // band lies beneath it.
    kom->stretch = true;

    // substance groups: the sums start again after each group's footer
    const BistamasKravasTabula b = BistamasKravasIzkartojums(
        QuickRep1,
        [this] {
            // The separator keeps different substances apart when their joined texts would match:
            // "A" with "BC" gives "A|BC" and "AB" with "C" gives "AB|C". The lambda reads the
            // current row through this form, so the form must outlive the report run.
            return rinda("BIST_UN").toString() + QLatin1Char('|') + rinda("BIST_KLASE").toString() +
                   QLatin1Char('|') + rinda("BIST_VEIDS").toString();
        },
        f9);
    // The lbAtl elements filled before printing are not created in this class; they belong to the
    // shared layout, whose summary band also receives the signature line here.
    Tabula = b.tabula;
    rep::Band* s = b.kopsavilkums;
    s->addLabel(QStringLiteral("lbParaksts"), 120, 28, 70, 4.5,
                QStringLiteral("______________________________"))
        ->font = f9;
}

void TPrBistamaKrava::QuickRep1BeforePrint() {
    SaktIzdruku();
    AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.count();
    ReportSQL.first();
    el("lbIsiOrgNos")->caption = Isi(QStringLiteral("ISIORGNOS")).toString();
    el("lbIsiNodNr")->caption = Isi(QStringLiteral("ISINOD_NR")).toString();
    el("lbIsiOrgAdr")->caption = Isi(QStringLiteral("ISIORGADR")).toString();
    el("lbIsiTirAdr")->caption = Isi(QStringLiteral("ISIORGTIRADR")).toString();

    // Sums the waybill's lines that have no dangerous-goods data. With 10 plain pieces and 5
    // dangerous ones, lbAtlDaudzums shows 10.00 and the 5 stand in the table. An aggregate without
    // GROUP BY returns one row even when no line matches, so the field reads below have a row to
    // work on. A separate query object leaves the position in ReportSQL untouched.
    db::Query q(Savienojums(),
                QStringLiteral(
                    "SELECT SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, SUM(N_KLPREC.NETTO*O_PRCOUT.DAUDZUMS) NETTO, "
                    "SUM(N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS) BRUTTO FROM O_PRCOUT "
                    "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE WHERE O_PRCOUT.ISPAVOUT = :ISN AND ") +
                    QLatin1String(kBistamiNav),
                &Savienojums().shared());
    q.setParam(u"ISN", PavadzISN);
    q.open();
    el("lbAtlDaudzums")->caption = core::formatFloat(u"0.00", q.field(u"DAUDZUMS").asDouble());
    el("lbAtlNeto")->caption = core::formatFloat(u"0.00", q.field(u"NETTO").asDouble());
    el("lbAtlBruto")->caption = core::formatFloat(u"0.00", q.field(u"BRUTTO").asDouble());
}
