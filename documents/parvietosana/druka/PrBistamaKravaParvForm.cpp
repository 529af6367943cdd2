/*
 * Prints the dangerous goods declaration of one transfer. The constructor sets up the lines query,
 * the title with blank value labels and the grouped table; QuickRep1BeforePrint then opens the
 * lines and fills the labels from two further queries. One reads the transfer with its two
 * departments, the other sums the lines that are not dangerous cargo. The lines query and that sum
 * use the same condition, once negated, so a line joined to its goods lands in exactly one of
 * them.
 */
#include "documents/parvietosana/druka/PrBistamaKravaParvForm.h"

#include "common/data/Vaicajumi.h"
#include "common/output/BistamaKrava.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

namespace {

// Goods that are no dangerous cargo: all four dangerous-goods columns empty.
const char* const bkNav = "COALESCE(K.BIST_UN,'') = '' AND COALESCE(K.BIST_KLASE,'') = '' AND "
                          "COALESCE(K.BIST_PAK_GR,'') = '' AND COALESCE(K.BIST_VEIDS,'') = ''";

} // namespace

TPrBistamaKravaParv::TPrBistamaKravaParv(db::Connection& db)
    : TParvDrukasForma(db, QStringLiteral("PrBistamaKravaParv"),
                       QStringLiteral("BĪSTAMĀS KRAVAS DEKLARĀCIJA")) {
    // A transfer without dangerous goods still gets its declaration, with the header and the
    // totals of the remaining goods.
    QuickRep1.printIfEmpty = true;
    // COALESCE in the shared condition keeps it from becoming NULL when a column is not filled.
    // Without it NOT (...) would be unknown for such a line, and the line would drop out of the
    // table. The weights are per unit in the goods table and are multiplied by the quantity here.
    ReportSQL.setSelectSql(
        QStringLiteral(
            "SELECT H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, H.KOMENTARS, K.BIST_UN, K.BIST_KLASE, "
            "K.BIST_PAK_GR, K.BIST_VEIDS, L.DAUDZUMS, K.NETTO*L.DAUDZUMS NETTO, K.BRUTOSVARS*L.DAUDZUMS "
            "BRUTOSVARS FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_KLPREC K ON K.ISN "
            "= L.ISPRECE WHERE H.ISN = :ISN AND NOT (") +
        QLatin1String(bkNav) +
        QStringLiteral(") ORDER BY K.BIST_UN, K.BIST_KLASE, K.BIST_PAK_GR, K.BIST_VEIDS, L.ISN"));
    // Class and packing group share one column: class 3 with group II gives "3,II". The comma
    // stays when the group is empty, which gives "3,".
    ReportSQL.addCalcField(QStringLiteral("KlasePakGr"), db::FieldType::Text, 61);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"KlasePakGr")
            .setValue(ds.field(u"BIST_KLASE").asString() + QLatin1Char(',') +
                      ds.field(u"BIST_PAK_GR").asString());
    };
    for (const char16_t* f : {u"NETTO", u"BRUTOSVARS"})
        ReportSQL.setDisplayFormat(QString::fromUtf16(f), QStringLiteral("0.00"));

    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("QRBand1"), 62);
    rep::Element* virs = t->addLabel(QStringLiteral("lbVirsraksts"), 0, 0, 190, 9,
                                     QStringLiteral("BĪSTAMĀS KRAVAS DEKLARĀCIJA"));
    virs->font = rep::defaultFont(16, true);
    virs->align = Qt::AlignHCenter | Qt::AlignTop;
    // the header values come from the transfer and its departments, read at each run
    const auto galvasLauks = [&](const char* vards, const char* paraksts, double x, double y, double w) {
        // An empty caption adds no label and lets the value start at x itself, as lbNoReg does at
        // 150. With a caption the value starts 31 further right, so a width of 159 from x 0 ends
        // at 190, the width of the title line.
        if (*paraksts)
            t->addLabel(QLatin1String(vards) + QStringLiteral("Cap"), x, y, 30, 4.5,
                        QString::fromUtf8(paraksts))
                ->font = f9;
        rep::Element* e = t->addLabel(QLatin1String(vards), *paraksts ? x + 31 : x, y, w, 4.5, QString());
        e->font = f9;
        return e;
    };
    // The helper returns the value element, so its regular font can be replaced by the bold one
    // here.
    galvasLauks("lbNumurs", "Pavadzīmes nr.:", 0, 12, 60)->font = b9;
    galvasLauks("lbDatums", "Datums :", 0, 16.5, 60);
    galvasLauks("lbNoNos", "Piegādātājs :", 0, 23, 110)->font = b9;
    galvasLauks("lbNoReg", "", 150, 23, 40);
    galvasLauks("lbNoAdrese", "Jurid.adrese :", 0, 27.5, 159);
    galvasLauks("lbNoTirdzn", "Izsn.v.adrese :", 0, 32, 159);
    galvasLauks("lbUzNos", "Saņēmējs :", 0, 38.5, 110)->font = b9;
    galvasLauks("lbUzReg", "", 150, 38.5, 40);
    galvasLauks("lbUzAdrese", "Jurid.adrese :", 0, 43, 159);
    galvasLauks("lbUzTirdzn", "Sanem.v.adrese :", 0, 47.5, 159);
    galvasLauks("lbKomentars", "", 0, 53, 190)->stretch = true;

    // a group ends when the UN number, class or substance changes; the packing group is not in the key
    m_tabula = BistamasKravasIzkartojums(
                   QuickRep1,
                   [this] {
                       // The bar keeps the parts of the key apart. Without it UN "12" with class
                       // "3" and UN "1" with class "23" would both give "123" and fall into one
                       // group.
                       return ReportSQL.field(u"BIST_UN").asString() + QLatin1Char('|') +
                              ReportSQL.field(u"BIST_KLASE").asString() + QLatin1Char('|') +
                              ReportSQL.field(u"BIST_VEIDS").asString();
                   },
                   f9)
                   .tabula;
}

void TPrBistamaKravaParv::QuickRep1BeforePrint() {
    // This has to come first: it settles PavadzISN from the run value, and both queries below bind
    // that key.
    AtvertParvietosanu();
    db::Connection& c = Savienojums();
    db::Transaction* tr = &Savienojums().shared();
    const auto el = [this](const char* n) { return QuickRep1.element(QString::fromLatin1(n)); };
    // the header, also when no line is dangerous cargo
    db::Query h(c,
                QStringLiteral(
                    "SELECT H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, H.KOMENTARS, N1.GNOS, N1.REGNR, N1.ADRESE, "
                    "N1.TIRDZNADR, N2.GNOS, N2.REGNR, N2.ADRESE, N2.TIRDZNADR FROM O_PARPAV H LEFT JOIN "
                    "N_DEPART N1 ON N1.ISN = H.ISNODALANO LEFT JOIN N_DEPART N2 ON N2.ISN = H.ISNODALAUZ "
                    "WHERE H.ISN = :ISN"),
                tr);
    h.setParam(u"ISN", PavadzISN);
    h.open();
    // Fields are read by position because both departments bring the same column names. A series
    // "AB" with number 15 prints "AB-15", and without a series just "15".
    const QString serija = h.field(2).asString();
    el("lbNumurs")->caption =
        (serija.isEmpty() ? QString() : serija + QLatin1Char('-')) + h.field(1).asString();
    el("lbDatums")->caption =
        h.eof() ? QString() : h.field(0).asDate().toString(QStringLiteral("dd.MM.yyyy"));
    el("lbKomentars")->caption = h.field(3).asString();
    const char* nosaukumi[] = {"lbNoNos", "lbNoReg", "lbNoAdrese", "lbNoTirdzn",
                               "lbUzNos", "lbUzReg", "lbUzAdrese", "lbUzTirdzn"};
    // Fields 4 to 7 belong to the sending department and 8 to 11 to the receiving one. The order
    // of the names must follow the SELECT, so a column added before GNOS shifts the offset.
    for (int i = 0; i < 8; ++i)
        el(nosaukumi[i])->caption = h.field(4 + i).asString();

    // A sum without GROUP BY returns one row even when no line matches, so no end-of-data check is
    // needed before reading it.
    db::Query q(
        c,
        QStringLiteral("SELECT SUM(L.DAUDZUMS), SUM(K.NETTO*L.DAUDZUMS), SUM(K.BRUTOSVARS*L.DAUDZUMS) FROM "
                       "O_PARPRC L JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE L.ISPARVPAV = :ISN AND ") +
            QLatin1String(bkNav),
        tr);
    q.setParam(u"ISN", PavadzISN);
    q.open();
    // The three lbAtl labels are not placed by the title code above; they come with the table
    // layout and are found by name.
    el("lbAtlDaudzums")->caption = core::formatFloat(u"0.00", q.field(0).asDouble());
    el("lbAtlNeto")->caption = core::formatFloat(u"0.00", q.field(1).asDouble());
    el("lbAtlBruto")->caption = core::formatFloat(u"0.00", q.field(2).asDouble());
}
